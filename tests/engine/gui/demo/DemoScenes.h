#pragma once

#include "engine/gui/BaseScene.h"

class Button;

// The effect layer of the demonstration's effects: the one drawn over every GUI element.
constexpr int DemoTopLayer = 5;

// A menu with one button: a click throws sparks from the button and opens the dialog over the
// menu. A particle trail crosses the top of the screen meanwhile.
class DemoMenuScene : public BaseScene {
 public:
  static constexpr const char* SparkEmitter = "sparkle";
  static constexpr const char* TrailEmitter = "trail";

  explicit DemoMenuScene(BaseScene& dialog);

  void Resume() override;
  void Deactivate() override;
  void DrawBackground() override;
  void OnTouchUp(float x, float y) override;
  void CreateControls() override;

  Button* PlayButton = nullptr;
  int Clicks = 0;

 private:
  BaseScene& Dialog;
};

// A dialog centred on its frame, with a close button that returns to the scene beneath.
class DemoDialogScene : public BaseScene {
 public:
  DemoDialogScene();

  void Resume() override { ResumeDialog(); }
  void Deactivate() override;
  void DrawBackground() override;
  void OnTouchUp(float x, float y) override;
  void LoadLayout(bool skipTextures) override { LoadCenteredLayout(skipTextures); }
  void CreateControls() override;

  Button* CloseButton = nullptr;
};
