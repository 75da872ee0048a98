#pragma once

#include "tools/soundbuild/StereoBuffer.h"

// The highest sample level of either channel, full scale 1.
double PeakLevel(const StereoBuffer& buffer);

// The loudness of the loudest moment, in decibels relative to full scale: the mean square of the
// ear-weighted signal (the pre-filter of loudness meters: a shelf above 1.5 kHz and a cut below
// 40 Hz), both channels summed, over the loudest window of 400 ms, or of the whole sound when it
// is shorter. A full-scale 1 kHz sine in both channels measures 0.
double MomentaryLoudness(const StereoBuffer& buffer);

double GainToDecibels(double gain);
