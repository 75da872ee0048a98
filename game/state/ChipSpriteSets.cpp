/*
 * Keeps the level's chip looks in the global ChipSpriteSets and answers drawing queries from it.
 * Building adds the sets in a fixed order and resets RowMap to the identity, which a later shuffle
 * may permute. A query turns the chip kind into a row through ChipSetRow, takes the set at that
 * row and picks a sprite from it. Building appends to Sets, so the old sets must be unloaded first
 * or the rows would be wrong.
 */
#include "game/state/ChipSpriteSets.h"

#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"
#include "game/GameServices.h"
#include "game/level/Tile.h"

namespace {

constexpr int BonusOverlayCount = 10;
constexpr const char* WildcardSetName = "a";
constexpr const char* CoveredSetName = "b";
constexpr const char* BonusSuffix = "_bonus";
constexpr const char* WildcardSelectedName = "knota_selected";
constexpr const char* WildcardIdleName = "knota_idle";
constexpr const char* FlyingWildcardName = "bonus9";
// The wildcard's and the covered chip's sets follow the colours.
constexpr int SetsAfterColours = 2;

Sprite* FindResolvedSprite(const std::string& name) {
  Sprite* sprite = SpriteRegistryInstance.FindSprite(name);
  // The texture is chosen by the tile size at this moment, so a later change of tile size needs
  // the sets built again.
  if (sprite) sprite->ResolveTexture(TileSizeSuffix());
  return sprite;
}

void AddSet(const std::string& name, bool withBonuses) {
  ChipSpriteSet set;
  set.Main = FindResolvedSprite(name);
  for (int kind = 0; withBonuses && kind < BonusOverlayCount; ++kind) {
    // Colour "1" of set "x" looks for "x1_bonus0" to "x1_bonus9". A sprite that is not found is
    // still pushed, as null, so that the index remains the bonus kind.
    set.Bonus.push_back(FindResolvedSprite(name + BonusSuffix + std::to_string(kind)));
  }
  ChipSpriteSets.Sets.push_back(std::move(set));
}

const ChipSpriteSet* SetOf(int chipKind) {
  int row = ChipSetRow(chipKind);
  // ChipSetRow answers 0 even when there are no sets, so the row is tested against the list again
  // here.
  if (row < 0 || row >= static_cast<int>(ChipSpriteSets.Sets.size())) return nullptr;
  return &ChipSpriteSets.Sets[row];
}

const Sprite* BonusSpriteOf(int chipKind, int bonusKind) {
  const ChipSpriteSet* set = SetOf(chipKind);
  if (!set || bonusKind < 0 || bonusKind >= static_cast<int>(set->Bonus.size())) return nullptr;
  return set->Bonus[bonusKind];
}

Texture* FrameOf(const Sprite* sprite, int timeMs, Rect& uv) {
  // Returns before uv is touched, which keeps the promise that uv is unchanged when nothing is
  // drawn.
  if (!sprite || !sprite->SpriteTexture) return nullptr;
  sprite->FrameUV(timeMs, uv);
  return sprite->SpriteTexture;
}

// Sprite files may give no grid; such a sprite is one frame.
int GridSide(int side) { return side > 0 ? side : 1; }

void DeleteSpriteUpload(const Sprite* sprite) {
  if (sprite) TextureManagerInstance.DeleteTextureIfUploaded(sprite->SpriteTexture);
}

}  // namespace

void BuildChipSpriteSets() {
  const std::string& setName = CurrentLevel.SetName;
  // The order matters: colours first, wildcard next, covered chip last. ChipSetRow finds the last
  // two by counting from the end.
  for (const std::string& colour : CurrentLevel.Subset) AddSet(setName + colour, true);
  AddSet(setName + WildcardSetName, true);
  ChipSpriteSets.WildcardSelected = FindResolvedSprite(WildcardSelectedName);
  ChipSpriteSets.WildcardIdle = FindResolvedSprite(WildcardIdleName);
  AddSet(setName + CoveredSetName, false);
  ChipSpriteSets.RowMap.clear();
  // Starts as the identity, so colours show in Subset order until the map is shuffled.
  for (int row = 0; row < static_cast<int>(ChipSpriteSets.Sets.size()); ++row) ChipSpriteSets.RowMap.push_back(row);
}

void UnloadChipSpriteTextures() {
  // The uploads are freed before the lists are cleared, since the lists are what leads to the
  // overlay sprites.
  for (const ChipSpriteSet& set : ChipSpriteSets.Sets) {
    for (const Sprite* bonus : set.Bonus) DeleteSpriteUpload(bonus);
  }
  ChipSpriteSets.Sets.clear();
  ChipSpriteSets.RowMap.clear();
  DeleteSpriteUpload(ChipSpriteSets.WildcardSelected);
  DeleteSpriteUpload(ChipSpriteSets.WildcardIdle);
}

void ClearChipSpriteSets() { ChipSpriteSets = ChipSpriteSetTable(); }

int ChipSetRow(int chipKind) {
  int sets = static_cast<int>(ChipSpriteSets.Sets.size());
  int entry = chipKind;
  // With five colours there are seven sets: the wildcard takes entry 7 - 2 = 5 and the covered
  // chip entry 6. Colour kinds are their own entry.
  if (chipKind == WildcardChip) entry = sets - SetsAfterColours;
  if (chipKind == CoveredChip) entry = sets - 1;
  // Also catches a wildcard asked for while no sets exist, when the entry would be -2.
  if (entry < 0 || entry >= sets || entry >= static_cast<int>(ChipSpriteSets.RowMap.size())) return 0;
  return ChipSpriteSets.RowMap[entry];
}

Color ChipSetColor(int chipKind) {
  const ChipSpriteSet* set = SetOf(chipKind);
  return set && set->Main ? set->Main->SpriteColor : Color::White;
}

Texture* ChipSprite(int chipKind, bool selected, bool animating, int timeMs, Rect& uv) {
  const ChipSpriteSet* set = SetOf(chipKind);
  if (!set) return nullptr;
  const Sprite* sprite = set->Main;
  // Selection wins over the idle animation when both are set. The other kinds show their main
  // sprite in either state.
  if (chipKind == WildcardChip && selected) sprite = ChipSpriteSets.WildcardSelected;
  else if (chipKind == WildcardChip && animating) sprite = ChipSpriteSets.WildcardIdle;
  return FrameOf(sprite, timeMs, uv);
}

Texture* ChipBonusSprite(int chipKind, int bonusKind, int timeMs, Rect& uv) {
  return FrameOf(BonusSpriteOf(chipKind, bonusKind), timeMs, uv);
}

void ChipBonusSpriteSize(int chipKind, int bonusKind, Point& size) {
  const Sprite* sprite = BonusSpriteOf(chipKind, bonusKind);
  if (!sprite || !sprite->SpriteTexture) return;
  const Texture& texture = *sprite->SpriteTexture;
  // An image not decoded yet has no size; a zero-sized overlay would not show at all.
  if (texture.ImageWidth <= 0 || texture.ImageHeight <= 0) return;
  // The image is a sheet of frames: 512 by 256 pixels in a 4 by 2 grid gives a frame of 128 by
  // 128.
  size = {static_cast<float>(texture.ImageWidth) / static_cast<float>(GridSide(sprite->SizeX)),
          static_cast<float>(texture.ImageHeight) / static_cast<float>(GridSide(sprite->SizeY))};
}

Texture* WildcardBonusFrame(Rect& uv) {
  // Looked up by name at every call, outside the table, so it does not depend on the sets being
  // built.
  const Sprite* sprite = SpriteRegistryInstance.FindSprite(FlyingWildcardName);
  if (!sprite || !sprite->SpriteTexture) return nullptr;
  // The top-left cell of the sheet as fractions of the texture: a 4 by 2 grid gives 0.25 by 0.5.
  uv = {0, 0, 1.0f / static_cast<float>(GridSide(sprite->SizeX)), 1.0f / static_cast<float>(GridSide(sprite->SizeY))};
  return sprite->SpriteTexture;
}
