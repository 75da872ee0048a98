#include "engine/sound/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CeilingDecibels = -1;
constexpr float MsPerSecond = 1000;

}  // namespace

PeakLimiter::PeakLimiter(int rate)
    : ReleaseKeep(std::exp(-MsPerSecond / (ReleaseMs * static_cast<float>(std::max(rate, 1))))) {}

float PeakLimiter::Ceiling() { return std::pow(10.0f, CeilingDecibels / 20); }

void PeakLimiter::Limit(float* stereo, std::size_t frames) {
  const float ceiling = Ceiling();
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float& left = stereo[2 * frame];
    float& right = stereo[2 * frame + 1];
    // Both sides share the gain, so a loud sound on one side doesn't pull the mix across.
    float peak = std::max(std::abs(left), std::abs(right));
    float needed = peak > ceiling ? ceiling / peak : 1;
    Gain = needed < Gain ? needed : needed + (Gain - needed) * ReleaseKeep;
    left *= Gain;
    right *= Gain;
  }
}
