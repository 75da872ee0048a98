#pragma once

#include "meta/menus/MenuScene.h"

class Button;
class CreditsControl;
struct CreditsLine;

// The credits: the lines of "credits.txt" in a clipped area that scrolls up by itself a second
// after the scene shows and can be dragged, a header and the version. Opened from the settings;
// goes back to the map. One instance, CreditsSceneInstance.
class CreditsScene : public MenuScene {
 public:
  // Pauses of the auto-scroll (ms) and its speed, in tiles a second.
  static constexpr float AutoScrollPauseMs = 1000;
  static constexpr float AutoScrollTilesPerSecond = 0.8f;

  CreditsScene();

  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchDown(float x, float y) override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  Button* CloseButton = nullptr;
  CreditsControl* Credits = nullptr;
  bool AutoScroll = true;
  float AutoScrollDelay = 0;

 private:
  void DrawHeader();
  void DrawLines();
  void DrawLine(const CreditsLine& line, const Rect& clip);
  void DrawVersion();
};
