#include "game/play/HudFieldFit.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/play/GameHud.h"
#include "game/play/GameScene.h"

HudFieldFit::HudFieldFit() { Panels.LayoutNames = {GameScene::SceneLayout}; }

bool HudFieldFit::Fits(float tileSize, float borderWidth) {
  // Read again only when the screen size changed; the move down is the same each time.
  Panels.LoadLayout(true);
  MoveBottomPanelDown(Panels);
  return FieldFitsBesideHud(Panels, tileSize, borderWidth);
}

void InstallFieldFit() { TileSizeFitInstance = &InLevelFieldFit; }
