#include "tests/engine/gui/demo/PngFiles.h"

#include <stb_image_write.h>

namespace {

constexpr int SolidSide = 16;
constexpr int RgbaBytes = 4;

}  // namespace

void WriteSolidPng(const std::filesystem::path& path, const DemoColor& color) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < SolidSide * SolidSide; ++i) pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
  WriteRgbaPng(path, SolidSide, SolidSide, pixels);
}

bool WriteRgbaPng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
  return stbi_write_png(path.string().c_str(), width, height, RgbaBytes, pixels.data(), width * RgbaBytes) != 0;
}
