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

// The font the tests draw and measure text with: DejaVu Sans of the system's fonts.
inline std::string DefaultFontBytes() {
  return ReadWholeFile(std::filesystem::path(GLOWSTONETREK_DEFAULT_FONT_DIR) / "DejaVuSans.ttf");
}
