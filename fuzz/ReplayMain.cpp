#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

// The files of each argument: a file itself, every file under a folder in name order. A folder
// that does not exist holds none, so a target without regression inputs replays its corpus alone.
std::vector<fs::path> InputFiles(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (fs::is_regular_file(argv[i], error)) {
      files.emplace_back(argv[i]);
      continue;
    }
    std::vector<fs::path> found;
    for (fs::recursive_directory_iterator entry(argv[i], error), end; !error && entry != end; entry.increment(error)) {
      if (entry->is_regular_file()) found.push_back(entry->path());
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

// Replays inputs through a fuzz target without libFuzzer: a fault shows as a crash, an abort or a
// sanitizer's report on the input named last.
int main(int argc, char** argv) {
  std::vector<fs::path> files = InputFiles(argc, argv);
  for (const fs::path& path : files) {
    std::fprintf(stderr, "Replaying %s\n", path.c_str());
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::printf("Replayed %zu inputs\n", files.size());
  return 0;
}
