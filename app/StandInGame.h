#pragma once

#include "engine/platform/GameFunctions.h"

// The game side until the game's own start-up and frame functions are in: no scene is ever
// current, so the loop only runs the main-thread queue and swaps the buffers.
class StandInGame : public GameFunctions {
 public:
  void StartGame() override {}
  void UpdateFrame() override {}
  void RenderFrame() override {}
  void ShutdownGame() override {}
  SceneInput* CurrentScene() override { return nullptr; }
  void ClearCustomCursorSetting() override {}
};
