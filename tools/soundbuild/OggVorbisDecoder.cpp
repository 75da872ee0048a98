/*
 * Decodes Ogg Vorbis held in a string by giving libvorbisfile callbacks that act like a file's
 * read, seek and tell. All of them share one MemoryFile, whose position moves with each read or
 * seek. ReadAll then collects the samples into a local result, which replaces the caller's sound
 * only when everything was read.
 */
#include "tools/soundbuild/OggVorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int ReadFrames = 4096;

// A view of the caller's bytes, which must outlive it. At stays within 0..size; ReadMemory's
// subtraction would wrap around otherwise.
struct MemoryFile {
  const std::string& Bytes;
  std::size_t At = 0;
};

// Follows fread: the result counts items, not bytes, and 0 tells the library that the data has
// ended.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& file = *static_cast<MemoryFile*>(source);
  std::size_t wanted = size * count;
  std::size_t available = std::min(wanted, file.Bytes.size() - file.At);
  std::memcpy(out, file.Bytes.data() + file.At, available);
  file.At += available;
  return size == 0 ? 0 : available / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& file = *static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.At)
                                                                 : static_cast<ogg_int64_t>(file.Bytes.size());
  ogg_int64_t target = base + offset;
  // The position just past the last byte is allowed, since the library seeks to the end to learn
  // the length. A refused seek leaves the position as it was.
  if (target < 0 || target > static_cast<ogg_int64_t>(file.Bytes.size())) return -1;
  file.At = static_cast<std::size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->At); }

bool ReadAll(OggVorbis_File& vorbis, DecodedSound& sound) {
  std::vector<double>& left = sound.Samples.Left;
  std::vector<double>& right = sound.Samples.Right;
  // The total only serves to reserve memory. It is negative when the library can't tell, and the
  // loop below doesn't depend on it.
  ogg_int64_t total = ov_pcm_total(&vorbis, -1);
  if (total > 0) {
    left.reserve(static_cast<std::size_t>(total));
    right.reserve(static_cast<std::size_t>(total));
  }
  int section = 0;
  while (true) {
    float** channels = nullptr;
    // ReadFrames is an upper limit; a call may return fewer frames, so only 0 means the end.
    long frames = ov_read_float(&vorbis, &channels, ReadFrames, &section);
    if (frames == 0) return true;
    if (frames < 0) return false;
    // Mono reads channel 0 twice; channels beyond the second are ignored.
    const float* second = channels[sound.Channels > 1 ? 1 : 0];
    left.insert(left.end(), channels[0], channels[0] + frames);
    right.insert(right.end(), second, second + frames);
  }
}

}  // namespace

bool DecodeOggVorbis(const std::string& bytes, DecodedSound& sound, std::string& error) {
  MemoryFile file{bytes};
  OggVorbis_File vorbis;
  // There is no close callback, because the bytes belong to the caller.
  ov_callbacks callbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis file";
    return false;
  }
  DecodedSound decoded;
  vorbis_info* info = ov_info(&vorbis, -1);
  decoded.Channels = info->channels;
  decoded.Rate = info->rate;
  bool read = ReadAll(vorbis, decoded);
  // Cleared before the result is looked at, so both outcomes release the decoder.
  ov_clear(&vorbis);
  if (!read) {
    error = "the Vorbis data is damaged";
    return false;
  }
  sound = std::move(decoded);
  return true;
}
