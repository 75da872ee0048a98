/*
 * Uploads the level's fireball and lightning overlays for the chip sets and later deletes those
 * same textures. The two chosen kinds are kept in ChipSpriteSets between the calls. Both functions
 * walk ChipSpriteSets.Sets, so preload after the sets are built and unload before they are
 * dropped.
 */
#include "game/state/BonusTextures.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/state/ChipSpriteSets.h"

namespace {

Texture* OverlayTexture(const ChipSpriteSet& set, int bonusKind) {
  // Covers the covered chip's set, whose Bonus list is empty, and overlays whose sprite was not
  // found.
  if (bonusKind < 0 || bonusKind >= static_cast<int>(set.Bonus.size()) || !set.Bonus[bonusKind]) return nullptr;
  return set.Bonus[bonusKind]->SpriteTexture;
}

void UploadOverlay(const ChipSpriteSet& set, int bonusKind) {
  if (Texture* texture = OverlayTexture(set, bonusKind)) Graphics.BindTexture(texture);
}

void DeleteOverlay(const ChipSpriteSet& set, int bonusKind) {
  TextureManagerInstance.DeleteTextureIfUploaded(OverlayTexture(set, bonusKind));
}

}  // namespace

void PreloadBonusTextures() {
  // Asked for once, before the loop, so that the sets share one kind even when it is drawn at
  // random.
  ChipSpriteSets.PreloadedFireballKind = GameplaySettings.FireballBonusKind();
  ChipSpriteSets.PreloadedLightningKind = GameplaySettings.LightningBonusKind();
  for (const ChipSpriteSet& set : ChipSpriteSets.Sets) {
    UploadOverlay(set, ChipSpriteSets.PreloadedFireballKind);
    UploadOverlay(set, ChipSpriteSets.PreloadedLightningKind);
  }
}

void UnloadBonusTextures() {
  for (const ChipSpriteSet& set : ChipSpriteSets.Sets) {
    DeleteOverlay(set, ChipSpriteSets.PreloadedFireballKind);
    DeleteOverlay(set, ChipSpriteSets.PreloadedLightningKind);
  }
  ChipSpriteSets.PreloadedFireballKind = ChipSpriteSetTable::NoPreloadedKind;
  ChipSpriteSets.PreloadedLightningKind = ChipSpriteSetTable::NoPreloadedKind;
}
