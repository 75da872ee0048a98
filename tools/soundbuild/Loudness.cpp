/*
 * Measures a buffer's peak and its loudness without changing it. For loudness, each channel runs
 * through a shelf and then a high-pass filter, and the squared results are added frame by frame.
 * Running sums over that energy then give the mean of each window cheaply, and the loudest mean is
 * turned into decibels. Both channels must have the same length.
 */
#include "tools/soundbuild/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double WindowSeconds = 0.4;
constexpr double HopSeconds = 0.01;
constexpr double Silence = -200;  // decibels
// Cancels the weighting's gain at 1 kHz, so a 1 kHz tone measures its plain level.
constexpr double WeightingOffset = -0.691;

// The two stages of the ear weighting, designed for our rate from their analogue prototypes.
constexpr double ShelfFrequency = 1681.974450955533;
constexpr double ShelfGainDecibels = 3.999843853973347;
constexpr double ShelfQ = 0.7071752369554196;
constexpr double HighPassFrequency = 38.13547087602444;
constexpr double HighPassQ = 0.5003270373238773;

// A second-order filter whose coefficients are already divided by a0. It remembers the last two
// inputs and outputs, so one instance must see one signal, in order. The coefficients come first
// because the designers below fill them by position.
struct Biquad {
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

  double Next(double x) {
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
  }
};

Biquad HighShelf() {
  // The tangent makes up for the frequency warping of the digital transform, so the corner lands
  // on the intended frequency. The resulting shelf leaves the lowest frequencies at gain 1 and
  // lifts the highest by vh, about 1.585.
  double k = std::tan(std::numbers::pi * ShelfFrequency / SampleRate);
  double vh = std::pow(10.0, ShelfGainDecibels / 20);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / ShelfQ + k * k;
  return {(vh + vb * k / ShelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / ShelfQ + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / ShelfQ + k * k) / a0};
}

Biquad HighPass() {
  double k = std::tan(std::numbers::pi * HighPassFrequency / SampleRate);
  double a0 = 1 + k / HighPassQ + k * k;
  // The numerator 1, -2, 1 sums to 0, so a constant offset in the samples fades out of the
  // measurement.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / HighPassQ + k * k) / a0};
}

std::vector<double> WeightedSquares(const std::vector<double>& samples) {
  // Fresh filters for each call start from silence and keep one channel's history out of the
  // other's.
  Biquad shelf = HighShelf();
  Biquad highPass = HighPass();
  std::vector<double> squares(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double weighted = highPass.Next(shelf.Next(samples[i]));
    squares[i] = weighted * weighted;
  }
  return squares;
}

}  // namespace

// Zero has no logarithm, so it maps to the finite Silence and callers can go on calculating with
// the result.
double GainToDecibels(double gain) { return gain > 0 ? 20 * std::log10(gain) : Silence; }

double PeakLevel(const StereoBuffer& buffer) {
  double peak = 0;
  for (const std::vector<double>* channel : {&buffer.Left, &buffer.Right}) {
    for (double sample : *channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

double MomentaryLoudness(const StereoBuffer& buffer) {
  std::vector<double> energy = WeightedSquares(buffer.Left);
  std::vector<double> right = WeightedSquares(buffer.Right);
  for (std::size_t i = 0; i < energy.size(); ++i) energy[i] += right[i];
  std::size_t window = std::min(energy.size(), static_cast<std::size_t>(WindowSeconds * SampleRate));
  if (window == 0) return Silence;
  auto hop = static_cast<std::size_t>(HopSeconds * SampleRate);
  // sums[i] holds the energy of the first i frames, so a window's total is one subtraction.
  // Energies 1, 2, 3 give sums 0, 1, 3, 6, and the two frames from index 1 average (6 - 1) / 2 =
  // 2.5.
  std::vector<double> sums(energy.size() + 1, 0.0);
  for (std::size_t i = 0; i < energy.size(); ++i) sums[i + 1] = sums[i] + energy[i];
  double loudest = 0;
  for (std::size_t start = 0; start + window <= energy.size(); start += hop) {
    loudest = std::max(loudest, (sums[start + window] - sums[start]) / window);
  }
  return loudest > 0 ? WeightingOffset + 10 * std::log10(loudest) : Silence;
}
