/*
 * Wraps one cairo surface as a movable image that can be read, written and placed onto another. A
 * surface cairo could not make is destroyed at once and kept as null, so the methods need to test
 * only the pointer. WriteJpeg takes its pixels through PixelRgba, which undoes cairo's
 * premultiplication, and then multiplies by alpha again.
 */
#include "tools/artbuild/ArtImage.h"

#include <cairo.h>
#include <jpeglib.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int RgbBytes = 3;
constexpr std::uint32_t ChannelMask = 0xFF;

// Adding alpha / 2 rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. Alpha 0 would divide by zero and holds no colour anyway.
std::uint32_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  return alpha == 0 ? 0 : (channel * ChannelMask + alpha / 2) / alpha;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

ArtImage::ArtImage(int width, int height)
    : Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // Cairo returns an object with an error status instead of null, so failure shows only in the
  // status.
  if (cairo_surface_status(Surface) == CAIRO_STATUS_SUCCESS) return;
  cairo_surface_destroy(Surface);
  Surface = nullptr;
}

ArtImage::ArtImage(cairo_surface_t* surface) : Surface(surface) {}

ArtImage::ArtImage(ArtImage&& other) noexcept : Surface(std::exchange(other.Surface, nullptr)) {}

ArtImage& ArtImage::operator=(ArtImage&& other) noexcept {
  std::swap(Surface, other.Surface);
  return *this;
}

ArtImage::~ArtImage() {
  if (Surface) cairo_surface_destroy(Surface);
}

ArtImage ArtImage::ReadPng(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return ArtImage(surface);
  cairo_surface_destroy(surface);
  return {};
}

bool ArtImage::WritePng(const std::string& path) const {
  return Surface && cairo_surface_write_to_png(Surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool ArtImage::WriteJpeg(const std::string& path, int quality) const {
  if (!Surface) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  jpeg_compress_struct compressor;
  jpeg_error_mgr errors;
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  jpeg_stdio_dest(&compressor, file.get());
  compressor.image_width = static_cast<JDIMENSION>(Width());
  compressor.image_height = static_cast<JDIMENSION>(Height());
  compressor.input_components = RgbBytes;
  compressor.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, which must be set before; the quality comes
  // after, as the defaults would overwrite it.
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(Width()) * RgbBytes);
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      std::uint32_t rgba = PixelRgba(x, y);
      std::uint32_t alpha = rgba & ChannelMask;
      // Composited over black, as the premultiplied values already are.
      for (int channel = 0; channel < RgbBytes; ++channel) {
        // Shifts of 24, 16 and 8 pick red, green and blue. A red of 128 at alpha 128 is then
        // stored as 16384 / 255 = 64.
        std::uint32_t value = (rgba >> (24 - 8 * channel)) & ChannelMask;
        row[static_cast<std::size_t>(x) * RgbBytes + channel] = static_cast<JSAMPLE>(value * alpha / ChannelMask);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&compressor, rows, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  // Buffered bytes may fail to reach the disk only at this point, so the flush comes before the
  // result.
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

void ArtImage::Place(const ArtImage& other, int x, int y) {
  if (!Surface || !other.Surface) return;
  cairo_t* context = cairo_create(Surface);
  // SOURCE replaces colour and alpha where the default operator would blend; the rectangle keeps
  // the rest of the sheet untouched.
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context, other.Surface, x, y);
  cairo_rectangle(context, x, y, other.Width(), other.Height());
  cairo_fill(context);
  cairo_destroy(context);
}

int ArtImage::Width() const { return Surface ? cairo_image_surface_get_width(Surface) : 0; }

int ArtImage::Height() const { return Surface ? cairo_image_surface_get_height(Surface) : 0; }

std::uint32_t ArtImage::PixelRgba(int x, int y) const {
  if (!Surface || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  // Pending drawing must reach the pixel memory before it is read directly. Rows lie one stride
  // apart, which may be more than 4 bytes times the width.
  cairo_surface_flush(Surface);
  const unsigned char* row = cairo_image_surface_get_data(Surface) + y * cairo_image_surface_get_stride(Surface);
  std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
  std::uint32_t alpha = argb >> 24;
  std::uint32_t red = Unpremultiply((argb >> 16) & ChannelMask, alpha);
  std::uint32_t green = Unpremultiply((argb >> 8) & ChannelMask, alpha);
  std::uint32_t blue = Unpremultiply(argb & ChannelMask, alpha);
  return red << 24 | green << 16 | blue << 8 | alpha;
}
