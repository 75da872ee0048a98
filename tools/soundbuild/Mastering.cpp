/*
 * Trims, fades and levels a finished sound in place. The order matters: the tail goes first so
 * that the fade-out lands on the new end, and the level is measured last, on the samples that will
 * be kept. Both channels get the same gain, which preserves the stereo balance.
 */
#include "tools/soundbuild/Mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/soundbuild/Loudness.h"
#include "tools/soundbuild/VoiceRenderer.h"

namespace {

constexpr double FadeInSeconds = 0.002;
constexpr double FadeOutSeconds = 0.005;
constexpr double TailFloorDecibels = -70;  // below the peak: heard as silence

void TrimSilentTail(StereoBuffer& buffer) {
  // The floor follows the sound's own peak, so quiet sounds aren't cut early: a peak of 0.5 gives
  // about 0.00016. A silent buffer has floor 0 and is trimmed to nothing.
  double floor = PeakLevel(buffer) * DecibelsToGain(TailFloorDecibels);
  std::size_t end = buffer.Frames();
  while (end > 0 && std::abs(buffer.Left[end - 1]) <= floor && std::abs(buffer.Right[end - 1]) <= floor) --end;
  buffer.Left.resize(end);
  buffer.Right.resize(end);
}

void Fade(StereoBuffer& buffer) {
  std::size_t frames = buffer.Frames();
  // Sounds shorter than a fade use all their frames for it; the two fades may then overlap and
  // multiply.
  auto fadeIn = std::min(frames, static_cast<std::size_t>(FadeInSeconds * SampleRate));
  auto fadeOut = std::min(frames, static_cast<std::size_t>(FadeOutSeconds * SampleRate));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    double gain = static_cast<double>(i) / fadeIn;
    buffer.Left[i] *= gain;
    buffer.Right[i] *= gain;
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    // Here i counts back from the end, so the very last frame becomes exactly 0.
    double gain = static_cast<double>(i) / fadeOut;
    buffer.Left[frames - 1 - i] *= gain;
    buffer.Right[frames - 1 - i] *= gain;
  }
}

void Scale(StereoBuffer& buffer, double gain) {
  for (double& sample : buffer.Left) sample *= gain;
  for (double& sample : buffer.Right) sample *= gain;
}

}  // namespace

void MasterSound(StereoBuffer& buffer, const MasteringTargets& targets) {
  if (!buffer.Wraps) {
    TrimSilentTail(buffer);
    Fade(buffer);
  }
  double peak = PeakLevel(buffer);
  if (peak <= 0) return;
  double target = buffer.Wraps ? targets.MusicLoudness : targets.SampleLoudness;
  // The smaller gain wins. A sample at loudness -20 with its peak at -1 would need +3 for its
  // target but -1 for the ceiling, so it is lowered by 1 dB.
  double gain = std::min(target - MomentaryLoudness(buffer), targets.PeakCeiling - GainToDecibels(peak));
  Scale(buffer, DecibelsToGain(gain));
}
