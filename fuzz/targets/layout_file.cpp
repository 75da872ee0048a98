#include <string>

#include "app/SceneLayouts.h"
#include "engine/gui/BaseScene.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

namespace {

// The scenes whose layouts start-up reads, each of which also places its controls itself.
BaseScene* const Scenes[] = {
    &GameSceneInstance,          &SettingsSceneInstance,       &PauseGameSceneInstance,
    &RefillEnergySceneInstance,  &ContinueGameSceneInstance,   &OutscoreSceneInstance,
    &MapSceneInstance,           &AddMoneySceneInstance,       &SelectBoosterSceneInstance,
    &LevelEndSceneInstance,      &MessagesSceneInstance,       &BoosterInfoSceneInstance,
    &CreditsSceneInstance,       &ComicsSceneInstance,         &NotEnoughMoneySceneInstance,
    &RateGameSceneInstance,      &QuitGameSceneInstance,
};

}  // namespace

// A scene layout (plain text; the game keeps it scrambled) in place of every layout of the
// scenes, read as start-up reads them and then by each scene's own layout code.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  std::string text = FuzzGame::AsText(data, size);
  for (BaseScene* scene : Scenes) {
    for (std::size_t i = 0; i < scene->LayoutNames.size(); ++i) {
      FuzzGame::PutUserFile(scene->LayoutFileName(i), text, true);
    }
  }
  FuzzGame::Mount();
  LoadAllSceneLayouts();
  for (BaseScene* scene : Scenes) {
    // Read again on the next load, as after a change of screen size.
    scene->LayoutWidth = BaseScene::UnknownLayoutSize;
    scene->LoadLayout(true);
  }
  return 0;
}
