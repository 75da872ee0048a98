#include "tests/support/TextLayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/ScreenMode.h"
#include "engine/platform/FolderPaths.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/state/GameTextures.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/social/support/TestPlayers.h"
#include "tests/support/DefaultFont.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A plate of 400 x 200 pixels at (100, 100) in the art's deep indigo, and one text on it.
class TextOnAPlate : public testing::Test {
 protected:
  void SetUp() override {
    Renderer = &InstallRecordingRenderer(1024, 768);
    std::vector<std::uint8_t> png = EncodePng(8, 8, 4, SolidPixels(8, 8, {0x1B, 0x1C, 0x3A, 255}));
    Folders.Data.WriteFile("plate.png", std::string(png.begin(), png.end()));
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    FontManagerPtr->LoadFonts({"DejaVuSans.ttf"});
  }

  std::vector<std::string> FaultsOf(const Color& color, float pixels, const Point& at) {
    TextLayoutCheck check(*Renderer);
    check.BeginFrame();
    Graphics.BeginFrame();
    Graphics.BindTexture(TextureManagerInstance.FindTexture("plate.png"));
    Graphics.DrawQuadCentered({300, 200}, {400, 200}, WholeImage, Color::White);
    FontManagerPtr->SetColor(color);
    FontManagerPtr->DrawText(FontManagerPtr->ScaleToPixelHeight(pixels), u"Level 7", at, true, true);
    Graphics.EndFrame();
    return check.Faults("test", nullptr);
  }

  MountedFolders Folders;
  RecordingRenderer* Renderer = nullptr;
};

TEST_F(TextOnAPlate, FindsTextThatIsDarkOnDarkTooSmallOffItsPlateOrOffTheScreen) {
  const Color pale{0.96f, 0.93f, 0.86f, 1};
  const Color navyRed{0.55f, 0.05f, 0.05f, 1};
  struct Case {
    const char* Label;
    Color TextColor;
    float Pixels;
    Point At;
    const char* Fault;
  } cases[] = {
      {"pale on the plate, in its middle", pale, 30, {300, 200}, ""},
      {"dark red on navy", navyRed, 30, {300, 200}, "contrast"},
      {"past the plate's right edge", pale, 30, {480, 200}, "not inside it"},
      {"flush with the plate's top", pale, 30, {300, 112}, "not inside it"},
      {"too small to read", pale, 9, {300, 200}, "below the readable 12 px"},
      {"off the screen", pale, 30, {1010, 200}, "leaves the screen"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = FaultsOf(c.TextColor, c.Pixels, c.At);
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    if (std::string(c.Fault).empty()) {
      EXPECT_TRUE(faults.empty()) << c.Label << ":\n" << all;
    } else {
      EXPECT_NE(all.find(c.Fault), std::string::npos) << c.Label << ":\n" << all;
      EXPECT_NE(all.find("text \"Level 7\""), std::string::npos) << "a fault names its text";
    }
  }
}

constexpr std::int64_t TourFrameMicroseconds = 16000;
// Enough frames for a start-up from the shipped data, with its splash.
constexpr int MostStartupFrames = 400;
// Enough for any scene's hand-over and its way in.
constexpr int SettleFrames = 90;

struct ScreenShape {
  const char* Name;
  int Width;
  int Height;
};
// The wide, the 4:3 and the tall screen, and the windowed client of a 16:9 one.
constexpr ScreenShape Shapes[] = {
    {"1280x720", 1280, 720}, {"1024x768", 1024, 768}, {"768x1024", 768, 1024}, {"1024x576", 1024, 576}};

// The game started as a player starts it, from the shipped data, over the recording renderer; each
// scene is then opened as the game opens it, at each screen shape, and its frame checked.
class EverySceneText : public testing::Test {
 public:
  void SetUp() override {
    InstallGameServices();
    Renderer = &InstallRecordingRenderer(Shapes[0].Width, Shapes[0].Height, true);
    Checker = std::make_unique<TextLayoutCheck>(*Renderer);
    SoundBackEndFactory = [] { return std::make_unique<SoundHostImpl_Recording>(); };
    GameFrameClock = FrameClock(&Clock);
    DataFolderPath = GetDataFolderPath();
    UserFolderPath = GetUserFolderPath();
    Game.StartGame();
    for (int frame = 0; frame < MostStartupFrames && StartupStep < StartupStepCount; ++frame) Game.UpdateFrame();
    ASSERT_EQ(StartupStep, StartupStepCount);
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    CurrentLevelId = {3, 0};
    AddPlayingFriend("17", 5200)->FirstName = u"Brook";
    AddPlayingFriend("23", 3100)->FirstName = u"Cedar";
    AddNotPlayingFriend("vk9")->FirstName = u"Fern";
    GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
    GameRequestStoreInstance.AddGameRequest({"r2", "23", "", "askenergy"});
    GameRequestStoreInstance.AddAskEntriesForFriends();
  }

  void Resize(const ScreenShape& shape) {
    Renderer->Width = shape.Width;
    Renderer->Height = shape.Height;
    ReloadForDisplayChange();
  }

  void Settle(int frames = SettleFrames) {
    for (int frame = 0; frame < frames; ++frame) Game.UpdateFrame();
  }

  // The level loaded with its textures and its scene opened, as the booster selection opens it.
  static void OpenLevel(int number) {
    CurrentLevelId = {number, 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(number)));
    UnloadLevelTextures();
    LoadLevelTextures(number);
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
  }

  void Check(const std::string& where) {
    Checker->BeginFrame();
    Game.RenderFrame();
    std::vector<std::string> found = Checker->Faults(where, CurrentScene);
    Faults.insert(Faults.end(), found.begin(), found.end());
  }

  TemporaryFolder Home;
  ScopedEnvironment UserData{"XDG_DATA_HOME", Home.Path().c_str()};
  ScopedWorkingFolder WorkingFolder{std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string()};
  RecordingRenderer* Renderer = nullptr;
  SteppingClock Clock{TourFrameMicroseconds};
  GlowstoneTrekGame Game;
  std::unique_ptr<TextLayoutCheck> Checker;
  std::vector<std::string> Faults;
};

// One screen of the game as a player reaches it, opened over the map.
struct SceneCase {
  const char* Name;
  std::function<void(EverySceneText&)> Open;
  // Frames after the opening before the frame is checked.
  int Frames = SettleFrames;
};

bool Opened(bool handedOver) {
  EXPECT_TRUE(handedOver);
  return handedOver;
}

const std::vector<SceneCase>& SceneCases() {
  static const std::vector<SceneCase> cases = {
      {"map", [](EverySceneText&) { Opened(GameHandOvers->OpenMapScene()); }},
      {"booster selection, level 3", [](EverySceneText&) { CurrentLevelId = {3, 0}; Opened(GameHandOvers->OpenBoosterSelection()); }},
      {"booster selection with a tutorial step, level 4",
       [](EverySceneText&) { CurrentLevelId = {4, 0}; Opened(GameHandOvers->OpenBoosterSelection()); }},
      {"goal panel at the start of level 10", [](EverySceneText&) { EverySceneText::OpenLevel(10); }, 40},
      {"level 4 in play", [](EverySceneText&) { EverySceneText::OpenLevel(4); }, 400},
      {"pause over level 3",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(3);
         test.Settle(400);
         Opened(GameHandOvers->OpenPauseDialog(GameSceneInstance));
       }},
      {"continue offer, level 3",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(3);
         test.Settle(400);
         Opened(GameHandOvers->OpenContinueDialog(GameSceneInstance));
       }},
      {"settings", [](EverySceneText&) { Opened(GameHandOvers->OpenSettings(MapSceneInstance)); }},
      {"quit", [](EverySceneText&) { Opened(GameHandOvers->OpenQuitDialog(MapSceneInstance)); }},
      {"credits", [](EverySceneText&) { Opened(GameHandOvers->OpenCredits()); }},
      {"achievements", [](EverySceneText&) { Opened(GameHandOvers->OpenAchievementScene(false)); }},
      {"opening comic", [](EverySceneText&) { CurrentLevelId = {1, 0}; Opened(GameHandOvers->OpenComicsScene(0)); }},
      {"booster information", [](EverySceneText&) { Opened(GameHandOvers->OpenBoosterInformation(MapSceneInstance, {1, 2, 3})); }},
      {"shop, gold", [](EverySceneText&) { Opened(GameHandOvers->OpenShop(MapSceneInstance, true)); }},
      {"shop, exchange", [](EverySceneText&) { Opened(GameHandOvers->OpenShop(MapSceneInstance, false)); }},
      {"not enough gold for a booster", [](EverySceneText&) { Opened(GameHandOvers->OpenNotEnoughMoney(MapSceneInstance, true, 5)); }},
      {"energy refill", [](EverySceneText&) { Opened(GameHandOvers->OpenRefillEnergy(MapSceneInstance)); }},
      {"messages, received", [](EverySceneText&) { MessagesSceneInstance.OpeningTab = MessagesScene::ReceivedTab; MessagesSceneInstance.SwitchTo(); }},
      {"messages, ask", [](EverySceneText&) { MessagesSceneInstance.OpeningTab = MessagesScene::AskTab; MessagesSceneInstance.SwitchTo(); }},
      {"messages, invite", [](EverySceneText&) { MessagesSceneInstance.OpeningTab = MessagesScene::InviteTab; MessagesSceneInstance.SwitchTo(); }},
      {"outscore", [](EverySceneText&) { OutscoreSceneInstance.PreviousBest = 2000; CurrentLevel.Score = 3500; OutscoreSceneInstance.SwitchTo(); }, 200},
  };
  return cases;
}

TEST_F(EverySceneText, EveryTextOfEverySceneIsReadableAndInsideItsPlateAndTheScreenAtEveryShape) {
  for (const ScreenShape& shape : Shapes) {
    Resize(shape);
    for (const SceneCase& scene : SceneCases()) {
      GameHandOvers->OpenMapScene();
      Settle();
      scene.Open(*this);
      Settle(scene.Frames);
      Check(std::string(shape.Name) + " " + scene.Name);
    }
  }
  std::string report;
  for (const std::string& fault : Faults) report += fault + "\n";
  EXPECT_TRUE(Faults.empty()) << report;
}

}  // namespace
