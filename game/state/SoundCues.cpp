/*
 * Turns a cue index into a file name and has the sound host load and play it. An index outside the
 * table is dropped before the lookup. The variant functions take their index from a picker, which
 * remembers its last pick, and go through PlaySoundCue.
 */
#include "game/state/SoundCues.h"

#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"

namespace {

bool IsCue(int cue) { return cue >= 0 && cue < SoundCueCount; }

// Music is played without forcing: asking for the music that already plays keeps it going.
constexpr bool RestartPlayingMusic = false;
constexpr int MusicExtra = 1;

}  // namespace

void PlaySoundCue(int cue) {
  if (!IsCue(cue)) return;
  std::string name(SoundCues[cue]);
  SoundHostInstance.LoadSound(name);
  SoundHostInstance.PlaySound(name);
}

void PlayMusicCue(int cue) {
  if (!IsCue(cue)) return;
  std::string name(SoundCues[cue]);
  SoundHostInstance.LoadMusic(name);
  int handle = SoundHostInstance.MusicHandle(name);
  // Music that did not load has no handle; nothing is requested then.
  if (handle != SoundHostImpl::NoHandle) SoundHostInstance.PlayMusic(handle, RestartPlayingMusic, MusicExtra);
}

void PlayWowSound() { PlaySoundCue(WowSoundPicker.Pick()); }
void PlayTileSelectSound() { PlaySoundCue(TileSelectSoundPicker.Pick()); }
void PlayTilesMatchSound() { PlaySoundCue(TilesMatchSoundPicker.Pick()); }
