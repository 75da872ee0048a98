/*
 * Connects the field's asset interface to the level's chip sprite sets and the global sound
 * functions. Shuffling changes RowMap alone, so the sets themselves stay in place.
 */
#include "game/state/ChipSetFieldAssets.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/SoundCues.h"

namespace {

// The wildcard's and the covered chip's sets keep their places.
constexpr int UnshuffledSets = 2;

}  // namespace

void ChipSetFieldAssets::ShuffleChipColours() {
  std::vector<int>& rows = ChipSpriteSets.RowMap;
  // With two rows or fewer there is no colour to shuffle, and the end of the range could fall
  // before its beginning.
  if (rows.size() <= UnshuffledSets) return;
  GameRandom.Shuffle(rows.begin(), rows.end() - UnshuffledSets);
}

// The leading :: picks the global function; without it the method would call itself endlessly.
int ChipSetFieldAssets::ChipSetRow(int chipKind) { return ::ChipSetRow(chipKind); }

float ChipSetFieldAssets::WildcardAnimationPeriodMs() {
  const Sprite* idle = ChipSpriteSets.WildcardIdle;
  return idle ? static_cast<float>(idle->Time) : 0.0f;
}

void ChipSetFieldAssets::PlayTileSelectSound() { ::PlayTileSelectSound(); }
void ChipSetFieldAssets::PlayTilesMatchSound() { ::PlayTilesMatchSound(); }
void ChipSetFieldAssets::PlayWowSound() { ::PlayWowSound(); }
void ChipSetFieldAssets::PlayMusicCue(int cue) { ::PlayMusicCue(cue); }
