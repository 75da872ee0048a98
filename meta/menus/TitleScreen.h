#pragma once

#include <vector>

#include "engine/gui/BaseScene.h"

class Texture;

// The scenes the title may hand over to when loading is done.
enum class TitleHandOverTarget { BeginComic, Level, Map };

// The scenes to try, in order; the first that is in the game takes over. None while another switch
// is pending (the autotests asked for during loading). The very first launch goes into level 1,
// through its begin comic when it has one, and to the map while the in-level scene is not there;
// any later launch opens the map.
std::vector<TitleHandOverTarget> TitleHandOverTargets(bool switchPending, bool firstLaunch, bool beginComic);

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
  // Also lets every picture of the title go.
  void Close(bool returning) override;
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
  bool LoadFirstLevel();
  void MoveLoadingBarToBottom();
  void DrawLogo();
  // The logo in the chosen language when there is one; null without a logo control.
  Texture* LogoTexture();
  void DrawLoadingBar();
  bool HandedOver = false;
};
