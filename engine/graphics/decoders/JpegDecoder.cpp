#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr std::size_t SourceBufferSize = 4096;
constexpr JOCTET EndOfImage[2] = {0xFF, JPEG_EOI};
constexpr int RgbaBytes = 4;

// Feeds the library from a memory block through a buffer of its own; past the end it supplies an
// end-of-image marker, so a truncated file ends the image instead of failing the read.
struct MemorySource {
  jpeg_source_mgr Manager;
  const std::uint8_t* Bytes;
  std::size_t Size;
  std::size_t Offset;
  bool RanOut;
  JOCTET Buffer[SourceBufferSize];
};

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<MemorySource*>(info->src);
  std::size_t left = source->Size - source->Offset;
  if (left == 0) {
    source->RanOut = true;
    std::memcpy(source->Buffer, EndOfImage, sizeof EndOfImage);
    source->Manager.next_input_byte = source->Buffer;
    source->Manager.bytes_in_buffer = sizeof EndOfImage;
    return TRUE;
  }
  std::size_t count = left < SourceBufferSize ? left : SourceBufferSize;
  std::memcpy(source->Buffer, source->Bytes + source->Offset, count);
  source->Offset += count;
  source->Manager.next_input_byte = source->Buffer;
  source->Manager.bytes_in_buffer = count;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  jpeg_source_mgr* manager = info->src;
  while (count > static_cast<long>(manager->bytes_in_buffer)) {
    count -= static_cast<long>(manager->bytes_in_buffer);
    FillInputBuffer(info);
  }
  if (count <= 0) return;
  manager->next_input_byte += count;
  manager->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

void StartMemorySource(MemorySource& source, const std::uint8_t* bytes, std::size_t size) {
  source.Manager.init_source = InitSource;
  source.Manager.fill_input_buffer = FillInputBuffer;
  source.Manager.skip_input_data = SkipInputData;
  source.Manager.resync_to_restart = jpeg_resync_to_restart;
  source.Manager.term_source = TermSource;
  source.Manager.bytes_in_buffer = 0;
  source.Manager.next_input_byte = nullptr;
  source.Bytes = bytes;
  source.Size = bytes ? size : 0;
  source.Offset = 0;
  source.RanOut = false;
}

struct ErrorHandler {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

// The library's own handler ends the process; this one reports and jumps back to the decoder.
[[noreturn]] void OnJpegError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  DebugLog("DecodeJpeg: %s\n", message);
  std::longjmp(reinterpret_cast<ErrorHandler*>(info->err)->Jump, 1);
}

void OnJpegMessage(j_common_ptr) {}

// The steps below hold no object with a destructor, so a jump out of the library skips nothing.
bool ReadHeader(jpeg_decompress_struct& info, ErrorHandler& errors) {
  if (setjmp(errors.Jump)) return false;
  jpeg_read_header(&info, TRUE);
  // Whatever the stored colour space, the library writes R, G, B and an opaque alpha byte.
  info.out_color_space = JCS_EXT_RGBA;
  return true;
}

// Each row goes straight into its place in the padded texture.
bool ReadScanlines(jpeg_decompress_struct& info, ErrorHandler& errors, std::uint8_t* pixels, std::size_t stride) {
  if (setjmp(errors.Jump)) return false;
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool DecodeJpeg(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image) {
  jpeg_decompress_struct info;
  ErrorHandler errors;
  info.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = OnJpegError;
  errors.Manager.output_message = OnJpegMessage;
  jpeg_create_decompress(&info);
  MemorySource source;
  StartMemorySource(source, bytes, size);
  info.src = &source.Manager;

  bool ok = ReadHeader(info, errors) && IsAcceptedPictureSize("DecodeJpeg", info.image_width, info.image_height, size);
  if (ok && !image.SetSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height), supportsNpot)) {
    DebugLog("DecodeJpeg: image of %u x %u is too large\n", info.image_width, info.image_height);
    ok = false;
  }
  if (ok) image.Format = PixelRgba;
  if (ok && !image.SizeOnly) {
    std::size_t stride = image.PrepareRows(RgbaBytes);
    ok = ReadScanlines(info, errors, image.Pixels.data(), stride);
    // The supplied end marker lets the library finish a cut-off file, with a warning; the rest
    // of such an image would be grey, so it counts as damaged.
    if (ok && source.RanOut && errors.Manager.num_warnings > 0) {
      DebugLog("DecodeJpeg: the file ends too early\n");
      ok = false;
    }
    if (!ok) image.Pixels.clear();
  }
  jpeg_destroy_decompress(&info);
  return ok;
}
