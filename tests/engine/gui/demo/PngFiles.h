#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// An opaque colour as bytes.
struct DemoColor {
  std::uint8_t r, g, b;
};

// The flat colours of the demonstration's images, so that a frame read back shows which is where.
namespace DemoColors {
inline constexpr DemoColor Background{20, 20, 60};
inline constexpr DemoColor Play{230, 200, 30};
inline constexpr DemoColor PlayHighlighted{250, 120, 20};
inline constexpr DemoColor Dialog{40, 170, 70};
inline constexpr DemoColor Close{200, 40, 40};
inline constexpr DemoColor CloseHighlighted{255, 100, 100};
}  // namespace DemoColors

// A 16 by 16 image of one colour.
void WriteSolidPng(const std::filesystem::path& path, const DemoColor& color);
// Rows of 4 bytes a pixel, top row first.
bool WriteRgbaPng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& pixels);
