/*
 * Runs the demo game frame by frame on a recording renderer and judges it by its draws, its scenes
 * and its effects. The fixture writes and mounts the demo data and starts the game; Frames then
 * advances it, ClickAt sends clicks between frames, and DrawnTextures and DrawsOf read what the
 * last frame drew. Scene changes and effects need frames to take hold, so the frame counts in the
 * tests are part of what they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/TextFX.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/gui/demo/DemoClicks.h"
#include "tests/engine/gui/demo/DemoGame.h"
#include "tests/support/MountedFolders.h"

namespace {

// The play button covers 100..300 x 550..650 on the 1024 by 768 screen; the dialog's close
// button, once the dialog is centred, 462..562 x 459..509.
constexpr Point PlayCentre{200, 600};
// The midpoints of the ranges above: (462 + 562) / 2 = 512 and (459 + 509) / 2 = 484. The tests
// compare both constants with the real buttons, so a moved button shows up there and not just as a
// click that misses.
constexpr Point CloseCentre{512, 484};

class DemoSceneTest : public testing::Test {
 protected:
  // The members are built before SetUp runs, so the renderer is in place when the game starts; the
  // data has to be written and mounted by then too.
  void SetUp() override {
    WriteDemoData(Folders.Data.Path());
    Folders.Mount();
    Game.StartGame();
  }
  void TearDown() override { Game.ShutdownGame(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Clearing before each frame leaves only the last frame's draws in the log, however many
      // frames are run.
      Renderer.ClearLog();
      Game.UpdateFrame();
      Game.RenderFrame();
    }
  }

  // The textures of the last frame's draws, in order, each run of one texture once.
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const RecordingRenderer::Draw& draw : Renderer.Draws) {
      // Only neighbours are merged: draws of a, a, b, a give a, b, a. The list therefore shows the
      // layering, and a texture can appear in it again.
      if (names.empty() || names.back() != draw.TextureName) names.push_back(draw.TextureName);
    }
    return names;
  }

  // Counts single draws, which DrawnTextures hides by merging runs.
  int DrawsOf(const std::string& texture) const {
    return static_cast<int>(std::count_if(Renderer.Draws.begin(), Renderer.Draws.end(),
                                           [&texture](const auto& draw) { return draw.TextureName == texture; }));
  }

  MountedFolders Folders;
  // Members are initialised in the order of declaration, so this must stay above Game for the
  // renderer to be installed before the game is constructed.
  RecordingRenderer& Renderer = InstallRecordingRenderer(1024, 768);
  DemoGame Game;
};

}  // namespace

TEST_F(DemoSceneTest, MenuShowsItsButtonAndATrailOfParticles) {
  Frames(10);
  EXPECT_EQ(&Game.Menu, CurrentScene);
  EXPECT_EQ(SceneShown, Game.Menu.State);
  ASSERT_NE(nullptr, Game.Menu.PlayButton);
  EXPECT_EQ(PlayCentre.x, Game.Menu.PlayButton->CenterX);
  EXPECT_EQ(PlayCentre.y, Game.Menu.PlayButton->CenterY);
  std::vector<std::string> drawn = DrawnTextures();
  // Guards the three indexed reads below.
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ("demo_background.png", drawn[0]);
  EXPECT_EQ("particle atlas", drawn[1]) << "the trail on layer 2";
  EXPECT_EQ("button_play.png", drawn[2]);
  EXPECT_GT(DrawsOf("particle atlas"), 3);
}

TEST_F(DemoSceneTest, ClickOpensTheDialogOverTheMenuAndCloseReturnsToIt) {
  Frames(2);
  ClickAt(Game, 20, 20);
  EXPECT_EQ(0, Game.Menu.Clicks) << "beside the button";
  ClickAt(Game, PlayCentre.x, PlayCentre.y);
  EXPECT_EQ(1, Game.Menu.Clicks);
  // The click has already been counted, but the dialog becomes the current scene only after
  // further frames.
  Frames(3);
  ASSERT_EQ(&Game.Dialog, CurrentScene) << "on the third frame";
  EXPECT_EQ(&Game.Menu, Game.Dialog.UnderlyingScene);
  ASSERT_NE(nullptr, Game.Menu.PlayButton) << "the menu is only deactivated";
  EXPECT_TRUE(Game.Menu.PlayButton->Frozen);
  ASSERT_NE(nullptr, Game.Dialog.CloseButton);
  EXPECT_EQ(CloseCentre.x, Game.Dialog.CloseButton->CenterX);
  EXPECT_EQ(CloseCentre.y, Game.Dialog.CloseButton->CenterY);

  // One more frame, so that the log holds a complete picture with the dialog open.
  Frames(1);
  std::vector<std::string> drawn = DrawnTextures();
  std::vector<std::string> expected = {"demo_background.png", "dialog_frame.png", "button_play.png", "particle atlas",
                                       "button_close.png"};
  // More than 5 + 1 runs means at least seven, so drawn[5], the text, and drawn.back(), the
  // sparks, are different entries.
  ASSERT_GT(drawn.size(), expected.size() + 1);
  EXPECT_EQ(expected, std::vector<std::string>(drawn.begin(), drawn.begin() + 5))
      << "menu, dialog, frozen button, trail, dialog button";
  EXPECT_NE("particle atlas", drawn[5]) << "then the rising text";
  EXPECT_EQ("particle atlas", drawn.back()) << "and the sparks on top";

  // The play button is still in the registry at this spot, so only its being frozen keeps the
  // count at 1.
  ClickAt(Game, PlayCentre.x, PlayCentre.y);
  EXPECT_EQ(1, Game.Menu.Clicks) << "the covered button takes no click";
  ClickAt(Game, CloseCentre.x, CloseCentre.y);
  Frames(3);
  EXPECT_EQ(&Game.Menu, CurrentScene);
  EXPECT_EQ(SceneShown, Game.Menu.State);
  EXPECT_EQ(nullptr, Game.Dialog.CloseButton);
  EXPECT_FALSE(Game.Menu.PlayButton->Frozen);
  EXPECT_EQ(1u, GUIRegistryInstance.Elements.size()) << "the dialog's button is gone";

  ClickAt(Game, PlayCentre.x, PlayCentre.y);
  EXPECT_EQ(2, Game.Menu.Clicks) << "the menu answers again";
}

TEST_F(DemoSceneTest, SparksOfAClickFlyOnTheTopLayer) {
  Frames(1);
  ClickAt(Game, PlayCentre.x, PlayCentre.y);
  // The burst and the text are looked up one frame after the click.
  Frames(1);
  ParticleEmitter* sparks = FXHostInstance->Particles->FindEmitter(DemoMenuScene::SparkEmitter);
  ASSERT_NE(nullptr, sparks);
  EXPECT_EQ(5, sparks->Layer);
  EXPECT_TRUE(sparks->IsRunning());
  EXPECT_EQ(24u, sparks->Particles().size());
  const auto& effects = FXHostInstance->ActiveFX;
  auto text = std::find_if(effects.begin(), effects.end(),
                           [](const auto& effect) { return dynamic_cast<TextFX*>(effect.get()) != nullptr; });
  ASSERT_NE(effects.end(), text) << "a text rises from the button";
  EXPECT_EQ(5, (*text)->Layer);
  EXPECT_EQ(u"+1", dynamic_cast<TextFX&>(**text).Text);
  // The emitter stays and merely turns idle, so its pointer is used again. The text effect leaves
  // ActiveFX, so the old iterator must not be reused and the search starts afresh.
  Frames(63);
  EXPECT_TRUE(sparks->IsIdle()) << "the burst has died after a second";
  EXPECT_EQ(effects.end(), std::find_if(effects.begin(), effects.end(), [](const auto& effect) {
              return dynamic_cast<TextFX*>(effect.get()) != nullptr;
            })) << "and the text is gone";
}
