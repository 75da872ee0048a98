#include "meta/menus/TitleScreen.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TileSize.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/state/GameTextures.h"
#include "game/state/SoundCues.h"
#include "game/state/StartupFailure.h"
#include "game/state/StartupLoader.h"

namespace {

constexpr const char* LogoControl = "game_logo";
constexpr const char* MountControl = "loading_mount";
constexpr const char* FillControl = "loading";
constexpr const char* KnobStartControl = "loading_edge1";
constexpr const char* KnobEndControl = "loading_edge2";
// Every control of the loading bar has this in its name.
constexpr const char* LoadingBarMark = "loading";
constexpr const char* BackgroundTexture = "back0.jpg";
constexpr const char* SplashStem = "splash";
constexpr const char* SplashExtension = ".jpg";
constexpr float ProgressPerStep = 1.0f / StartupStepCount;
constexpr LevelId FirstLevel{1, 0};
// The comic condition of the comic shown before a level.
constexpr int BeforeLevel = 0;

Point Between(const Point& from, const Point& to, float share) {
  return {from.x * (1 - share) + to.x * share, from.y * (1 - share) + to.y * share};
}

void DrawFill(const GUIControl& fill, float revealedToX) {
  Rect rect = fill.GetRect();
  float width = rect.Width();
  // A fill without width has nothing to reveal, and its share would divide by zero.
  if (width <= 0) return;
  float revealed = revealedToX - rect.left;
  Graphics.BindTexture(fill.Texture);
  // Revealed, not stretched: the texture is cut where the quad ends.
  Graphics.DrawQuadCentered({rect.left + revealed / 2, rect.Center().y}, {revealed, rect.Height()},
                            {0, 0, revealed / width, 1}, Color::White);
}

// Each answers false while its scene is not in the game.
bool OpenTarget(TitleHandOverTarget target) {
  switch (target) {
    case TitleHandOverTarget::BeginComic:
      return GameHandOvers->OpenComicsScene(BeforeLevel);
    case TitleHandOverTarget::Level:
      return GameHandOvers->OpenLevelScene();
    case TitleHandOverTarget::Map:
      return GameHandOvers->OpenMapScene();
  }
  return false;
}

}  // namespace

TitleScreen::TitleScreen() { LayoutNames.push_back(LayoutName); }

void TitleScreen::Resume() { ResumeDialog(); }

void TitleScreen::Deactivate() { ControlsCreated = false; }

void TitleScreen::Update() {
  BaseScene::Update();
  if (StartupStep >= StartupStepCount) {
    HandOverWhenReady();
    return;
  }
  // No loading step runs while a splash image is on screen.
  if (SplashTimeLeft > 0) {
    UpdateSplash();
  } else {
    LoadNextStartupStep();
  }
  if (SplashTimeLeft <= 0 && StartupSplashReady) AdvanceSplash();
  // Asking again while it plays changes nothing.
  if (StartupMusicReady) PlayMusicCue(MusicMenuCue);
}

void TitleScreen::Draw() {
  if (SplashTimeLeft > 0) {
    if (!SplashWaitsForUpload) DrawSplash();
  } else {
    DrawLoading();
  }
}

void TitleScreen::LoadLayout(bool) {
  // Decoding the logo and the bar as the title opens would add to the first frame, which decodes
  // the first splash image.
  BaseScene::LoadLayout(true);
  MoveLoadingBarToBottom();
}

void TitleScreen::Close(bool returning) {
  BaseScene::Close(returning);
  // The title shows once, at start-up: nothing of it is seen again.
  UnloadTextures();
}

void TitleScreen::UnloadTextures() {
  BaseScene::UnloadTextures();
  TextureManagerInstance.DeleteTextureIfUploaded(TitleBackgroundTexture());
  TextureManagerInstance.DeleteTextureIfUploaded(LogoTexture());
  TextureManagerInstance.DeleteTextureIfUploaded(SplashTexture());
}

void TitleScreen::AdvanceSplash() {
  // The sequence ended at a number without an image; going on would show a later one after a gap.
  if (SplashTimeLeft < 0 && SplashIndex > 0) return;
  SplashTimeLeft = std::max(0.0f, SplashTimeLeft - FrameDeltaMs);
  if (SplashTimeLeft != 0) return;
  // An image whose time is over is not shown again.
  TextureManagerInstance.DeleteTextureIfUploaded(SplashTexture());
  ++SplashIndex;
  Texture* splash = SplashTexture();
  SplashTimeLeft = splash ? SplashShowMs : NoSplash;
  if (!splash) return;
  // The next image is uploaded while this one shows, so that nothing shows between them.
  Ahead.Add(SplashTextureOf(SplashIndex + 1));
  if (splash->BoundRendererId() != Texture::NotUploaded) return;
  // The first image comes in the frame of loading steps 0 and 1: decoding and uploading it there
  // as well would hold that frame too long. This frame decodes it and shows nothing; the next
  // uploads it and shows it.
  TextureManagerInstance.DecodeAhead(splash);
  SplashWaitsForUpload = true;
}

Texture* TitleScreen::SplashTexture() const { return SplashTextureOf(SplashIndex); }

Texture* TitleScreen::SplashTextureOf(int index) {
  if (index <= 0) return nullptr;
  return TextureManagerInstance.FindTextureVariant(SplashStem + std::to_string(index) + SplashExtension,
                                                   ScreenPictureSuffix());
}

void TitleScreen::UpdateSplash() {
  if (SplashWaitsForUpload) {
    // Its time starts with the frame that shows it.
    SplashWaitsForUpload = false;
    TextureManagerInstance.LoadTexture(SplashTexture());
    return;
  }
  AdvanceSplash();
  DecodeLoadingScreenPictures();
}

Texture* TitleScreen::TitleBackgroundTexture() {
  return TextureManagerInstance.FindTextureVariant(BackgroundTexture, ScreenPictureSuffix());
}

void TitleScreen::DrawSplash() {
  Graphics.BindTexture(SplashTexture());
  Graphics.DrawFullScreen();
}

void TitleScreen::DrawLoading() {
  if (Controls.empty()) return;
  Graphics.BindTexture(TitleBackgroundTexture());
  Graphics.DrawFullScreen();
  DrawLogo();
  if (const GUIControl* mount = FindControl(MountControl)) mount->Draw();
  DrawLoadingBar();
}

std::vector<Texture*> TitleScreen::LoadingScreenPictures() {
  std::vector<Texture*> pictures{TitleBackgroundTexture(), LogoTexture()};
  for (const char* name : {MountControl, FillControl, KnobStartControl}) {
    if (const GUIControl* control = FindControl(name)) pictures.push_back(control->Texture);
  }
  return pictures;
}

void TitleScreen::DecodeLoadingScreenPictures() {
  if (!LoadingScreenPicturesChosen) {
    LoadingScreenPicturesChosen = true;
    Ahead.Add(LoadingScreenPictures());
  }
  Ahead.WorkOneFrame();
}

Texture* TitleScreen::LogoTexture() {
  const GUIControl* logo = FindControl(LogoControl);
  if (!logo || !logo->Texture) return nullptr;
  const std::string& name = logo->Texture->Name;
  Texture* texture =
      TextureManagerInstance.FindTextureVariant(FileSystemInstance.LocalizedFileName(name), DefaultSizeSuffix());
  return texture ? texture : TextureManagerInstance.FindTextureVariant(name, DefaultSizeSuffix());
}

void TitleScreen::DrawLogo() {
  const GUIControl* logo = FindControl(LogoControl);
  if (!logo) return;
  Rect rect = logo->GetRect();
  Graphics.BindTexture(LogoTexture());
  Graphics.DrawQuadCentered({Graphics.ScreenWidth / 2, rect.Center().y}, {rect.Width(), rect.Height()}, WholeImage,
                            Color::White);
}

void TitleScreen::DrawLoadingBar() {
  const GUIControl* knobStart = FindControl(KnobStartControl);
  const GUIControl* knobEnd = FindControl(KnobEndControl);
  if (!knobStart || !knobEnd) return;
  float progress = std::min(1.0f, StartupStep * ProgressPerStep);
  Point knob = Between(knobStart->GetCenter(), knobEnd->GetCenter(), progress);
  if (const GUIControl* fill = FindControl(FillControl)) DrawFill(*fill, knob.x);
  Graphics.BindTexture(knobStart->Texture);
  Graphics.DrawQuadCentered(knob, knobStart->GetSize(), WholeImage, Color::White);
}

void TitleScreen::MoveLoadingBarToBottom() {
  const GUIControl* mount = FindControl(MountControl);
  if (!mount) return;
  Rect rect = mount->GetRect();
  Point centre = rect.Center();
  // The mount's bottom on the screen's bottom, centred across; the logo keeps its place.
  float dx = Graphics.ScreenWidth / 2 - centre.x;
  float dy = Graphics.ScreenHeight - rect.Height() / 2 - centre.y;
  for (GUIControl& control : Controls) {
    if (control.Name.find(LoadingBarMark) == std::string::npos) continue;
    control.Rect = {control.Rect.left + dx, control.Rect.top + dy, control.Rect.right + dx, control.Rect.bottom + dy};
  }
}

void TitleScreen::HandOverWhenReady() {
  if (HandedOver) return;
  if (!HandOverPrepared) {
    HandOverPrepared = true;
    if (!PrepareHandOver()) {
      HandedOver = true;
      return;
    }
  }
  Ahead.WorkOneFrame();
  if (Ahead.Done()) HandOver();
}

bool TitleScreen::PrepareHandOver() {
  // A switch asked for during loading (the autotests) stands, and no level is loaded for it.
  bool switchPending = PendingScene != nullptr;
  IntoFirstLevel = Settings.FirstLaunch && !switchPending;
  if (IntoFirstLevel && !LoadFirstLevel()) return false;
  bool beginComic = IntoFirstLevel && GameStartup->FindComicTrigger(LevelFileName(CurrentLevelId), BeforeLevel);
  Targets = TitleHandOverTargets(switchPending, Settings.FirstLaunch, beginComic);
  // What the loading screen did not get to is bound as it draws.
  Ahead.Clear();
  if (IntoFirstLevel) Ahead.Add(LevelAtlasImages());
  if (!Targets.empty()) Ahead.Add(OpeningPictures(Targets.front()));
  return true;
}

std::vector<Texture*> TitleScreen::OpeningPictures(TitleHandOverTarget target) {
  switch (target) {
    case TitleHandOverTarget::BeginComic:
      return GameStartup->BeginComicPictures(LevelFileName(CurrentLevelId));
    case TitleHandOverTarget::Map:
      return GameStartup->MapPictures();
    case TitleHandOverTarget::Level:
      break;
  }
  // The level loads its own as it starts.
  return {};
}

void TitleScreen::HandOver() {
  HandedOver = true;
  if (IntoFirstLevel) {
    UnloadLevelTextures();
    LoadLevelTextures(CurrentLevelId.Id);
  }
  // The start-up's pictures came close together and shared one decode buffer; the scenes'
  // pictures after it come far apart, and holding the largest one's memory would only cost.
  TextureManagerInstance.ReleaseDecodeBuffer();
  for (TitleHandOverTarget target : Targets) {
    if (OpenTarget(target)) return;
  }
}

bool TitleScreen::LoadFirstLevel() {
  CurrentLevelId = FirstLevel;
  std::string fileName = LevelFileName(CurrentLevelId);
  if (!CurrentLevel.LoadLevel(fileName)) {
    FailStartup(fileName, "missing or not a level");
    return false;
  }
  return true;
}

std::vector<TitleHandOverTarget> TitleHandOverTargets(bool switchPending, bool firstLaunch, bool beginComic) {
  using enum TitleHandOverTarget;
  if (switchPending) return {};
  if (!firstLaunch) return {Map};
  if (beginComic) return {BeginComic, Level, Map};
  return {Level, Map};
}
