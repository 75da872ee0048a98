/*
 * Decodes a PNG held in memory into the rows of the padded texture. DecodePng reads the header and
 * sets the conversions, has the size accepted, and only then allocates and reads the rows. libpng
 * pulls its bytes through ReadFromMemory and reports an error by a jump, which ReadHeader and
 * ReadRows each catch and turn into false.
 */
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr int RgbChannels = 3;

struct MemoryReader {
  const std::uint8_t* Bytes = nullptr;
  std::size_t Size = 0;
  std::size_t Offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // Offset never passes Size, so the subtraction can't wrap. png_error doesn't return, so the copy
  // runs only when enough bytes are left.
  if (length > reader->Size - reader->Offset) png_error(png, "the file ends too early");
  std::memcpy(out, reader->Bytes + reader->Offset, length);
  reader->Offset += length;
}

// libpng's own handler would end the process; this one reports and jumps back to the decoder.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  DebugLog("DecodePng: %s\n", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The two steps below hold no object with a destructor, so a jump out of libpng skips nothing.
bool ReadHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height, int& channels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // Samples end up 8 bits wide, palettes and transparency entries become real channels and grey
  // becomes RGB, which leaves 3 or 4 channels.
  png_set_strip_16(png);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  // Applies the conversions to info, so the channel count read below is that of the rows libpng
  // will write.
  png_read_update_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  channels = png_get_channels(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  // Set again because the jump target of ReadHeader became invalid when that function returned.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePng(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{bytes, bytes ? size : 0, 0};
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int channels = 0;
  bool ok = info && ReadHeader(png, info, width, height, channels) &&
            IsAcceptedPictureSize("DecodePng", width, height, size);
  if (ok && !image.SetSize(static_cast<int>(width), static_cast<int>(height), supportsNpot)) {
    DebugLog("DecodePng: image of %u x %u is too large\n", width, height);
    ok = false;
  }
  if (ok) image.Format = channels == RgbChannels ? PixelRgb : PixelRgba;
  if (ok && !image.SizeOnly) {
    std::size_t stride = image.PrepareRows(channels);
    // The row table lives here and not in ReadRows, where a jump would skip its destructor.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 row = 0; row < height; ++row) rows[row] = image.Pixels.data() + stride * row;
    ok = ReadRows(png, rows.data());
    // An error midway leaves some rows unwritten, so none are handed on.
    if (!ok) image.Pixels.clear();
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return ok;
}
