#pragma once

#include <cstddef>
#include <vector>

// Every sound the tool writes is stereo at this rate.
constexpr int SampleRate = 44100;

// Two channels of float samples, full scale at 1. A looping buffer wraps what is added past its
// end round to its beginning, so the tail of the last notes rings on into the first.
struct StereoBuffer {
  std::vector<double> Left;
  std::vector<double> Right;
  bool Wraps = false;

  std::size_t Frames() const { return Left.size(); }
  void Resize(std::size_t frames) {
    Left.assign(frames, 0.0);
    Right.assign(frames, 0.0);
  }
  // Adds one frame at the position; a position past the end is dropped, or wrapped when the
  // buffer wraps.
  void Add(std::size_t frame, double left, double right) {
    if (Left.empty()) return;
    if (frame >= Left.size()) {
      if (!Wraps) return;
      frame %= Left.size();
    }
    Left[frame] += left;
    Right[frame] += right;
  }
};
