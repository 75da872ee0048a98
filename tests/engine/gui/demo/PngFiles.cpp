/*
 * Turns flat colours and raw pixel rows into PNG files, with WriteSolidPng filling a small opaque
 * square and handing it to WriteRgbaPng, which encodes it and reports whether writing worked.
 */
#include "tests/engine/gui/demo/PngFiles.h"

#include "tests/support/ImageEncoders.h"

namespace {

constexpr int SolidSide = 16;
constexpr int RgbaBytes = 4;
constexpr std::uint8_t Opaque = 255;

}  // namespace

void WriteSolidPng(const std::filesystem::path& path, const DemoColor& color) {
  WriteRgbaPng(path, SolidSide, SolidSide, SolidPixels(SolidSide, SolidSide, {color.r, color.g, color.b, Opaque}));
}

bool WriteRgbaPng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
  return WriteBytesToFile(path.string(), EncodePng(width, height, RgbaBytes, pixels));
}
