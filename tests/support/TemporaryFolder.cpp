#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/WholeFile.h"

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glowstonetrek-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
  FolderPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FolderPath, ignored);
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
