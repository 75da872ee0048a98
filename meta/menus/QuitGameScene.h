#pragma once

#include "meta/menus/MenuScene.h"

class ButtonWithText;

// The dialog over the map that asks whether to quit; yes ends the program. One instance,
// QuitGameSceneInstance.
class QuitGameScene : public MenuScene {
 public:
  QuitGameScene();

  // Shows at once, without appearing.
  void Resume() override;
  void Deactivate() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  ButtonWithText* YesButton = nullptr;
  ButtonWithText* NoButton = nullptr;

 private:
  void AddButtons();
};
