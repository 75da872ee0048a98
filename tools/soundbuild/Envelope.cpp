/*
 * Computes a voice's level at a given moment from the five stage values alone, so times can be
 * asked for in any order. LevelAt handles the bounds and the release; HeldLevelAt supplies the
 * stages before it.
 */
#include "tools/soundbuild/Envelope.h"

#include <algorithm>
#include <cmath>

namespace {

// Time constants per stage: the decay is within 1% of its goal at its end.
constexpr double DecaySteepness = 4.6;
constexpr double ReleaseSteepness = 4.0;
constexpr double DecaysToSilence = 3;

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double length, double release)
    : Attack(attack), Decay(decay), Sustain(sustain), Length(length), Release(release) {}

double Envelope::HeldLevelAt(double seconds) const {
  if (seconds < Attack) return seconds / Attack;
  // Three decays leave exp(-13.8), about a millionth of the fall, so the level snaps to Sustain
  // here; AudibleEnd relies on the same limit.
  if (Decay <= 0 || seconds - Attack > DecaysToSilence * Decay) return Sustain;
  return Sustain + (1 - Sustain) * std::exp(-DecaySteepness * (seconds - Attack) / Decay);
}

double Envelope::LevelAt(double seconds) const {
  if (seconds < 0 || seconds >= End()) return 0;
  if (seconds < Length) return HeldLevelAt(seconds);
  // The release starts from the level reached at Length, not from Sustain, so a short note doesn't
  // jump: with Attack 0.1 and Length 0.05 it falls from 0.5.
  double fromLevel = HeldLevelAt(Length);
  double progress = (seconds - Length) / Release;
  double floor = std::exp(-ReleaseSteepness);
  // Subtracting the floor and rescaling makes the fall run from exactly 1 to exactly 0; the bare
  // exponential would stop at about 0.018. A Release of 0 never reaches the division, since End()
  // then equals Length.
  double fall = (std::exp(-ReleaseSteepness * progress) - floor) / (1 - floor);
  return fromLevel * std::max(0.0, fall);
}

double Envelope::AudibleEnd() const {
  if (Sustain > 0 || Decay <= 0) return End();
  return std::min(End(), Attack + DecaysToSilence * Decay);
}
