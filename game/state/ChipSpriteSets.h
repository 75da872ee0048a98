#pragma once

#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class Sprite;
class Texture;

// The look of one kind of chip: its animation and its bonus overlays by bonus kind (0..9). Any
// sprite may be null when the data has none; nothing is drawn for it.
struct ChipSpriteSet {
  Sprite* Main = nullptr;
  std::vector<Sprite*> Bonus;
};

// The chip looks of the level being played. The sprites belong to the sprite registry.
struct ChipSpriteSetTable {
  // One set per Subset entry (the colours), then the wildcard's, then the covered chip's.
  std::vector<ChipSpriteSet> Sets;
  // The set each chip colour is shown with; shuffled at every level start but for its last two
  // entries, the wildcard's and the covered chip's sets.
  std::vector<int> RowMap;
  Sprite* WildcardSelected = nullptr;
  Sprite* WildcardIdle = nullptr;
  // The bonus kinds whose overlays PreloadBonusTextures uploaded, so that UnloadBonusTextures
  // frees the same ones although some kinds are drawn at random; -1 when none are.
  int PreloadedFireballKind = NoPreloadedKind;
  int PreloadedLightningKind = NoPreloadedKind;

  static constexpr int NoPreloadedKind = -1;
};

// Builds the sets of the current level's SetName and Subset, with every sprite's texture for the
// current tile size. Call UnloadChipSpriteTextures first.
void BuildChipSpriteSets();
// Frees the uploads of the bonus overlays and the wildcard's two animations, and drops the sets.
// The main sprites are atlas regions and stay.
void UnloadChipSpriteTextures();
// Program end: the lists freed (the sprites and textures belong to their registries).
void ClearChipSpriteSets();

// The set a chip kind is shown with: a colour by RowMap, the wildcard (100) and the covered chip
// (250) by the last two entries; 0 for any other kind.
int ChipSetRow(int chipKind);
// The colour of that set's main sprite; white when it has none.
Color ChipSetColor(int chipKind);

// The texture and the frame (into uv) of a chip at timeMs of its animation. A selected wildcard
// shows its selected sprite, one playing its animation the idle sprite. Null, uv unchanged, when
// there is nothing to draw.
Texture* ChipSprite(int chipKind, bool selected, bool animating, int timeMs, Rect& uv);
// The same for the bonus overlay of bonusKind on a chip of that kind.
Texture* ChipBonusSprite(int chipKind, int bonusKind, int timeMs, Rect& uv);
// One frame of that overlay in pixels; size unchanged when there is no overlay with a texture or
// its image is not decoded yet.
void ChipBonusSpriteSize(int chipKind, int bonusKind, Point& size);
// The first frame of the flying wildcard ("bonus9"); null, uv unchanged, without one.
Texture* WildcardBonusFrame(Rect& uv);
