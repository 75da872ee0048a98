/*
 * Turns a random draw into a cue, stepping on to the next variant, or round to the first, on a
 * repeat.
 */
#include "game/state/SoundCuePicker.h"

#include "engine/EngineServices.h"

int SoundCuePicker::Pick() {
  int pick = GameRandom.Next() % Count;
  if (pick == LastPick) pick = (pick + 1) % Count;
  LastPick = pick;
  return FirstCue + pick;
}
