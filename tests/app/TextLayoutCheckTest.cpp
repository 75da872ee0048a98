#include "tests/support/TextLayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/TextFX.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/ScreenMode.h"
#include "engine/platform/FolderPaths.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/WindowEvent.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/state/AutoTest.h"
#include "game/state/GameTextures.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "meta/menus/TitleScreen.h"
#include "social/SocialServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/social/support/TestPlayers.h"
#include "tests/support/DefaultFont.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScreenShape.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// How a text is edged in a darker colour before it is drawn.
enum class Edge { None, AllAround, DropShadow };

// A plate of 400 x 200 pixels at (100, 100) in the art's deep indigo or in the moon white of the
// palest chip, and one text on it.
class TextOnAPlate : public testing::Test {
 protected:
  void SetUp() override {
    Renderer = &InstallRecordingRenderer(1024, 768);
    std::vector<std::uint8_t> png = EncodePng(8, 8, 4, SolidPixels(8, 8, {0x1B, 0x1C, 0x3A, 255}));
    Folders.Data.WriteFile("plate.png", std::string(png.begin(), png.end()));
    png = EncodePng(8, 8, 4, SolidPixels(8, 8, {0xF2, 0xF2, 0xFF, 255}));
    Folders.Data.WriteFile("pale.png", std::string(png.begin(), png.end()));
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    FontManagerPtr->LoadFonts({"DejaVuSans.ttf"});
  }

  // The text's copies in the panels' indigo, shifted by a couple of pixels as the edge has them.
  static void DrawEdge(Edge edge, float scale, const Point& at) {
    constexpr float Reach = 2;
    std::vector<Point> shifts;
    if (edge == Edge::DropShadow) shifts = {{Reach, Reach}};
    if (edge == Edge::AllAround) shifts = {{Reach, 0}, {0, Reach}, {-Reach, 0}, {0, -Reach}};
    FontManagerPtr->SetColor({0x1B / 255.0f, 0x1C / 255.0f, 0x3A / 255.0f, 1});
    for (const Point& shift : shifts) FontManagerPtr->DrawText(scale, u"Level 7", at + shift, true, true);
  }

  // With flown, the text is the one an effect flies.
  std::vector<std::string> FaultsOf(const Color& color, float pixels, const Point& at, bool flown,
                                    const char* plate = "plate.png", Edge edge = Edge::None) {
    if (flown) {
      auto effect = std::make_unique<TextFX>();
      effect->Text = u"Level 7";
      FXHostInstance->ActiveFX.push_back(std::move(effect));
    }
    TextLayoutCheck check(*Renderer);
    check.BeginFrame();
    Graphics.BeginFrame();
    Graphics.BindTexture(TextureManagerInstance.FindTexture(plate));
    Graphics.DrawQuadCentered({300, 200}, {400, 200}, WholeImage, Color::White);
    float scale = FontManagerPtr->ScaleToPixelHeight(pixels);
    DrawEdge(edge, scale, at);
    FontManagerPtr->SetColor(color);
    FontManagerPtr->DrawText(scale, u"Level 7", at, true, true);
    Graphics.EndFrame();
    FXHostInstance->ActiveFX.clear();
    return check.Faults("test", nullptr);
  }

  MountedFolders Folders;
  RecordingRenderer* Renderer = nullptr;
};

TEST_F(TextOnAPlate, FindsTextThatIsDarkOnDarkTooSmallOffItsPlateOrOffTheScreen) {
  const Color pale{0.96f, 0.93f, 0.86f, 1};
  const Color navyRed{0.55f, 0.05f, 0.05f, 1};
  const Color praiseYellow{0.95f, 0.95f, 0, 1};
  struct Case {
    const char* Label;
    Color TextColor;
    float Pixels;
    Point At;
    const char* Fault;
    bool Flown = false;
    const char* Plate = "plate.png";
    Edge Shade = Edge::None;
  } cases[] = {
      {"pale on the plate, in its middle", pale, 30, {300, 200}, ""},
      {"dark red on navy", navyRed, 30, {300, 200}, "contrast"},
      {"past the plate's right edge", pale, 30, {480, 200}, "not inside it"},
      {"flush with the plate's top", pale, 30, {300, 112}, "not inside it"},
      {"too small to read", pale, 9, {300, 200}, "below the readable 12 px"},
      {"off the screen", pale, 30, {1010, 200}, "leaves the screen"},
      {"flown by an effect past the plate's edge", pale, 30, {480, 200}, "", true},
      {"flown by an effect off the screen", pale, 30, {1010, 200}, "leaves the screen", true},
      {"flown by an effect, dark red on navy", navyRed, 30, {300, 200}, "contrast", true},
      {"yellow on a pale plate", praiseYellow, 30, {300, 200}, "contrast", false, "pale.png"},
      {"yellow on a pale plate, edged in indigo all around", praiseYellow, 30, {300, 200}, "", false, "pale.png",
       Edge::AllAround},
      {"flown by an effect, yellow on a pale plate", praiseYellow, 30, {300, 200}, "contrast", true, "pale.png"},
      {"flown by an effect, yellow on a pale plate, edged in indigo all around", praiseYellow, 30, {300, 200}, "",
       true, "pale.png", Edge::AllAround},
      {"yellow on a pale plate with an indigo drop shadow only", praiseYellow, 30, {300, 200}, "contrast", false,
       "pale.png", Edge::DropShadow},
      {"dark red edged in indigo all around", navyRed, 30, {300, 200}, "on its shade stands out", false, "pale.png",
       Edge::AllAround},
      {"edged in indigo all around, past the plate's right edge", praiseYellow, 30, {480, 200}, "not inside it", false,
       "pale.png", Edge::AllAround},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = FaultsOf(c.TextColor, c.Pixels, c.At, c.Flown, c.Plate, c.Shade);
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
// More than a level's intro, goal panel and countdown take: the field then waits for a move.
constexpr int LevelStartFrames = 400;
// Enough for a tutorial panel to drop into its place with its arrow.
constexpr int TutorialPanelFrames = 40;
// Enough for the automatic player's first few chains.
constexpr int AutoMovesFrames = 120;
// Enough for the level's end sequence, the hand-over and every star of the level end lit.
constexpr int LevelEndFrames = 360;
// A score text flies 1200 ms; this far into it, it is near its largest.
constexpr int PraiseFrames = 60;
// A row of level 4 without bonuses, far enough down that its chains' praise rises over chips.
constexpr int PaleRow = 5;

// The game started as a player starts it, from the shipped data, over the recording renderer; each
// scene is then opened as the game opens it, at each screen shape, and its frame checked.
class EverySceneText : public testing::Test {
 public:
  void SetUp() override {
    InstallGameServices();
    Renderer = &InstallRecordingRenderer(EveryScreenShape[0].Width, EveryScreenShape[0].Height, true);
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

  // The level loaded as its file has it, but with its first tutorial step on the given cells.
  static void OpenLevelWithFirstStep(int number, const std::vector<int>& cells) {
    CurrentLevelId = {number, 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(number)));
    ASSERT_FALSE(CurrentLevel.TutorialSteps.empty());
    CurrentLevel.TutorialSteps[0] = cells;
    if (!CurrentLevel.TutorialAnimations.empty()) CurrentLevel.TutorialAnimations[0] = cells;
    UnloadLevelTextures();
    LoadLevelTextures(number);
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
  }

  // Level 3 sent into its end sequence with the score given; the scene then hands over as after play.
  void EndLevel(FieldState ending, int score) {
    OpenLevel(3);
    Settle();
    ASSERT_TRUE(CurrentField);
    CurrentLevel.Score = score;
    CurrentField->SetState(ending);
  }

  // Frames until the level opened has its field wait in the state: its intro, goal panel and
  // countdown over. The field of a level played before stays until the level scene takes over.
  void SettleUntilTheFieldIs(FieldState state) {
    auto waits = [state] {
      return dynamic_cast<GameScene*>(CurrentScene) && CurrentField && CurrentField->State == state;
    };
    for (int frame = 0; frame < LevelStartFrames && !waits(); ++frame) Settle(1);
    ASSERT_TRUE(waits());
  }

  // The field that plays itself scores a chain every few hundred milliseconds: frames until the
  // score and praise of one fly over its chips.
  void SettleUntilATextFlies() {
    auto flying = [] {
      return std::any_of(FXHostInstance->ActiveFX.begin(), FXHostInstance->ActiveFX.end(),
                         [](const auto& effect) { return dynamic_cast<const TextFX*>(effect.get()) != nullptr; });
    };
    for (int frame = 0; frame < AutoMovesFrames && !flying(); ++frame) Settle(1);
    EXPECT_TRUE(flying()) << "the automatic player scores no chain";
  }

  // Every coloured chip of the field made the palest of the level's colours, the sun-yellow star,
  // so that a chain's praise rises over pale chips only.
  static void PaleChips() {
    const std::vector<std::string>& colours = CurrentLevel.Subset;
    auto star = std::find_if(colours.begin(), colours.end(), [](const std::string& set) { return !set.empty() && set.front() == '4'; });
    ASSERT_NE(star, colours.end()) << "the level has no sun-yellow chips";
    int kind = static_cast<int>(star - colours.begin());
    for (int index = 0; index < FieldRows * FieldColumns; ++index) {
      Tile& tile = CurrentField->At(Cell::AtIndex(index));
      if (tile.ChipKind >= 0 && tile.ChipKind < ChipColours) tile.ChipKind = kind;
    }
  }

  // The whole row made one colour and dragged by the player's hand through the window's input,
  // column by column as listed, so that the chain ends in that row at the last column.
  void ChainAlongRow(int row, const std::vector<int>& columns, bool overPaleChips = false) {
    SettleUntilTheFieldIs(Play);
    Field& field = *CurrentField;
    if (overPaleChips) PaleChips();
    int kind = field.At({row, 0}).ChipKind;
    for (int column = 0; column < FieldColumns; ++column) {
      field.At({row, column}).ChipKind = kind;
      field.At({row, column}).BonusKind = 0;
    }
    auto at = [&](int column) { return field.At({row, column}).Position; };
    WindowProc({WindowEvent::Kind::LeftDown, at(columns.front()).x, at(columns.front()).y}, Game);
    for (int column : columns) {
      WindowProc({WindowEvent::Kind::MouseMove, at(column).x, at(column).y}, Game);
      Settle(1);
    }
    WindowProc({WindowEvent::Kind::LeftUp, at(columns.back()).x, at(columns.back()).y}, Game);
  }

  void Check(const std::string& where) {
    Checker->BeginFrame();
    Game.RenderFrame();
    std::vector<std::string> found = Checker->Faults(where, CurrentScene);
    Faults.insert(Faults.end(), found.begin(), found.end());
  }

  // The box around the frame's draws of the in-level scene's control; empty when none drew it.
  Rect DrawnBox(const char* control) const {
    const GUIControl* found = GameSceneInstance.FindControl(control);
    Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    if (!found || !found->Texture) return box;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName != found->Texture->Name) continue;
      for (const Vertex& v : draw.Vertices) {
        box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x), std::max(box.bottom, v.y)};
      }
    }
    return box;
  }

  // The tutorial's guide, hood and all, in the last frame checked: inside the window and, on the
  // tall screen, below the HUD's band above the field.
  void CheckGuide(const std::string& where) {
    Rect guide = DrawnBox("ls_avatar");
    if (guide.left > guide.right) {
      Faults.push_back(where + ": the tutorial's guide is not drawn");
      return;
    }
    float highest = 0;
    Rect band = DrawnBox("mount_up");
    if (Graphics.ScreenHeight > Graphics.ScreenWidth && band.top <= band.bottom) highest = band.bottom;
    constexpr float Rounding = 0.5f;
    if (guide.top < highest - Rounding || guide.left < -Rounding || guide.right > Graphics.ScreenWidth + Rounding ||
        guide.bottom > Graphics.ScreenHeight + Rounding) {
      Faults.push_back(where + ": the tutorial's guide at " + std::to_string(guide.left) + "," + std::to_string(guide.top) +
                       " to " + std::to_string(guide.right) + "," + std::to_string(guide.bottom) +
                       " leaves the window or reaches above " + std::to_string(highest));
    }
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
  // The scene the frame must show; any when null.
  BaseScene* Shows = nullptr;
  // Also checks that the tutorial's guide is wholly in view.
  bool ShowsGuide = false;
  // Puts back what the opening changed beyond the scenes, after the map is open again.
  std::function<void()> Leave = nullptr;
};

// The automatic player started on a list of one test of level 2, as start-up starts it when its
// list is enabled.
void StartAutoTests() {
  AutoTest test;
  test.Pack = "tour";
  test.Level = 2;
  test.Runs = 2;
  test.AddHeader();
  AutoTests = {test};
  AutoTestIndex = 0;
  AutoTestStop = false;
  AutoTestsEnabled = true;
  StartAutoTestSceneInstance.SwitchTo();
}

void StopAutoTests() {
  AutoTests.clear();
  AutoTestIndex = 0;
  AutoTestsEnabled = false;
}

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
      {"level end, won with three stars",
       [](EverySceneText& test) { test.EndLevel(WinPause, CurrentLevel.GoldScore + 1230); }, LevelEndFrames, &LevelEndSceneInstance},
      {"level end, failed", [](EverySceneText& test) { test.EndLevel(FailPause, 870); }, LevelEndFrames, &LevelEndSceneInstance},
      {"rate", [](EverySceneText&) { RateGameSceneInstance.UnderlyingScene = &MapSceneInstance; RateGameSceneInstance.SwitchTo(); },
       SettleFrames, &RateGameSceneInstance},
      {"title, splash",
       [](EverySceneText&) {
         TitleScreenInstance.SplashIndex = 1;
         TitleScreenInstance.SplashTimeLeft = TitleScreen::SplashShowMs;
         TitleScreenInstance.SwitchTo();
       },
       SettleFrames, &TitleScreenInstance,  false,
       [] {
         TitleScreenInstance.SplashIndex = 0;
         TitleScreenInstance.SplashTimeLeft = TitleScreen::NoSplash;
       }},
      {"title, loading with its bar", [](EverySceneText&) { TitleScreenInstance.SwitchTo(); }, SettleFrames, &TitleScreenInstance},
      {"autotest run, its moves' praise over the chips",
       [](EverySceneText& test) {
         StartAutoTests();
         test.SettleUntilTheFieldIs(Play);
         test.Settle(AutoMovesFrames);
         test.SettleUntilATextFlies();
       },
       PraiseFrames, &RunAutoTestSceneInstance, false, StopAutoTests},
      {"tutorial step on the top row, level 1",
       [](EverySceneText& test) {
         EverySceneText::OpenLevelWithFirstStep(1, {0, 2, 0, 3, 0, 4});
         test.SettleUntilTheFieldIs(Tutorial);
       },
       TutorialPanelFrames, &GameSceneInstance, true},
      {"tutorial text step below the field's top, level 3",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(3);
         test.SettleUntilTheFieldIs(Tutorial);
       },
       TutorialPanelFrames, &GameSceneInstance, true},
      {"praise of a chain ending in the top row's middle, level 4",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(4);
         test.ChainAlongRow(0, {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3});
       },
       PraiseFrames, &GameSceneInstance},
      {"praise of a chain ending in the top left corner, level 4",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(4);
         test.ChainAlongRow(0, {7, 6, 5, 4, 3, 2, 1, 0});
       },
       PraiseFrames, &GameSceneInstance},
      {"praise over the palest chips from the field's middle, level 4",
       [](EverySceneText& test) {
         EverySceneText::OpenLevel(4);
         test.ChainAlongRow(PaleRow, {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3}, true);
       },
       PraiseFrames, &GameSceneInstance},
  };
  return cases;
}

TEST_F(EverySceneText, EveryTextOfEverySceneIsReadableAndInsideItsPlateAndTheScreenAtEveryShape) {
  for (const ScreenShape& shape : EveryScreenShape) {
    Resize(shape);
    for (const SceneCase& scene : SceneCases()) {
      GameHandOvers->OpenMapScene();
      Settle();
      std::string where = std::string(shape.Name) + " " + scene.Name;
      scene.Open(*this);
      Settle(scene.Frames);
      if (scene.Shows && CurrentScene != scene.Shows) Faults.push_back(where + ": the scene is not shown");
      Check(where);
      if (scene.ShowsGuide) CheckGuide(where);
      if (scene.Leave) {
        GameHandOvers->OpenMapScene();
        Settle();
        scene.Leave();
      }
    }
  }
  std::string report;
  for (const std::string& fault : Faults) report += fault + "\n";
  EXPECT_TRUE(Faults.empty()) << report;
}

}  // namespace
