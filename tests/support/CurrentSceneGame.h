#pragma once

#include "engine/EngineServices.h"
#include "engine/gui/BaseScene.h"
#include "engine/platform/GameFunctions.h"
#include "engine/platform/RunGame.h"
#include "tests/support/WindowEvents.h"

// The game side the window procedure asks for the scene to feed: the engine's current scene. The
// rest of a game's life is the test's own.
class CurrentSceneGame : public GameFunctions {
 public:
  void StartGame() override {}
  void UpdateFrame() override {}
  void RenderFrame() override {}
  void ShutdownGame() override {}
  SceneInput* CurrentScene() override { return ::CurrentScene; }
  void ClearCustomCursorSetting() override {}
};

// A press and a release at the point, through the window procedure, as a player's click comes.
inline void ClickThroughWindow(float x, float y) {
  CurrentSceneGame game;
  WindowProc(EventOf(WindowEvent::Kind::LeftDown, x, y), game);
  WindowProc(EventOf(WindowEvent::Kind::LeftUp, x, y), game);
}
