#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A cursor image in straight RGBA bytes, rows top down.
struct CursorImage {
  int Width = 0;
  int Height = 0;
  int HotspotX = 0;
  int HotspotY = 0;
  std::vector<std::uint8_t> Pixels;
};

// Reader of Windows cursor (".cur") files with bitmap images of 1, 4, 8, 24 or 32 bits per pixel.
// Picks the image nearest the wanted size and scales it to size by size pixels. False (image
// unchanged) for a file that is not a cursor file, is cut short or holds no usable image.
bool ReadCursorFile(const std::vector<std::uint8_t>& bytes, int size, CursorImage& image);
bool LoadCursorImage(const std::string& path, int size, CursorImage& image);
