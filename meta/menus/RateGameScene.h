#pragma once

#include "meta/menus/MenuScene.h"

class Button;

// The rate-the-game dialog with "rate" and "later", keeping the setting RateCount: the levels
// played since it was shown, -1 once the player chose to rate. Nothing in the game opens it. One
// instance, RateGameSceneInstance.
class RateGameScene : public MenuScene {
 public:
  RateGameScene();

  void Resume() override;
  void Deactivate() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  Button* RateButton = nullptr;
  Button* LaterButton = nullptr;

 private:
  void DrawTexts();
};
