#pragma once

// The loudness of a voice over its life, 0..1: a straight rise over Attack, an exponential fall
// towards Sustain over Decay, held until Length, then a fall to exactly 0 over Release, so a
// voice never ends on a step.
class Envelope {
 public:
  Envelope(double attack, double decay, double sustain, double length, double release);

  double LevelAt(double seconds) const;
  double End() const { return Length + Release; }
  // Where the level has fallen below -120 dB for good: a voice without sustain is silent once
  // its decay has run three times over.
  double AudibleEnd() const;

 private:
  double HeldLevelAt(double seconds) const;

  double Attack;
  double Decay;
  double Sustain;
  double Length;
  double Release;
};
