#pragma once

#include "game/play/GameDialogScene.h"

class Button;

// The offer made when a level's moves or time ran out before its goal: more moves or time for
// gold, or giving up, which lets the level fail. Opened over the level (GameSceneInstance); the
// one instance is ContinueGameSceneInstance (GameServices.h).
class ContinueGameScene : public GameDialogScene {
 public:
  static constexpr const char* LayoutName = "continue";

  ContinueGameScene();

  void Open() override;
  void Deactivate() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  // Giving up, also the back request.
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // The level goes on to fail, and analytics hears how near its goal it came.
  bool GiveUp();

  Button* CloseButton = nullptr;
  Button* PlayButton = nullptr;

 private:
  void DrawHeaders();
  void DrawPrice();
};
