#include "engine/platform/CursorFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t DirectoryHeaderSize = 6;
constexpr std::size_t DirectoryEntrySize = 16;
constexpr std::size_t BitmapHeaderSize = 40;
constexpr std::uint16_t CursorResourceType = 2;
constexpr int LargestSide = 256;

struct Reader {
  const std::vector<std::uint8_t>& Bytes;

  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= Bytes.size() && count <= Bytes.size() - offset;
  }
  std::uint32_t U16(std::size_t offset) const { return Bytes[offset] | (Bytes[offset + 1] << 8); }
  std::uint32_t U32(std::size_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }
  std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
};

struct DirectoryEntry {
  int Side = 0;
  int HotspotX = 0;
  int HotspotY = 0;
  std::size_t Offset = 0;
  std::size_t Length = 0;
};

std::size_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// Decodes one bitmap image (header, palette, colour rows, then the AND mask), rows bottom up.
bool DecodeBitmap(const Reader& file, const DirectoryEntry& entry, CursorImage& out) {
  if (!file.Has(entry.Offset, BitmapHeaderSize)) return false;
  std::size_t at = entry.Offset;
  std::size_t headerSize = file.U32(at);
  int width = file.I32(at + 4);
  int height = file.I32(at + 8) / 2;  // colour rows, then as many mask rows
  int bits = static_cast<int>(file.U16(at + 14));
  std::uint32_t compression = file.U32(at + 16);
  std::uint32_t paletteUsed = file.U32(at + 32);
  if (headerSize < BitmapHeaderSize || compression != 0) return false;
  if (width <= 0 || height <= 0 || width > LargestSide || height > LargestSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;

  std::size_t paletteCount = bits <= 8 ? (paletteUsed != 0 ? paletteUsed : (1u << bits)) : 0;
  if (paletteCount > 256) return false;
  std::size_t palette = at + headerSize;
  std::size_t colours = palette + paletteCount * 4;
  std::size_t colourRow = RowBytes(width, bits);
  std::size_t mask = colours + colourRow * height;
  std::size_t maskRow = RowBytes(width, 1);
  if (!file.Has(palette, (mask - palette) + maskRow * height)) return false;

  out.Width = width;
  out.Height = height;
  out.Pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    std::size_t row = colours + colourRow * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &out.Pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      std::uint32_t b = 0, g = 0, r = 0, a = 255;
      if (bits >= 24) {
        std::size_t p = row + static_cast<std::size_t>(x) * (bits / 8);
        b = file.Bytes[p];
        g = file.Bytes[p + 1];
        r = file.Bytes[p + 2];
        if (bits == 32) {
          a = file.Bytes[p + 3];
          anyAlpha = anyAlpha || a != 0;
        }
      } else {
        std::size_t bit = static_cast<std::size_t>(x) * bits;
        std::uint32_t index = (file.Bytes[row + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= paletteCount) index = 0;
        b = file.Bytes[palette + index * 4];
        g = file.Bytes[palette + index * 4 + 1];
        r = file.Bytes[palette + index * 4 + 2];
      }
      pixel[0] = static_cast<std::uint8_t>(r);
      pixel[1] = static_cast<std::uint8_t>(g);
      pixel[2] = static_cast<std::uint8_t>(b);
      pixel[3] = static_cast<std::uint8_t>(a);
    }
  }
  // Images without an alpha channel (or with one left all zero) take their transparency from
  // the AND mask: a set bit is a transparent pixel.
  if (!anyAlpha) {
    for (int y = 0; y < height; ++y) {
      std::size_t row = mask + maskRow * (height - 1 - y);
      for (int x = 0; x < width; ++x) {
        bool transparent = (file.Bytes[row + x / 8] >> (7 - x % 8)) & 1;
        out.Pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = transparent ? 0 : 255;
      }
    }
  }
  out.HotspotX = std::min(entry.HotspotX, width - 1);
  out.HotspotY = std::min(entry.HotspotY, height - 1);
  return true;
}

CursorImage ScaleTo(const CursorImage& source, int size) {
  CursorImage scaled;
  scaled.Width = size;
  scaled.Height = size;
  scaled.HotspotX = source.HotspotX * size / source.Width;
  scaled.HotspotY = source.HotspotY * size / source.Height;
  scaled.Pixels.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    int sourceY = y * source.Height / size;
    for (int x = 0; x < size; ++x) {
      int sourceX = x * source.Width / size;
      const std::uint8_t* from = &source.Pixels[(static_cast<std::size_t>(sourceY) * source.Width + sourceX) * 4];
      std::uint8_t* to = &scaled.Pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int channel = 0; channel < 4; ++channel) to[channel] = from[channel];
    }
  }
  return scaled;
}

}  // namespace

bool ReadCursorFile(const std::vector<std::uint8_t>& bytes, int size, CursorImage& image) {
  Reader file{bytes};
  if (size <= 0 || !file.Has(0, DirectoryHeaderSize)) return false;
  if (file.U16(0) != 0 || file.U16(2) != CursorResourceType) return false;
  std::size_t count = file.U16(4);
  if (!file.Has(DirectoryHeaderSize, count * DirectoryEntrySize)) return false;

  CursorImage best;
  int bestDistance = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = DirectoryHeaderSize + i * DirectoryEntrySize;
    DirectoryEntry entry;
    entry.Side = bytes[at] == 0 ? LargestSide : bytes[at];
    entry.HotspotX = static_cast<int>(file.U16(at + 4));
    entry.HotspotY = static_cast<int>(file.U16(at + 6));
    entry.Length = file.U32(at + 8);
    entry.Offset = file.U32(at + 12);
    int distance = std::abs(entry.Side - size);
    if (!best.Pixels.empty() && distance >= bestDistance) continue;
    CursorImage decoded;
    if (!DecodeBitmap(file, entry, decoded)) continue;
    best = std::move(decoded);
    bestDistance = distance;
  }
  if (best.Pixels.empty()) return false;
  image = best.Width == size && best.Height == size ? std::move(best) : ScaleTo(best, size);
  return true;
}

bool LoadCursorImage(const std::string& path, int size, CursorImage& image) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ReadCursorFile(bytes, size, image);
}
