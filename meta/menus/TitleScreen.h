#pragma once

#include <vector>

#include "engine/gui/BaseScene.h"
#include "meta/menus/PicturesAhead.h"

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
// (through its opening comic when it has one) or to the map. It takes no input. No frame of it
// decodes many pictures: those of the loading screen are decoded a few a frame while a splash
// image shows, and those the next scene opens with before the hand-over. The one instance is
// TitleScreenInstance (MetaServices.h).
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
  // Also moves the loading bar's controls to the bottom centre of the screen. The controls'
  // pictures are never loaded here: the splash time or their first draw does.
  void LoadLayout(bool skipTextures) override;
  void UnloadTextures() override;

  // Counts the shown splash image's time down and, when it is over, steps to the next image. The
  // images are "splash1.jpg", "splash2.jpg" and so on; the first number without one ends them. An
  // image not uploaded yet is decoded, and shown from the next frame, which uploads it.
  void AdvanceSplash();
  // The image of SplashIndex, or null when there is none.
  Texture* SplashTexture() const;
  static Texture* SplashTextureOf(int index);
  static Texture* TitleBackgroundTexture();
  void DrawSplash();
  void DrawLoading();
  // What DrawLoading binds: the background, the logo and the loading bar's pictures.
  std::vector<Texture*> LoadingScreenPictures();

  // The number of the last splash image tried (the first shown is 1).
  int SplashIndex = 0;
  // Milliseconds the shown splash image stays; above 0 while one is shown, NoSplash otherwise.
  float SplashTimeLeft = NoSplash;
  // The image of SplashIndex was decoded in this frame and waits for the next, which uploads it.
  bool SplashWaitsForUpload = false;

 private:
  // While a splash image shows: its upload when it waits for one, else its time and a share of
  // the pictures to come.
  void UpdateSplash();
  // The loading screen's pictures, chosen in the first frame that shows a splash image, when the
  // player's language is known.
  void DecodeLoadingScreenPictures();
  // Once loading is done: prepares the hand-over, decodes the next scene's pictures over the
  // frames that follow, then hands over.
  void HandOverWhenReady();
  // Loads the first level on a first launch, chooses where to go and which pictures to decode
  // first; false when start-up failed.
  bool PrepareHandOver();
  // What the target binds as it opens and first draws; none for the level.
  static std::vector<Texture*> OpeningPictures(TitleHandOverTarget target);
  void HandOver();
  bool LoadFirstLevel();
  void MoveLoadingBarToBottom();
  void DrawLogo();
  // The logo in the chosen language when there is one; null without a logo control.
  Texture* LogoTexture();
  void DrawLoadingBar();
  PicturesAhead Ahead;
  bool LoadingScreenPicturesChosen = false;
  bool HandOverPrepared = false;
  bool HandedOver = false;
  bool IntoFirstLevel = false;
  std::vector<TitleHandOverTarget> Targets;
};
