/*
 * Writes a cursor file in memory: a header, one 16-byte directory entry per image, then the images
 * in the same order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds ".cur" files for tests: one 32-bit image per entry, every pixel one colour, the AND mask
// all opaque.
struct CursorFileBuilder {
  struct Image {
    int Side = 32;
    std::uint32_t Argb = 0xFF00FF00;
    int HotspotX = 0;
    int HotspotY = 0;
  };
  std::vector<Image> Images;

  std::string Bytes() const {
    std::string out;
    // Little-endian, low byte first, whatever the machine's own order.
    auto u16 = [&out](unsigned value) {
      out += static_cast<char>(value & 255);
      out += static_cast<char>((value >> 8) & 255);
    };
    auto u32 = [&u16](unsigned value) {
      u16(value & 0xFFFF);
      u16(value >> 16);
    };
    u16(0);
    u16(2);
    u16(static_cast<unsigned>(Images.size()));
    // Image data starts after the whole directory: at byte 22 for one image, 38 for two.
    unsigned offset = 6 + 16 * static_cast<unsigned>(Images.size());
    for (const Image& image : Images) {
      unsigned length = ImageLength(image.Side);
      // A side of 256 doesn't fit in a byte; the format writes it as 0.
      out += static_cast<char>(image.Side == 256 ? 0 : image.Side);
      out += static_cast<char>(image.Side == 256 ? 0 : image.Side);
      out += '\0';
      out += '\0';
      u16(static_cast<unsigned>(image.HotspotX));
      u16(static_cast<unsigned>(image.HotspotY));
      u32(length);
      u32(offset);
      offset += length;
    }
    for (const Image& image : Images) {
      auto side = static_cast<unsigned>(image.Side);
      u32(40);
      u32(side);
      // The height counts the colour rows and the mask rows together, hence twice the side.
      u32(side * 2);
      u16(1);
      u16(32);
      for (int i = 0; i < 6; ++i) u32(0);
      for (unsigned i = 0; i < side * side; ++i) u32(image.Argb);
      out.append(MaskRowBytes(image.Side) * side, '\0');
    }
    return out;
  }

 private:
  // Mask rows hold one bit per pixel, padded to 4 bytes: side 32 gives 4, side 48 gives 8.
  static unsigned MaskRowBytes(int side) { return ((static_cast<unsigned>(side) + 31) / 32) * 4; }
  static unsigned ImageLength(int side) {
    auto s = static_cast<unsigned>(side);
    return 40 + s * s * 4 + MaskRowBytes(side) * s;
  }
};
