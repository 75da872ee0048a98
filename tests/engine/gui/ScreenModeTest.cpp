/*
 * Checks how applying a screen mode carries a new size from the window to the drawing layer and on
 * to the current scene. A recording renderer and a headless platform take the place of a real
 * display. The tests work through globals, MainWindow, Graphics and the current scene, and the
 * scene's journal shows how often it was reloaded.
 */
#include "engine/gui/ScreenMode.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/gui/JournalScene.h"
#include "tests/support/RecordingGame.h"

TEST(ScreenModeTest, FullScreenReloadsForTheNewSizeAndSizesTheCursor) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  RecordingRenderer& renderer = InstallRecordingRenderer(1024, 768);
  std::vector<std::string> journal;
  JournalScene scene("scene", journal);
  scene.SwitchTo();
  // Drops whatever the switch itself wrote, so that the journal compared below holds reloads
  // alone.
  journal.clear();

  renderer.Width = 2560;
  renderer.Height = 1600;
  ApplyScreenMode(true);
  EXPECT_TRUE(window.Fullscreen);
  EXPECT_EQ(2560, Graphics.ScreenWidth);
  EXPECT_EQ(1600, Graphics.ScreenHeight);
  EXPECT_EQ(156, TileSize) << "a larger screen, larger tiles";
  EXPECT_EQ(96, window.CursorSize) << "and a larger cursor";
  EXPECT_EQ((std::vector<std::string>{"scene reload"}), journal);
}

TEST(ScreenModeTest, WithoutAWindowNothingHappens) {
  RecordingRenderer& renderer = InstallRecordingRenderer(1024, 768);
  Graphics.UpdateScreenSize();
  // Changed after the drawing layer took its size: without a window ApplyScreenMode must leave the
  // 1024 standing, and the direct reload below then picks up the 640.
  renderer.Width = 640;
  ApplyScreenMode(true);
  EXPECT_EQ(1024, Graphics.ScreenWidth);
  ReloadForDisplayChange();
  EXPECT_EQ(640, Graphics.ScreenWidth) << "no scene current, the rest still reloads";
}

TEST(ScreenModeTest, TheFrameFollowsTheWindowWhenTheSwitchDoesNotTakeAndOnEverySizeChange) {
  HeadlessPlatform platform;
  platform.ScreenWidth = 1280;
  platform.ScreenHeight = 1024;
  platform.Modes = {{32, 1280, 1024}};
  platform.FullscreenTakes = false;
  Window window(platform);
  MainWindow = &window;
  RecordingRenderer& renderer = InstallRecordingRenderer(1280, 1024);
  // The renderer's size now follows the window, so a full screen that does not take shows as 1280
  // * 0.8 = 1024 wide instead of 1280.
  renderer.SizedByWindow = true;
  std::vector<std::string> journal;
  JournalScene scene("scene", journal);
  scene.SwitchTo();
  journal.clear();

  ApplyScreenMode(true);
  EXPECT_EQ(1024, Graphics.ScreenWidth) << "the window stayed at 80 % of the screen";
  EXPECT_EQ(768, Graphics.ScreenHeight);

  RecordingGame game;
  WindowEvent resize;
  platform.ScriptResize(1280, 720);
  ASSERT_TRUE(platform.PollEvent(resize));
  WindowProc(resize, game);
  EXPECT_EQ(1280, Graphics.ScreenWidth);
  EXPECT_EQ(720, Graphics.ScreenHeight);
  // One reload came from ApplyScreenMode and one from the resize event.
  EXPECT_EQ((std::vector<std::string>{"scene reload", "scene reload"}), journal);

  WindowProc(resize, game);
  EXPECT_EQ(2u, journal.size()) << "an unchanged size reloads nothing";
  MainWindow = nullptr;
}
