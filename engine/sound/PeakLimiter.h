#pragma once

#include <cstddef>

// Keeps mixed stereo under a ceiling of -1 dBFS. The gain drops at once to what the loudest sample
// needs and comes back to 1 over about ReleaseMs, so that sounds piling up are turned down for a
// moment instead of clipped; a mix under the ceiling passes untouched.
class PeakLimiter {
 public:
  static constexpr float ReleaseMs = 150;

  // rate: frames per second of what Limit is given.
  explicit PeakLimiter(int rate);

  // Interleaved left and right levels of full scale, limited in place.
  void Limit(float* stereo, std::size_t frames);

  static float Ceiling();

 private:
  float Gain = 1;
  // The share of the gain's distance from its target that is left after a frame of release.
  float ReleaseKeep;
};
