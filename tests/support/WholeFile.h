#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The whole file's bytes; empty when it can't be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
