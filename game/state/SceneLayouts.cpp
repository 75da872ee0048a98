#include "game/state/SceneLayouts.h"

#include "engine/gui/BaseScene.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

void LoadAllSceneLayouts() {
  // In the game's fixed order; a scene built later takes its place in it. A scene's own layout
  // load also places and loads textures: only the base reading is wanted here.
  BaseScene* const scenes[] = {
      &GameSceneInstance,        &SettingsSceneInstance, &AddMoneySceneInstance,
      &BoosterInfoSceneInstance, &CreditsSceneInstance,  &ComicsSceneInstance,
      &RateGameSceneInstance,    &QuitGameSceneInstance,
  };
  for (BaseScene* scene : scenes) scene->BaseScene::LoadLayout(true);
}
