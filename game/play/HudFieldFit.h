#pragma once

#include "engine/graphics/TileSizeFit.h"
#include "engine/gui/BaseScene.h"

// Whether the field fits beside the in-level HUD at a tile size: the in-level layout for the
// screen as the level's scene lays it out (its wide or tall form, the bottom panel on the bottom
// edge of a tall screen), the field placed between its panels as a level places it, inside the
// screen and clear of every panel (FieldFitsBesideHud, GameHud.h). Needs no level, so the tile
// size can be settled before the atlases of its size are chosen. The one instance is
// InLevelFieldFit (GameServices.h).
class HudFieldFit : public TileSizeFit {
 public:
  HudFieldFit();
  bool Fits(float tileSize, float borderWidth) override;

 private:
  // Holds the in-level layout alone; never shown.
  BaseScene Panels;
};

// Start-up, before the first tile size is chosen: the engine asks InLevelFieldFit.
void InstallFieldFit();
