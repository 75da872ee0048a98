#include "engine/sound/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int LimiterRate = 44100;
// 441 Hz: a period of 100 frames, whose 25th is the sine's peak.
constexpr float ToneHz = 441;
constexpr int BurstMs = 100;
constexpr int SteadyMs = 1000;
constexpr int MeasuredMs = 100;
// A level scaled down to the ceiling may land a rounding step above it.
constexpr float Rounding = 1e-6f;

struct StereoSides {
  std::vector<float> Left;
  std::vector<float> Right;
};

int FramesOf(int ms) { return LimiterRate * ms / 1000; }

void AppendTone(std::vector<float>& stereo, int ms, float left, float right) {
  for (int frame = 0; frame < FramesOf(ms); ++frame) {
    float wave = std::sin(2 * std::numbers::pi_v<float> * ToneHz * static_cast<float>(frame) / LimiterRate);
    stereo.push_back(left * wave);
    stereo.push_back(right * wave);
  }
}

// The limited output, split into its sides.
StereoSides Limited(std::vector<float> stereo) {
  PeakLimiter limiter(LimiterRate);
  // In buffers of the mixer's size, as the mixer hands them over.
  constexpr std::size_t BufferFrames = 1024;
  for (std::size_t frame = 0; frame < stereo.size() / 2; frame += BufferFrames) {
    limiter.Limit(stereo.data() + 2 * frame, std::min(BufferFrames, stereo.size() / 2 - frame));
  }
  StereoSides sides;
  for (std::size_t i = 0; i < stereo.size(); i += 2) {
    sides.Left.push_back(stereo[i]);
    sides.Right.push_back(stereo[i + 1]);
  }
  return sides;
}

float PeakFrom(const std::vector<float>& side, std::size_t from) {
  float peak = 0;
  for (std::size_t i = from; i < side.size(); ++i) peak = std::max(peak, std::abs(side[i]));
  return peak;
}

}  // namespace

TEST(PeakLimiter, HoldsALoudMixAtTheCeilingAndLetsAQuietOneThrough) {
  const float ceiling = PeakLimiter::Ceiling();
  struct Case {
    const char* Label;
    float BurstLevel;  // of a tone before the steady one; 0 for none
    float Left;
    float Right;
    float ExpectedLeft;  // peaks over the steady tone's last MeasuredMs
    float ExpectedRight;
  };
  const Case cases[] = {
      {"a mix under the ceiling passes untouched", 0, 0.5f, 0.5f, 0.5f, 0.5f},
      {"three times full scale is held at the ceiling", 0, 3, 3, ceiling, ceiling},
      {"one loud side turns both down alike", 0, 2, 0.5f, ceiling, ceiling / 4},
      {"the level comes back once a burst is over", 3, 0.5f, 0.5f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    std::vector<float> input;
    AppendTone(input, c.BurstLevel > 0 ? BurstMs : 0, c.BurstLevel, c.BurstLevel);
    AppendTone(input, SteadyMs, c.Left, c.Right);
    StereoSides output = Limited(input);
    std::size_t measured = output.Left.size() - static_cast<std::size_t>(FramesOf(MeasuredMs));
    EXPECT_LE(PeakFrom(output.Left, 0), ceiling + Rounding) << c.Label;
    EXPECT_LE(PeakFrom(output.Right, 0), ceiling + Rounding) << c.Label;
    EXPECT_NEAR(PeakFrom(output.Left, measured), c.ExpectedLeft, c.ExpectedLeft / 100) << c.Label;
    EXPECT_NEAR(PeakFrom(output.Right, measured), c.ExpectedRight, c.ExpectedRight / 100) << c.Label;
  }
}
