#pragma once

#include <cstdint>
#include <string>

// Small valid sound files for tests, made in memory.
namespace SoundFileBuilder {

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV file holding a square wave of the given length and level.
inline std::string Wav(int milliseconds, int rate = 8000, std::int16_t level = 8000) {
  const std::uint32_t frames = static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(milliseconds) / 1000;
  const std::uint32_t dataBytes = frames * 2;
  std::string out = "RIFF";
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);                                   // fmt chunk size
  PutLittleEndian(out, 1, 2);                                    // PCM
  PutLittleEndian(out, 1, 2);                                    // mono
  PutLittleEndian(out, static_cast<std::uint32_t>(rate), 4);     // frames per second
  PutLittleEndian(out, static_cast<std::uint32_t>(rate) * 2, 4); // bytes per second
  PutLittleEndian(out, 2, 2);                                    // bytes per frame
  PutLittleEndian(out, 16, 2);                                   // bits per sample
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    std::int16_t value = (i / 20) % 2 ? level : static_cast<std::int16_t>(-level);
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

// A four-channel ProTracker module ("M.K."): one pattern whose first row plays one looping
// square-wave sample.
inline std::string Module() {
  constexpr int HeaderSize = 1084;
  constexpr int SampleHeaderStart = 20;
  constexpr int SampleHeaderSize = 30;
  constexpr int SampleCount = 31;
  constexpr int SampleWords = 32;
  constexpr int PatternBytes = 64 * 4 * 4;
  constexpr int Period = 428;  // C-2
  std::string out(HeaderSize, '\0');
  auto putBigEndian16 = [&out](int at, int value) {
    out[at] = static_cast<char>((value >> 8) & 0xFF);
    out[at + 1] = static_cast<char>(value & 0xFF);
  };
  out.replace(0, 4, "tiny");
  for (int sample = 0; sample < SampleCount; ++sample) {
    int header = SampleHeaderStart + sample * SampleHeaderSize;
    putBigEndian16(header + 28, 1);  // repeat length 1: no loop
  }
  out.replace(SampleHeaderStart, 5, "wave1");
  putBigEndian16(SampleHeaderStart + 22, SampleWords);
  out[SampleHeaderStart + 25] = 64;  // volume
  putBigEndian16(SampleHeaderStart + 26, 0);
  putBigEndian16(SampleHeaderStart + 28, SampleWords);  // the whole sample loops
  out[950] = 1;    // song length: one order
  out[951] = 127;  // restart position
  out[952] = 0;    // order 0: pattern 0
  out.replace(1080, 4, "M.K.");

  std::string pattern(PatternBytes, '\0');
  pattern[0] = static_cast<char>(Period >> 8);  // sample 1: high nibble 0
  pattern[1] = static_cast<char>(Period & 0xFF);
  pattern[2] = static_cast<char>(1 << 4);  // sample 1: low nibble, no effect
  out += pattern;
  for (int i = 0; i < 2 * SampleWords; ++i) out += static_cast<char>(i < SampleWords ? 64 : -64);
  return out;
}

}  // namespace SoundFileBuilder
