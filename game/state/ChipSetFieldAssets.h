#pragma once

#include "game/field/FieldAssets.h"

// The field's assets in the game: chip colours shown with the level's chip sprite sets, the
// wildcard's idle animation and the sound cues with their pickers.
class ChipSetFieldAssets : public FieldAssets {
 public:
  void ShuffleChipColours() override;
  int ChipSetRow(int chipKind) override;
  float WildcardAnimationPeriodMs() override;

  void PlayTileSelectSound() override;
  void PlayTilesMatchSound() override;
  void PlayWowSound() override;
  void PlayMusicCue(int cue) override;
};
