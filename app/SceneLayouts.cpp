#include "app/SceneLayouts.h"

#include "engine/gui/BaseScene.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

void LoadAllSceneLayouts() {
  // In the game's fixed order, where the booster selection comes twice. A scene's own layout
  // load also places and loads textures: only the base reading is wanted here.
  BaseScene* const scenes[] = {
      &GameSceneInstance,          &SettingsSceneInstance,      &PauseGameSceneInstance,
      &RefillEnergySceneInstance,  &ContinueGameSceneInstance,  &OutscoreSceneInstance,
      &MapSceneInstance,           &AddMoneySceneInstance,      &SelectBoosterSceneInstance,
      &LevelEndSceneInstance,      &SelectBoosterSceneInstance, &MessagesSceneInstance,
      &BoosterInfoSceneInstance,   &CreditsSceneInstance,       &ComicsSceneInstance,
      &NotEnoughMoneySceneInstance, &RateGameSceneInstance,     &QuitGameSceneInstance,
  };
  for (BaseScene* scene : scenes) scene->BaseScene::LoadLayout(true);
}
