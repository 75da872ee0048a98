#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "tools/soundbuild/SoundDescriptionReader.h"
#include "tools/soundbuild/StereoBuffer.h"

// A description read from text, with no files to include; fails the test on a fault.
inline SoundDescription DescriptionOf(const std::string& text) {
  SoundDescription description;
  std::string error;
  bool read = ReadSoundDescription(
      text, "test.sound", [](const std::string&, std::string&) { return false; }, description, error);
  EXPECT_TRUE(read) << error;
  return description;
}

// The amplitude of one frequency in samples[first, last), by a single-bin Fourier sum: 1 for a
// full-scale sine of that frequency.
inline double AmplitudeAt(const std::vector<double>& samples, double hertz, std::size_t first, std::size_t last) {
  double real = 0, imaginary = 0;
  for (std::size_t i = first; i < last; ++i) {
    double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / SampleRate;
    real += samples[i] * std::cos(angle);
    imaginary += samples[i] * std::sin(angle);
  }
  return 2 * std::hypot(real, imaginary) / static_cast<double>(last - first);
}

inline double PeakBetween(const std::vector<double>& samples, std::size_t first, std::size_t last) {
  double peak = 0;
  for (std::size_t i = first; i < last && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

inline int ZeroCrossings(const std::vector<double>& samples, std::size_t first, std::size_t last) {
  int crossings = 0;
  for (std::size_t i = first + 1; i < last; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings;
}

constexpr std::size_t FramesAt(double seconds) { return static_cast<std::size_t>(seconds * SampleRate + 0.5); }
