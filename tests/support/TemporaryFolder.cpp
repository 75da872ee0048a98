#include "tests/support/TemporaryFolder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tests/support/WholeFile.h"

namespace {

constexpr const char* NamePrefix = "glowstonetrek-test-";
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The folders alive in this process. A program that ends without unwinding (exit() with a folder in
// a leaked global, a stop signal) removes them on its way out; one killed outright leaves them to
// the next test program, which removes the folders of every process that no longer runs.
std::set<std::string>& LiveFolders() {
  static auto* folders = new std::set<std::string>;
  return *folders;
}

// The process id in a folder name made by this class, or 0.
pid_t OwnerOf(const std::string& name) {
  if (name.rfind(NamePrefix, 0) != 0) return 0;
  return static_cast<pid_t>(std::atol(name.c_str() + std::char_traits<char>::length(NamePrefix)));
}

// A forked child that ends leaves its parent's folders alone.
void RemoveLiveFolders() {
  std::error_code ignored;
  for (const std::string& folder : LiveFolders()) {
    if (OwnerOf(std::filesystem::path(folder).filename().string()) == getpid()) {
      std::filesystem::remove_all(folder, ignored);
    }
  }
  LiveFolders().clear();
}

void RemoveLiveFoldersAndStop(int signal) {
  RemoveLiveFolders();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void RemoveFoldersOfEndedProcesses(const std::filesystem::path& temporary) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
    pid_t owner = OwnerOf(entry.path().filename().string());
    if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
}

void PrepareOnce(const std::filesystem::path& temporary) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  RemoveFoldersOfEndedProcesses(temporary);
  std::atexit(RemoveLiveFolders);
  for (int signal : StopSignals) {
    if (::signal(signal, RemoveLiveFoldersAndStop) == SIG_IGN) ::signal(signal, SIG_IGN);
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::filesystem::path temporary = std::filesystem::temp_directory_path();
  PrepareOnce(temporary);
  std::string pattern = (temporary / (NamePrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
  FolderPath = pattern;
  LiveFolders().insert(FolderPath);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FolderPath, ignored);
  LiveFolders().erase(FolderPath);
}

void TemporaryFolder::WriteFile(const std::string& name, const std::string& bytes) const {
  std::filesystem::path path = std::filesystem::path(FolderPath) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

std::string TemporaryFolder::ReadFile(const std::string& name) const {
  return ReadWholeFile(std::filesystem::path(FolderPath) / name);
}

std::vector<std::string> TemporaryFolder::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FolderPath)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> TemporaryFolder::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FolderPath)) {
    if (!entry.is_regular_file()) continue;
    files[std::filesystem::relative(entry.path(), FolderPath).string()] = ReadWholeFile(entry.path());
  }
  return files;
}
