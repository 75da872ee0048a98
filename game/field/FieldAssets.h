#pragma once

#include <string>

// What the field needs of the game's assets: the sprite set each chip colour is shown with, the
// wildcard's animation and the sound cues that pick among variants. The game's asset tables
// install an implementation; this base shows each colour with its own set, knows no animation and
// plays nothing.
class FieldAssets {
 public:
  virtual ~FieldAssets() = default;

  // Shuffles which set shows which colour, so colours look different in every attempt.
  virtual void ShuffleChipColours() {}
  // The Subset entry a chip colour is shown with.
  virtual int ChipSetRow(int chipKind) { return chipKind; }
  // The length of the wildcard's one-shot animation in ms; 0 without one.
  virtual float WildcardAnimationPeriodMs() { return 0.0f; }

  virtual void PlayTileSelectSound() {}
  virtual void PlayTilesMatchSound() {}
  virtual void PlayWowSound() {}
  virtual void PlayMusicCue(int /*cue*/) {}
};
