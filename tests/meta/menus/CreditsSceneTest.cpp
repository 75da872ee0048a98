/*
 * Runs the credits scene with the game's own credits, opened through the hand-over as a menu
 * would, and checks its fit, timed scroll, drawing and return. SetUp leaves the scene current and
 * settled. ResumeAndUpdate then starts the wait afresh and steps the scene alone in frames of 16
 * ms, so every expected offset can be worked out from the number of updates.
 */
#include "meta/menus/CreditsScene.h"

#include <gtest/gtest.h>

#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "meta/menus/CreditsControl.h"
#include "tests/meta/MenuSceneFixture.h"

namespace {

class CreditsSceneTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    // These checks are fatal, so a test body that goes through Scene.Credits does not run without
    // it.
    ASSERT_TRUE(GameHandOvers->OpenCredits());
    Settle();
    ASSERT_EQ(CurrentScene, &Scene);
    ASSERT_NE(Scene.Credits, nullptr);
  }

  // Resumes the scene and runs that many updates of 16 ms.
  void ResumeAndUpdate(int updates) {
    Scene.Resume();
    UpdateScene(updates);
  }
  void UpdateScene(int updates) {
    for (int i = 0; i < updates; ++i) {
      // The scene is updated without the rest of the frame, so the frame's time is set here.
      FrameDeltaMs = FrameMs;
      Scene.Update();
    }
  }
  // In tiles the expected distances hold whatever tile size the screen has led to.
  float ScrolledTiles() const { return Scene.Credits->ScrollOffset / TileSize; }

  CreditsScene& Scene = CreditsSceneInstance;
};

TEST_F(CreditsSceneTest, TheGamesCreditsStartWithTheLogoAndEveryLineFitsAcrossAtEveryScreenShape) {
  struct Shape {
    int Width;
    int Height;
  };
  for (Shape shape : {Shape{1280, 720}, Shape{1024, 768}, Shape{768, 1024}}) {
    // The order matters: the screen size is taken from the new renderer, and the reload comes last
    // so that the lines are laid out for the new tile size.
    InstallRecordingRenderer(shape.Width, shape.Height);
    Graphics.UpdateScreenSize();
    ChooseTileSize();
    Scene.Reload();
    const CreditsControl& credits = *Scene.Credits;
    ASSERT_GT(credits.Lines.size(), 40u);
    ASSERT_NE(credits.Lines[0].Picture, nullptr);
    EXPECT_EQ(credits.Lines[0].Picture->Name, "game_logo.png");
    float total = 0;
    for (const CreditsLine& line : credits.Lines) total += line.Height;
    EXPECT_GT(total, credits.Rect.Height()) << "long enough to scroll";
    FontManagerPtr->SelectFont(0);
    for (const CreditsLine& line : credits.Lines) {
      // A picture is sized from the clip's width, so only texts can run over.
      if (line.Picture) continue;
      float width = 0;
      float height = 0;
      FontManagerPtr->MeasureText(TileSize * 0.5f / 70 * line.Scale, line.Text, width, height);
      EXPECT_LE(width, credits.Rect.Width()) << shape.Width << "x" << shape.Height << ": " << WideToUtf8(line.Text);
    }
  }
}

// 62 updates make 992 ms, short of the second. The 63rd reaches 1008 ms and moves by its full
// frame, 0.8 * 0.016 = 0.0128 tiles, not just by the 8 ms past the second. Fifty more add 0.64.
TEST_F(CreditsSceneTest, ASecondAfterShowingTheCreditsRiseByEightTenthsOfATileASecond) {
  ResumeAndUpdate(62);
  EXPECT_FLOAT_EQ(ScrolledTiles(), 0) << "992 ms: still waiting";
  UpdateScene(1);
  EXPECT_NEAR(ScrolledTiles(), -0.0128f, 1e-5f) << "1008 ms: one frame of 16 ms";
  UpdateScene(50);
  EXPECT_NEAR(ScrolledTiles(), -0.6528f, 1e-4f) << "800 ms more";
}

// After 70 updates, 1120 ms, the scroll is under way. One update after the release must already
// move the lines, so the opening second's wait is not repeated.
TEST_F(CreditsSceneTest, APressStopsTheScrollAndTheReleaseRestartsItAtOnce) {
  ResumeAndUpdate(70);
  Rect clip = Scene.Credits->Rect;
  Point inside = clip.Center();
  Scene.OnTouchDown(inside.x, inside.y);
  float held = Scene.Credits->ScrollOffset;
  UpdateScene(10);
  EXPECT_FLOAT_EQ(Scene.Credits->ScrollOffset, held);
  Scene.OnTouchUp(inside.x, inside.y);
  UpdateScene(1);
  EXPECT_LT(Scene.Credits->ScrollOffset, held);
}

TEST_F(CreditsSceneTest, TheScrollEndsWhereTheLastLineReachesTheClipsBottom) {
  // 320 seconds at 0.8 tiles a second is about 255 tiles of travel, meant to outlast the list.
  ResumeAndUpdate(20000);
  float total = 0;
  for (const CreditsLine& line : Scene.Credits->Lines) total += line.Height;
  EXPECT_FLOAT_EQ(Scene.Credits->ScrollOffset, Scene.Credits->Rect.Height() - total);
  const CreditsLine& last = Scene.Credits->Lines.back();
  // The lines' places follow the offset only once the control is updated.
  Scene.Credits->Update();
  EXPECT_FLOAT_EQ(last.Y + last.Height, Scene.Credits->Rect.bottom);
}

TEST_F(CreditsSceneTest, OnlyLinesInTheClipAreDrawnAndTheLogoLeavesAsItScrollsAway) {
  GUIRegistryInstance.Update();
  Draw();
  EXPECT_LT(FirstDraw("game_logo.png"), static_cast<long>(Renderer->Draws.size()));
  for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
    if (draw.TextureName == "game_logo.png") {
      EXPECT_TRUE(draw.Scissor) << "clipped to the credits' area";
    }
  }
  ResumeAndUpdate(20000);
  GUIRegistryInstance.Update();
  Draw();
  // FirstDraw gives the number of draws for a picture that was not drawn, so equality means the
  // logo is gone. The mount below shows that the frame was still drawn.
  EXPECT_EQ(FirstDraw("game_logo.png"), static_cast<long>(Renderer->Draws.size()));
  EXPECT_LT(FirstDraw("common_mount.png"), static_cast<long>(Renderer->Draws.size()));
}

// Resume alone has to rebuild both the lines and the close button.
TEST_F(CreditsSceneTest, LeavingDropsTheLinesAndComingBackReadsThemAgain) {
  Scene.Deactivate();
  EXPECT_EQ(Scene.Credits, nullptr);
  EXPECT_TRUE(GUIRegistryInstance.Elements.empty());
  Scene.Resume();
  ASSERT_NE(Scene.Credits, nullptr);
  EXPECT_GT(Scene.Credits->Lines.size(), 40u);
  EXPECT_NE(Scene.CloseButton, nullptr);
}

}  // namespace
