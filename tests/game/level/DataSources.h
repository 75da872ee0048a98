#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The game's default data as the repository holds it: plain readable sources under data/.
inline std::string ReadDataSource(const std::string& name) {
  std::filesystem::path root(GLOWSTONETREK_SOURCE_DATA_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().filename() == name) {
      std::ifstream file(entry.path(), std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
  }
  return {};
}

// The bare names of every level file, in name order.
inline std::vector<std::string> DataLevelFileNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GLOWSTONETREK_SOURCE_DATA_DIR)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.rfind("level", 0) == 0 && entry.path().extension() == ".lvl") {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}
