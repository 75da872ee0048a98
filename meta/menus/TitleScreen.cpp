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
    HandOver();
    return;
  }
  // No loading step runs while a splash image is on screen.
  if (SplashTimeLeft > 0) {
    AdvanceSplash();
  } else {
    LoadNextStartupStep();
  }
  if (SplashTimeLeft <= 0 && StartupSplashReady) AdvanceSplash();
  // Asking again while it plays changes nothing.
  if (StartupMusicReady) PlayMusicCue(MusicMenuCue);
}

void TitleScreen::Draw() {
  if (SplashTimeLeft > 0) {
    DrawSplash();
  } else {
    DrawLoading();
  }
}

void TitleScreen::LoadLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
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
  SplashTimeLeft = SplashTexture() ? SplashShowMs : NoSplash;
}

Texture* TitleScreen::SplashTexture() const {
  if (SplashIndex <= 0) return nullptr;
  return TextureManagerInstance.FindTextureVariant(SplashStem + std::to_string(SplashIndex) + SplashExtension,
                                                   ScreenPictureSuffix());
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

void TitleScreen::HandOver() {
  if (HandedOver) return;
  HandedOver = true;
  // A switch asked for during loading (the autotests) stands, and no level is loaded for it.
  bool switchPending = PendingScene != nullptr;
  bool intoFirstLevel = Settings.FirstLaunch && !switchPending;
  if (intoFirstLevel && !LoadFirstLevel()) return;
  bool beginComic = intoFirstLevel && GameStartup->FindComicTrigger(LevelFileName(CurrentLevelId), BeforeLevel);
  for (TitleHandOverTarget target : TitleHandOverTargets(switchPending, Settings.FirstLaunch, beginComic)) {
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
  UnloadLevelTextures();
  LoadLevelTextures(CurrentLevelId.Id);
  return true;
}

std::vector<TitleHandOverTarget> TitleHandOverTargets(bool switchPending, bool firstLaunch, bool beginComic) {
  using enum TitleHandOverTarget;
  if (switchPending) return {};
  if (!firstLaunch) return {Map};
  if (beginComic) return {BeginComic, Level, Map};
  return {Level, Map};
}
