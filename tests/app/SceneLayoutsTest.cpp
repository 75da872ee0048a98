/*
 * Loads all the scene layouts in one call, over a recording renderer and the shipped data, and
 * then asks scenes for controls by name. A control that is found shows that its layout was read,
 * and a texture still marked as not uploaded shows that reading it sent no picture to the
 * renderer.
 */
#include "app/SceneLayouts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIControl.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace {

TEST(SceneLayouts, LoadingStepElevenReadsEveryBuiltScenesLayoutsWithoutUploadingTheirTextures) {
  TemporaryFolder user;
  InstallRecordingRenderer(1024, 768);
  ASSERT_TRUE(Graphics.Init());
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  UserFolderPath = user.Path();
  FileSystemInstance.Mount();
  TextureManagerInstance.RegisterAllTextures();

  LoadAllSceneLayouts();

  struct Case {
    const char* Label;
    BaseScene* Scene;
    const char* Control;
  };
  // The shop's scene has two rows, so both its tab highlight and its resource bar must be found.
  const Case cases[] = {
      {"in-level scene", &GameSceneInstance, "mount_up"},
      {"settings", &SettingsSceneInstance, "button_sound_on"},
      {"pause", &PauseGameSceneInstance, "common_mount_medium"},
      {"map", &MapSceneInstance, "rect_stage01_top"},
      {"level end", &LevelEndSceneInstance, "common_mount"},
      {"shop", &AddMoneySceneInstance, "tab1_hl"},
      {"shop's resource bar", &AddMoneySceneInstance, "res_mount"},
      {"booster information", &BoosterInfoSceneInstance, "common_button_close"},
      {"credits", &CreditsSceneInstance, "rect_clip"},
      {"comics", &ComicsSceneInstance, "rect_mount"},
      {"rate", &RateGameSceneInstance, "button_ls_yes"},
      {"quit", &QuitGameSceneInstance, "ls_mount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const GUIControl* control = c.Scene->FindControl(c.Control);
    // Stops the test here, since the control is dereferenced next.
    ASSERT_NE(control, nullptr);
    if (control->Texture) {
      EXPECT_EQ(control->Texture->BoundRendererId(), Texture::NotUploaded);
    }
  }
  // The loop passes over controls without a texture, so this one is compared unconditionally.
  EXPECT_EQ(SettingsSceneInstance.FindControl("common_mount_medium")->Texture->BoundRendererId(),
            Texture::NotUploaded);
}

}  // namespace
