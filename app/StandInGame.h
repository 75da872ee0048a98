#pragma once

#include "engine/platform/GameFunctions.h"
#include "engine/platform/SceneInput.h"

// The game side until the game's own start-up, scenes and frame functions are in: it starts the
// renderer on the window, keeps one blank scene current and clears the window every frame.
class StandInGame : public GameFunctions {
 public:
  void StartGame() override;
  void UpdateFrame() override {}
  void RenderFrame() override;
  void ShutdownGame() override;
  SceneInput* CurrentScene() override { return &Blank; }
  void ClearCustomCursorSetting() override {}

 private:
  // Takes every input and does nothing with it.
  class BlankScene : public SceneInput {
   public:
    void OnTouchDown(float, float) override {}
    void OnTouchMove(float, float) override {}
    void OnTouchUp(float, float) override {}
    void OnTouchCancel() override {}
    void OnPause() override {}
  };
  BlankScene Blank;
};
