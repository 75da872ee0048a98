// The road between levels in the real window on Mesa's OpenGL, with the shipped data: the title
// loads and opens the map; a click on level 1 opens the booster selection; Play starts the level,
// which is won by the script; the level end shows its stars; next returns to the map, where the
// avatar walks on to level 2. The map, the selection and the level end are kept as pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/SteppingClock.h"
#include "engine/platform/WindowEvent.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A player who has been here before (the title opens the map), in a window of its own.
constexpr const char* SavedSettings = "FullScreen=0\nFirstLaunch=0\nMoney={ 0, 200, 5, 1 }\n";
// Every read of the game's clock moves it on by one frame of this length, so the splash, the walks
// and the star timeline take the same number of frames on any machine.
constexpr std::int64_t FrameMicroseconds = 16000;
// No stage may take longer than this many frames.
constexpr int StageFrames = 1000;
// The stars of a won level are all lit after 4 s.
constexpr float StarsShownMs = 4200;

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  // Pixels brighter than the dark map and panel frames in the area.
  int PaleIn(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += At(x, y)[0] + At(x, y)[1] + At(x, y)[2] > 3 * 180;
    }
    return count;
  }
  int YellowIn(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const std::uint8_t* p = At(x, y);
        count += p[0] > 200 && p[1] > 150 && p[2] < 120;
      }
    }
    return count;
  }
  int LitIn(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += At(x, y)[0] + At(x, y)[1] + At(x, y)[2] > 60;
    }
    return count;
  }
};

// The game as RunGame drives it, with a script that runs before each frame update and may read
// the frame back after each draw.
class ScriptedGame : public GameFunctions {
 public:
  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override {
    Script();
    Game.UpdateFrame();
  }
  void RenderFrame() override {
    Game.RenderFrame();
    if (ReadBack) ReadBack();
    ReadBack = nullptr;
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  std::function<void()> Script;
  std::function<void()> ReadBack;
  GlowstoneTrekGame Game;
};

void ClickAt(GameFunctions& game, float x, float y) {
  WindowEvent event;
  event.X = x;
  event.Y = y;
  event.Type = WindowEvent::Kind::LeftDown;
  WindowProc(event, game);
  event.Type = WindowEvent::Kind::LeftUp;
  WindowProc(event, game);
}

void ClickButton(GameFunctions& game, const Button* button) {
  ASSERT_NE(nullptr, button);
  ClickAt(game, button->CenterX, button->CenterY);
}

PlatformSDL2& LastingPlatform() {
  static PlatformSDL2* platform = new PlatformSDL2;
  return *platform;
}

bool Shown(const BaseScene& scene) { return CurrentScene == &scene && scene.State == SceneShown; }

// The steps of the trip, each waiting for its scene before it acts.
class Trip {
 public:
  Trip(ScriptedGame& game, RendererGLSDL2& gl) : Game(game), GL(gl) {}

  void Next() {
    ++Frames;
    if (++StageFrameCount > StageFrames) {
      ADD_FAILURE() << "stage " << Stage << " did not end";
      QuitGame();
      return;
    }
    switch (Stage) {
      case 0: OnTheMap(); break;
      case 1: InTheSelection(); break;
      case 2: InTheLevel(); break;
      case 3: AtTheLevelEnd(); break;
      case 4: BackOnTheMap(); break;
      default: QuitGame(); break;
    }
  }

  Picture Map;
  Picture Selection;
  Picture LevelEnd;
  bool AvatarWalked = false;
  int Frames = 0;

 private:
  void Advance() {
    ++Stage;
    StageFrameCount = 0;
  }

  void Keep(Picture& picture) {
    Game.ReadBack = [this, &picture] {
      picture.Width = static_cast<int>(Graphics.ScreenWidth);
      picture.Height = static_cast<int>(Graphics.ScreenHeight);
      GL.ReadFrame(picture.Pixels);
    };
  }

  // The map opens at its first page with level 1 on the screen.
  void OnTheMap() {
    if (!Shown(MapSceneInstance) || StageFrameCount < 10) return;
    if (Map.Pixels.empty()) {
      Keep(Map);
      return;
    }
    Point level = MapSceneInstance.LevelButtonCentre({1, 0});
    ClickAt(Game, level.x, level.y);
    Advance();
  }

  void InTheSelection() {
    if (!Shown(SelectBoosterSceneInstance) || StageFrameCount < 10) return;
    if (Selection.Pixels.empty()) {
      Keep(Selection);
      return;
    }
    ClickButton(Game, SelectBoosterSceneInstance.PlayButton);
    Advance();
  }

  // The script wins the level as soon as it is played: the field's level end runs from there.
  void InTheLevel() {
    // Level 1 has its opening comic first: the player skips it.
    ComicsScene& comic = ComicsSceneInstance;
    if (Shown(comic) && !comic.HasAnswered()) comic.OnBack();
    if (CurrentScene == &LevelEndSceneInstance) {
      Advance();
      return;
    }
    // Level 1 opens with its tutorial: the script wins it there as it would in free play.
    if (!CurrentField || (CurrentField->State != Play && CurrentField->State != Tutorial)) return;
    CurrentLevel.Score = CurrentLevel.GoldScore;
    // As a won level ends, its end bonus having used up the moves left: the win is paid.
    CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    CurrentField->SetState(Won);
  }

  void AtTheLevelEnd() {
    if (!Shown(LevelEndSceneInstance)) return;
    StarsMs += FrameDeltaMs;
    if (StarsMs < StarsShownMs) return;
    if (LevelEnd.Pixels.empty()) {
      Keep(LevelEnd);
      return;
    }
    ClickButton(Game, LevelEndSceneInstance.NextButton);
    Advance();
  }

  void BackOnTheMap() {
    if (CurrentScene != &MapSceneInstance) return;
    if (MapSceneInstance.MoveTimeLeft > 0) AvatarWalked = true;
    if (AvatarWalked && MapSceneInstance.MoveTimeLeft == 0) Advance();
  }

  ScriptedGame& Game;
  RendererGLSDL2& GL;
  int Stage = 0;
  int StageFrameCount = 0;
  float StarsMs = 0;
};

void Save(const Picture& picture, const char* name) {
  std::filesystem::create_directories(GLOWSTONETREK_TEST_ARTEFACT_DIR);
  std::string path = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + name;
  EXPECT_TRUE(WriteBytesToFile(path, EncodePng(picture.Width, picture.Height, 4, picture.Pixels))) << path;
}

}  // namespace

TEST(MapLoopWindowTest, TitleMapSelectionLevelLevelEndAndBackToTheMap) {
  PlatformSDL2& platform = LastingPlatform();
  if (!platform.Init()) GTEST_SKIP() << "no display: " << platform.Error();
  InstallGameServices();
  // The game starts from the folder that holds its data, with a per-user folder of its own.
  ScopedWorkingFolder inRunFolder(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string());
  TemporaryFolder userData;
  ScopedEnvironment dataHome("XDG_DATA_HOME", userData.Path().c_str());
  std::filesystem::path userFolder = std::filesystem::path(userData.Path()) / "Brightwerk" / "GlowstoneTrek";
  std::filesystem::create_directories(userFolder);
  std::string settings = SavedSettings;
  ScrambleText(settings);
  ASSERT_TRUE(WriteBytesToFile((userFolder / "settings.txt").string(), {settings.begin(), settings.end()}));
  auto renderer = std::make_unique<RendererGLSDL2>();
  RendererGLSDL2& gl = *renderer;
  Graphics.UseRenderer(std::move(renderer));

  SteppingClock clock(FrameMicroseconds);
  GameFrameClock.Source = &clock;

  ScriptedGame game;
  Trip trip(game, gl);
  game.Script = [&trip] { trip.Next(); };
  EXPECT_EQ(0, RunGame(platform, game));

  ASSERT_FALSE(trip.Map.Pixels.empty()) << "the map never showed";
  Save(trip.Map, "map.png");
  int width = trip.Map.Width;
  int height = trip.Map.Height;
  EXPECT_GT(trip.Map.LitIn(0, 0, width, height), width * height / 2) << "the page covers the screen";
  EXPECT_GT(trip.Map.YellowIn(0, 0, width, height), 200) << "the trail's stones and the level numbers";

  ASSERT_FALSE(trip.Selection.Pixels.empty()) << "the booster selection never showed";
  Save(trip.Selection, "booster-selection.png");
  EXPECT_GT(trip.Selection.PaleIn(width / 2 - 100, height / 2 - 100, width / 2 + 100, height / 2 + 100), 20000)
      << "the panel's plate in the middle";

  ASSERT_FALSE(trip.LevelEnd.Pixels.empty()) << "the level end never showed";
  Save(trip.LevelEnd, "level-end.png");
  EXPECT_GT(trip.LevelEnd.YellowIn(width / 2, 0, width, height / 2), 3000) << "three lit stars at the upper right";

  EXPECT_TRUE(trip.AvatarWalked) << "the avatar walked on to the next level";
  EXPECT_EQ((LevelId{2, 0}), CurrentLevelId);
  GUIRegistryInstance.DeleteAll();
  CurrentScene = PendingScene = nullptr;
}
