/*
 * Decodes a Windows cursor file into one square RGBA image of the requested size. ReadCursorFile
 * walks the directory, decodes the entries that may be the closest in size and scales the winner
 * if needed. ReadLayout checks an image's whole byte range once; ReadPixel and ApplyMask rely on
 * that and index the bytes without further checks.
 */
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
constexpr std::size_t MaxPaletteCount = 256;
constexpr std::size_t PaletteEntrySize = 4;
constexpr std::size_t RgbaBytes = 4;
constexpr std::uint32_t Opaque = 255;

// Little-endian reads at any offset, aligned or not. The number readers don't check the range, so
// a successful Has must come first. The bytes are held by reference and must outlive the reader.
struct Reader {
  const std::vector<std::uint8_t>& Bytes;

  bool Has(std::size_t offset, std::size_t count) const {
    // Subtracting after the first test avoids the sum offset + count, which could wrap around for
    // huge values from the file.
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

// Rows are padded to whole groups of four bytes: 5 pixels of 24 bits need 15 bytes and take 16, 33
// pixels of 1 bit take 8.
std::size_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// Where the parts of one bitmap image lie in the file: header, palette, colour rows, then the AND
// mask, rows bottom up.
struct BitmapLayout {
  int Width = 0;
  int Height = 0;
  int Bits = 0;
  std::size_t Palette = 0;
  std::size_t PaletteCount = 0;
  std::size_t Colours = 0;
  std::size_t ColourRow = 0;
  std::size_t Mask = 0;
  std::size_t MaskRow = 0;
};

bool IsSupportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// False for an image this reader does not take, or one whose parts run past the end of the file.
bool ReadLayout(const Reader& file, std::size_t at, BitmapLayout& layout) {
  if (!file.Has(at, BitmapHeaderSize)) return false;
  std::size_t headerSize = file.U32(at);
  layout.Width = file.I32(at + 4);
  // A stored height of 64 means 32 rows of picture. A negative height stays negative here and is
  // refused below.
  layout.Height = file.I32(at + 8) / 2;  // colour rows, then as many mask rows
  layout.Bits = static_cast<int>(file.U16(at + 14));
  std::uint32_t compression = file.U32(at + 16);
  std::uint32_t paletteUsed = file.U32(at + 32);
  // A PNG image is refused here too: bytes 16 to 19 hold its width, which is not zero.
  if (headerSize < BitmapHeaderSize || compression != 0) return false;
  if (layout.Width <= 0 || layout.Height <= 0 || layout.Width > LargestSide || layout.Height > LargestSide) return false;
  if (!IsSupportedDepth(layout.Bits)) return false;

  // A count of 0 means a full palette, 16 colours at 4 bits. Deeper images keep a count of 0, so
  // their colours start right after the header.
  if (layout.Bits <= 8) layout.PaletteCount = paletteUsed != 0 ? paletteUsed : (1u << layout.Bits);
  if (layout.PaletteCount > MaxPaletteCount) return false;
  layout.Palette = at + headerSize;
  layout.Colours = layout.Palette + layout.PaletteCount * PaletteEntrySize;
  layout.ColourRow = RowBytes(layout.Width, layout.Bits);
  layout.Mask = layout.Colours + layout.ColourRow * layout.Height;
  layout.MaskRow = RowBytes(layout.Width, 1);
  // The three parts are contiguous, so one test covers them. A 32 by 32 image of 32 bits needs
  // 4096 bytes of colours and 128 of mask; the mask must be present even when alpha makes it
  // unnecessary.
  return file.Has(layout.Palette, (layout.Mask - layout.Palette) + layout.MaskRow * layout.Height);
}

// The colour of one pixel, from the row itself or through the palette; the alpha is opaque
// unless the image has 32 bits.
void ReadPixel(const Reader& file, const BitmapLayout& layout, std::size_t row, int x, std::uint8_t* pixel) {
  std::uint32_t b = 0, g = 0, r = 0, a = Opaque;
  if (layout.Bits >= 24) {
    std::size_t p = row + static_cast<std::size_t>(x) * (layout.Bits / 8);
    b = file.Bytes[p];
    g = file.Bytes[p + 1];
    r = file.Bytes[p + 2];
    if (layout.Bits == 32) a = file.Bytes[p + 3];
  } else {
    std::size_t bit = static_cast<std::size_t>(x) * layout.Bits;
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shift 0, the low half.
    std::uint32_t index = (file.Bytes[row + bit / 8] >> (8 - layout.Bits - bit % 8)) & ((1u << layout.Bits) - 1);
    // A palette may be shorter than the depth allows; an index past its end would read colour rows
    // as a palette entry.
    if (index >= layout.PaletteCount) index = 0;
    std::size_t entry = layout.Palette + index * PaletteEntrySize;
    b = file.Bytes[entry];
    g = file.Bytes[entry + 1];
    r = file.Bytes[entry + 2];
  }
  // The file stores blue first, the output red first.
  pixel[0] = static_cast<std::uint8_t>(r);
  pixel[1] = static_cast<std::uint8_t>(g);
  pixel[2] = static_cast<std::uint8_t>(b);
  pixel[3] = static_cast<std::uint8_t>(a);
}

// A set bit of the AND mask is a transparent pixel.
void ApplyMask(const Reader& file, const BitmapLayout& layout, CursorImage& out) {
  for (int y = 0; y < layout.Height; ++y) {
    // Output row 0 is the file's last row: with 32 rows, y = 0 reads row 31.
    std::size_t row = layout.Mask + layout.MaskRow * (layout.Height - 1 - y);
    for (int x = 0; x < layout.Width; ++x) {
      bool transparent = (file.Bytes[row + x / 8] >> (7 - x % 8)) & 1;
      out.Pixels[(static_cast<std::size_t>(y) * layout.Width + x) * RgbaBytes + 3] = transparent ? 0 : Opaque;
    }
  }
}

bool DecodeBitmap(const Reader& file, const DirectoryEntry& entry, CursorImage& out) {
  BitmapLayout layout;
  if (!ReadLayout(file, entry.Offset, layout)) return false;
  out.Width = layout.Width;
  out.Height = layout.Height;
  out.Pixels.assign(static_cast<std::size_t>(layout.Width) * layout.Height * RgbaBytes, 0);
  bool anyAlpha = false;
  for (int y = 0; y < layout.Height; ++y) {
    std::size_t row = layout.Colours + layout.ColourRow * (layout.Height - 1 - y);
    for (int x = 0; x < layout.Width; ++x) {
      std::uint8_t* pixel = &out.Pixels[(static_cast<std::size_t>(y) * layout.Width + x) * RgbaBytes];
      ReadPixel(file, layout, row, x, pixel);
      // Only 32-bit images count: ReadPixel gives the others an opaque alpha, which would keep the
      // mask from being applied.
      anyAlpha = anyAlpha || (layout.Bits == 32 && pixel[3] != 0);
    }
  }
  // Images without an alpha channel (or with one left all zero) take their transparency from the mask.
  if (!anyAlpha) ApplyMask(file, layout, out);
  // Keeps the hotspot inside the picture: 40 in an image 32 wide becomes 31.
  out.HotspotX = std::min(entry.HotspotX, layout.Width - 1);
  out.HotspotY = std::min(entry.HotspotY, layout.Height - 1);
  return true;
}

// Takes the nearest source pixel, without blending. Rounding down keeps the index in range: from
// 32 to 48, row 47 reads row 31. A source that isn't square is stretched. Both source sides must
// be above zero.
CursorImage ScaleTo(const CursorImage& source, int size) {
  CursorImage scaled;
  scaled.Width = size;
  scaled.Height = size;
  scaled.HotspotX = source.HotspotX * size / source.Width;
  scaled.HotspotY = source.HotspotY * size / source.Height;
  scaled.Pixels.resize(static_cast<std::size_t>(size) * size * RgbaBytes);
  for (int y = 0; y < size; ++y) {
    int sourceY = y * source.Height / size;
    for (int x = 0; x < size; ++x) {
      int sourceX = x * source.Width / size;
      const std::uint8_t* from = &source.Pixels[(static_cast<std::size_t>(sourceY) * source.Width + sourceX) * RgbaBytes];
      std::uint8_t* to = &scaled.Pixels[(static_cast<std::size_t>(y) * size + x) * RgbaBytes];
      std::copy(from, from + RgbaBytes, to);
    }
  }
  return scaled;
}

}  // namespace

// The caller's image is written only on success.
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
    // One byte can't hold 256, so the format writes it as 0.
    entry.Side = bytes[at] == 0 ? LargestSide : bytes[at];
    entry.HotspotX = static_cast<int>(file.U16(at + 4));
    entry.HotspotY = static_cast<int>(file.U16(at + 6));
    entry.Length = file.U32(at + 8);
    entry.Offset = file.U32(at + 12);
    int distance = std::abs(entry.Side - size);
    // Skips decoding what can't win. On a tie the earlier entry stays: for size 40, sides 32 and
    // 48 are both 8 away. Until an image has decoded, bestDistance means nothing, hence the test
    // for empty pixels.
    if (!best.Pixels.empty() && distance >= bestDistance) continue;
    CursorImage decoded;
    // An entry that can't be decoded is passed over, so another size in the file can still serve.
    if (!DecodeBitmap(file, entry, decoded)) continue;
    best = std::move(decoded);
    bestDistance = distance;
  }
  if (best.Pixels.empty()) return false;
  // The decoded size decides about scaling, as the directory's side may differ from it.
  image = best.Width == size && best.Height == size ? std::move(best) : ScaleTo(best, size);
  return true;
}

bool LoadCursorImage(const std::string& path, int size, CursorImage& image) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The parentheses around the first iterator keep this line from declaring a function.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ReadCursorFile(bytes, size, image);
}
