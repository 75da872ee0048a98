/*
 * Reads PVR files with either header through one path. DecodeWithHeader checks the file's length,
 * lets the reader for that version fill a PvrHeader, has the claimed size accepted and the texture
 * sides set, and then passes the data to TakeData. The readers differ in field offsets, in how
 * they count mipmaps and in how they find the data, but both leave a data range that lies inside
 * the file, which TakeData relies on.
 */
#include <algorithm>
#include <cstring>

#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr std::size_t HeaderSize = 52;
// ReadWord takes the low byte first, so file bytes 50 56 52 03 give this value and 03 52 56 50 the
// swapped one.
constexpr std::uint32_t Pvr3Mark = 0x03525650;
constexpr std::uint32_t Pvr3MarkSwapped = 0x50565203;
constexpr int RgbaBytes = 4;
// The levels below the top of the largest texture, 8192 pixels a side: a header that claims more
// is damaged, and its count must not overflow on the way.
constexpr std::uint32_t MostMipmapLevels = 13;

constexpr std::size_t Pvr3PixelFormatAt = 8;
constexpr std::size_t Pvr3HeightAt = 24;
constexpr std::size_t Pvr3WidthAt = 28;
constexpr std::size_t Pvr3MipmapCountAt = 44;
constexpr std::size_t Pvr3MetadataSizeAt = 48;

constexpr std::size_t LegacyHeightAt = 4;
constexpr std::size_t LegacyWidthAt = 8;
constexpr std::size_t LegacyMipmapCountAt = 12;
constexpr std::size_t LegacyPixelTypeAt = 16;
constexpr std::size_t LegacyDataSizeAt = 20;

// Built byte by byte, so neither the alignment of the address nor the machine's byte order
// matters. The caller must know that four bytes exist at that offset.
std::uint32_t ReadWord(const std::uint8_t* bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Limited while still unsigned: a count of 0xFFFFFFFF becomes 13 and not a negative int.
int MipmapsBelowTop(std::uint32_t levels) { return static_cast<int>(std::min(levels, MostMipmapLevels)); }

// A number not listed counts as RGBA; TakeData then refuses the file if its data is too short for
// that.
PixelFormat Pvr3Format(std::uint32_t pixelFormat) {
  switch (pixelFormat) {
    case 0:
    case 1:
    case 4:
      return PixelPvrtc2;
    case 2:
    case 3:
    case 5:
      return PixelPvrtc4;
    default:
      return PixelRgba;
  }
}

PixelFormat LegacyFormat(std::uint8_t pixelType) {
  switch (pixelType) {
    case 12:
    case 24:
      return PixelPvrtc2;
    case 13:
    case 25:
      return PixelPvrtc4;
    default:
      return PixelRgba;
  }
}

// Compressed data is kept as it is (this renderer never uploads it). Anything else is uploaded as
// RGBA, so it must hold a whole image, which is laid into the padded texture row by row.
bool TakeData(const char* decoder, const std::uint8_t* data, std::size_t dataSize, DecodedImage& image) {
  if (image.Format == PixelPvrtc2 || image.Format == PixelPvrtc4) {
    // Copied whole, so Pixels has the length of the file's data here and not that of the padded
    // texture.
    image.Pixels.assign(data, data + dataSize);
    return true;
  }
  std::size_t rowBytes = static_cast<std::size_t>(image.Width) * RgbaBytes;
  // Compares in pixels: 100 x 50 needs 5000, and 19999 bytes hold only 4999 whole ones, so that
  // file is refused.
  if (dataSize / RgbaBytes < static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
    DebugLog("%s: the image data is shorter than %d x %d pixels\n", decoder, image.Width, image.Height);
    return false;
  }
  std::size_t stride = image.PrepareRows(RgbaBytes);
  // Rows lie end to end in the file but a stride apart in the texture, so each is copied by
  // itself.
  for (int row = 0; row < image.Height; ++row) {
    std::memcpy(image.Pixels.data() + stride * static_cast<std::size_t>(row),
                data + rowBytes * static_cast<std::size_t>(row), rowBytes);
  }
  return true;
}

// What either header says about the image, its data checked to lie inside the file.
struct PvrHeader {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  int MipmapCount = 0;
  PixelFormat Format = PixelRgba;
  std::size_t DataAt = 0;
  std::size_t DataSize = 0;
};

bool ReadPvr3Header(const std::uint8_t* bytes, std::size_t size, PvrHeader& header) {
  std::size_t metadataSize = ReadWord(bytes, Pvr3MetadataSizeAt);
  // DecodeWithHeader has made sure that size is at least HeaderSize, so this can't wrap; adding
  // the file's own number to an offset before checking it could.
  if (metadataSize > size - HeaderSize) {
    DebugLog("DecodePvr3: the metadata runs past the end of the file\n");
    return false;
  }
  header.Width = ReadWord(bytes, Pvr3WidthAt);
  header.Height = ReadWord(bytes, Pvr3HeightAt);
  // This header counts the top level too; a count of none gives -1, no mipmaps either way.
  std::uint32_t levels = ReadWord(bytes, Pvr3MipmapCountAt);
  // Four levels in the header give 3 below the top.
  header.MipmapCount = levels == 0 ? -1 : MipmapsBelowTop(levels - 1);
  header.Format = Pvr3Format(ReadWord(bytes, Pvr3PixelFormatAt));
  header.DataAt = HeaderSize + metadataSize;
  // The data runs to the end of the file: with 1000 bytes and 100 of metadata it starts at 152 and
  // is 848 long.
  header.DataSize = size - header.DataAt;
  return true;
}

bool ReadLegacyHeader(const std::uint8_t* bytes, std::size_t size, PvrHeader& header) {
  // This header states its data size, so bytes after that range are ignored.
  header.DataSize = ReadWord(bytes, LegacyDataSizeAt);
  if (header.DataSize > size - HeaderSize) {
    DebugLog("DecodePvr: the image data runs past the end of the file\n");
    return false;
  }
  header.Width = ReadWord(bytes, LegacyWidthAt);
  header.Height = ReadWord(bytes, LegacyHeightAt);
  // Taken without subtracting one, since this count leaves out the top level.
  header.MipmapCount = MipmapsBelowTop(ReadWord(bytes, LegacyMipmapCountAt));
  // Only the lowest byte of this field selects the format; the bytes above it have no effect.
  header.Format = LegacyFormat(bytes[LegacyPixelTypeAt]);
  header.DataAt = HeaderSize;
  return true;
}

using HeaderReader = bool (*)(const std::uint8_t*, std::size_t, PvrHeader&);

bool DecodeWithHeader(const char* decoder, HeaderReader readHeader, const std::uint8_t* bytes, std::size_t size,
                      bool supportsNpot, DecodedImage& image) {
  // Both readers use fixed offsets below HeaderSize without checks of their own, so this must come
  // before them.
  if (!bytes || size < HeaderSize) {
    DebugLog("%s: the file is shorter than its header\n", decoder);
    return false;
  }
  PvrHeader header;
  if (!readHeader(bytes, size, header)) return false;
  // Also bounds each side to 16,777,216, so the casts to int below keep their values.
  if (!IsAcceptedPictureSize(decoder, header.Width, header.Height, size)) return false;
  if (!image.SetSize(static_cast<int>(header.Width), static_cast<int>(header.Height), supportsNpot)) {
    DebugLog("%s: image of %u x %u is too large\n", decoder, header.Width, header.Height);
    return false;
  }
  image.MipmapCount = header.MipmapCount;
  image.Format = header.Format;
  // Sizes, format and mipmap count are set by now; the data's length is not checked against the
  // picture on this path.
  if (image.SizeOnly) return true;
  return TakeData(decoder, bytes + header.DataAt, header.DataSize, image);
}

}  // namespace

bool IsPvr3(const std::uint8_t* bytes, std::size_t size) {
  // Four bytes are enough to tell the version; the decoder checks for the full header itself.
  if (!bytes || size < sizeof(std::uint32_t)) return false;
  std::uint32_t mark = ReadWord(bytes, 0);
  return mark == Pvr3Mark || mark == Pvr3MarkSwapped;
}

bool DecodePvr3(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image) {
  return DecodeWithHeader("DecodePvr3", ReadPvr3Header, bytes, size, supportsNpot, image);
}

bool DecodePvr(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image) {
  return DecodeWithHeader("DecodePvr", ReadLegacyHeader, bytes, size, supportsNpot, image);
}
