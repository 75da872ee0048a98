#include "tools/soundbuild/Echo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double RightDelayStretch = 1.07;
constexpr double DampingCutoff = 3500;  // hertz, in the feedback path
constexpr double Inaudible = 0.001;     // -60 dB

// One channel's delay line with a one-pole low-pass in its feedback.
class DelayLine {
 public:
  DelayLine(double seconds, double feedback)
      : Line(std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(seconds * SampleRate))), 0.0),
        Feedback(feedback),
        Smoothing(1 - std::exp(-2 * std::numbers::pi * DampingCutoff / SampleRate)) {}

  // The repeat heard now, with the input fed in for later.
  double Next(double input) {
    double repeat = Line[At];
    Damped += Smoothing * (repeat - Damped);
    Line[At] = input + Feedback * Damped;
    At = (At + 1) % Line.size();
    return repeat;
  }

 private:
  std::vector<double> Line;
  std::size_t At = 0;
  double Feedback;
  double Smoothing;
  double Damped = 0;
};

void EchoChannel(std::vector<double>& samples, double delay, const EchoSettings& echo, bool wraps) {
  DelayLine line(delay, echo.Feedback);
  std::vector<double> dry = samples;
  std::size_t frames = dry.size();
  // A loop first runs its echo over enough earlier turns for the repeats to settle.
  std::size_t warmUp = wraps ? static_cast<std::size_t>(std::ceil(EchoTail(echo) * RightDelayStretch * SampleRate)) : 0;
  std::size_t turns = (warmUp + frames - 1) / frames;
  for (std::size_t step = 0; step < (turns + 1) * frames; ++step) {
    std::size_t frame = step % frames;
    double repeat = line.Next(dry[frame]);
    if (step >= turns * frames) samples[frame] = dry[frame] + echo.Mix * repeat;
  }
}

}  // namespace

double EchoTail(const EchoSettings& echo) {
  if (echo.Delay <= 0) return 0;
  int repeats = echo.Feedback > 0 ? static_cast<int>(std::ceil(std::log(Inaudible) / std::log(echo.Feedback))) : 1;
  return echo.Delay * RightDelayStretch * (repeats + 1);
}

void ApplyEcho(const EchoSettings& echo, StereoBuffer& buffer) {
  if (echo.Delay <= 0 || buffer.Frames() == 0) return;
  EchoChannel(buffer.Left, echo.Delay, echo, buffer.Wraps);
  EchoChannel(buffer.Right, echo.Delay * RightDelayStretch, echo, buffer.Wraps);
}
