#include "engine/gui/ScreenMode.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/gui/JournalScene.h"

TEST(ScreenModeTest, FullScreenReloadsForTheNewSizeAndSizesTheCursor) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  RecordingRenderer& renderer = InstallRecordingRenderer(1024, 768);
  std::vector<std::string> journal;
  JournalScene scene("scene", journal);
  scene.SwitchTo();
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
  renderer.Width = 640;
  ApplyScreenMode(true);
  EXPECT_EQ(1024, Graphics.ScreenWidth);
  ReloadForDisplayChange();
  EXPECT_EQ(640, Graphics.ScreenWidth) << "no scene current, the rest still reloads";
}
