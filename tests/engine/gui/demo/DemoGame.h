#pragma once

#include <functional>
#include <string>

#include "engine/platform/GameFunctions.h"
#include "tests/engine/gui/demo/DemoScenes.h"

// The demonstration's frame update and frame draw, in the order the game's own follow, at a
// fixed 16 ms a frame. A script step may run at the start of each frame update.
class DemoGame : public GameFunctions {
 public:
  static constexpr float FrameMs = 16;

  DemoGame();

  // Everything but the renderer, which the caller installs in the drawing layer first: the
  // drawing layer started, the textures registered, the particles loaded, the menu shown.
  void StartGame() override;
  void UpdateFrame() override;
  void RenderFrame() override;
  void ShutdownGame() override;
  SceneInput* CurrentScene() override;
  void ClearCustomCursorSetting() override {}

  // Runs with the number of the frame update about to run, counted from 1.
  std::function<void(int frame)> Script;
  // Runs after each frame draw, before the buffers are swapped.
  std::function<void(int frame)> AfterDraw;
  int Frame = 0;

  DemoDialogScene Dialog;
  DemoMenuScene Menu;
};

// Writes the demonstration's layout files, textures and particle effects into a data folder.
void WriteDemoData(const std::string& dataFolder);
