#pragma once

#include "engine/gui/BaseScene.h"

class Texture;

// The first scene: it runs the start-up loading one step per update, shows the splash images once
// the fonts are in, starts the menu music once the sounds are, draws the background, the logo and
// the loading bar, and when loading is done hands over to the first level on the very first launch
// (through its opening comic when it has one) or to the map. It takes no input. The one instance
// is TitleScreenInstance (MetaServices.h).
class TitleScreen : public BaseScene {
 public:
  static constexpr const char* LayoutName = "titlescreen";
  static constexpr float SplashShowMs = 1500;
  static constexpr float NoSplash = -1;

  TitleScreen();

  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  // Also moves the loading bar's controls to the bottom centre of the screen.
  void LoadLayout(bool skipTextures) override;
  void UnloadTextures() override;

  // Counts the shown splash image's time down and, when it is over, steps to the next image. The
  // images are "splash1.jpg", "splash2.jpg" and so on; the first number without one ends them.
  void AdvanceSplash();
  // The image of SplashIndex, or null when there is none.
  Texture* SplashTexture() const;
  static Texture* TitleBackgroundTexture();
  void DrawSplash();
  void DrawLoading();

  // The number of the last splash image tried (the first shown is 1).
  int SplashIndex = 0;
  // Milliseconds the shown splash image stays; above 0 while one is shown, NoSplash otherwise.
  float SplashTimeLeft = NoSplash;

 private:
  void HandOver();
  void HandOverToFirstLevel();
  void MoveLoadingBarToBottom();
  void DrawLogo();
  void DrawLoadingBar();
  bool HandedOver = false;
};
