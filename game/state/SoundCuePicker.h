#pragma once

// Picks one of Count consecutive sound cues from FirstCue at random, never the one it picked last.
// The last pick starts as the first variant, so the very first pick is never that one.
class SoundCuePicker {
 public:
  SoundCuePicker(int firstCue, int count) : FirstCue(firstCue), Count(count) {}

  // The cue to play; draws one number from GameRandom.
  int Pick();
  void Reset() { LastPick = 0; }

 private:
  int FirstCue;
  int Count;
  int LastPick = 0;
};
