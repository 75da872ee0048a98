#include "app/GlowstoneTrekGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/DescWriter.h"
#include "engine/files/Scrambler.h"
#include "engine/fx/FXBase.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/particles/ParticleManager.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIElement.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/headless/FakeClock.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/level/LevelPack.h"
#include "game/state/GameTextures.h"
#include "game/state/ResourceKind.h"
#include "game/state/SettingsBlockHooks.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "meta/menus/PicturesAhead.h"
#include "social/SocialServices.h"
#include "social/shop/Offer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/game/play/EndingLevels.h"
#include "tests/game/state/StartupFixture.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ChainDrag.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"
#include "tests/support/WindowEvents.h"

namespace {

// 16 ms a frame: the clock moves on at each read, and a frame reads it once.
constexpr std::int64_t FrameMicroseconds = 16000;
// Enough for a splash image of 1500 ms, the fifteen steps after it and the hand-over.
constexpr int FramesToRun = 160;
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

// The game as the main loop calls it, watched: after every frame draw, the draws of that frame and
// the loading step the frame ended at.
class WatchedGame : public GameFunctions {
 public:
  explicit WatchedGame(RecordingRenderer& renderer) : Renderer(renderer) {}

  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override { Game.UpdateFrame(); }
  void RenderFrame() override {
    Renderer.Draws.clear();
    Game.RenderFrame();
    if (::CurrentScene == &TitleScreenInstance) LastFrame = Renderer.Draws;
    if (::CurrentScene == &ComicsSceneInstance) ++ComicFrames;
    Steps.push_back(StartupStep);
    ScreenWidths.push_back(Graphics.ScreenWidth);
    // A screen 1280 pixels wide takes the plain pictures, not the large "_156" ones.
    if (!LastFrame.empty() && LastFrame[0].TextureName == "splash1.jpg") ++SplashFrames;
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  GlowstoneTrekGame Game;
  RecordingRenderer& Renderer;
  // The last frame the title drew, and the frames drawn by the level after it.
  std::vector<RecordingRenderer::Draw> LastFrame;
  int ComicFrames = 0;
  std::vector<int> Steps;
  // The drawing layer's width at each frame drawn.
  std::vector<float> ScreenWidths;
  int SplashFrames = 0;
};

// The runtime data folder of this build, as a player's working folder holds it.
std::string RunFolder() { return std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string(); }

TEST(GlowstoneTrekGame, StartsFromTheShippedDataThroughAllSixteenStepsToTheFullLoadingBar) {
  TemporaryFolder home;
  ScopedEnvironment userData("XDG_DATA_HOME", home.Path().c_str());
  ScopedWorkingFolder workingFolder(RunFolder());
  InstallGameServices();
  RecordingRenderer& renderer = InstallRecordingRenderer(ScreenWidth, ScreenHeight, true);
  SoundHostImpl_Recording* sound = nullptr;
  SoundBackEndFactory = [&sound] {
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    sound = backEnd.get();
    return backEnd;
  };
  SteppingClock clock(FrameMicroseconds);
  GameFrameClock = FrameClock(&clock);
  RecordingAnalytics analytics;
  HeadlessPlatform platform;
  platform.Modes = {{32, ScreenWidth, ScreenHeight}};
  platform.Script({WindowEvent::Kind::Close}, FramesToRun);
  WatchedGame game(renderer);

  EXPECT_EQ(RunGame(platform, game), 0);

  EXPECT_EQ(StartupFailure, "");
  EXPECT_EQ(game.Game.ExitCode(), 0);
  ASSERT_EQ(game.Steps.size(), static_cast<std::size_t>(FramesToRun));
  EXPECT_EQ(game.Steps.back(), 16);
  for (std::size_t frame = 1; frame < game.Steps.size(); ++frame) {
    int advanced = game.Steps[frame] - game.Steps[frame - 1];
    EXPECT_TRUE(advanced == 0 || advanced == 1) << "frame " << frame << " ran " << advanced << " steps";
  }
  // 1500 ms of 16 ms frames, from the frame of step 1 on.
  EXPECT_EQ(game.SplashFrames, 94);
  ASSERT_NE(sound, nullptr);
  // The menu music, then the opening comic's.
  ASSERT_EQ(sound->MusicStartBytes().size(), 2u);
  EXPECT_EQ(sound->MusicStartBytes()[0], ReadWholeFile(std::string(GLOWSTONETREK_RUN_DATA_DIR) + "/music_menu.ogg"));
  EXPECT_EQ(sound->MusicStartBytes()[1],
            ReadWholeFile(std::string(GLOWSTONETREK_RUN_DATA_DIR) + "/music_comics.ogg"));
  EXPECT_GT(game.ComicFrames, 0) << "a first launch goes on to the comic before level 1";
  EXPECT_EQ(std::count(renderer.Calls.begin(), renderer.Calls.end(), "Shutdown"), 1);
  EXPECT_EQ(platform.Title, u"GlowstoneTrek");
  ASSERT_GE(analytics.Events.size(), 2u);
  EXPECT_EQ(analytics.Events[0], "init");
  EXPECT_EQ(analytics.Events[1], "text 0 '' ''");
  EXPECT_TRUE(std::filesystem::exists(home.Path() + "/Brightwerk/GlowstoneTrek/settings.txt"));

  // The title's last frame: the background, the logo, the mount, the whole fill and the knob at its end.
  std::vector<std::string> textures;
  for (const RecordingRenderer::Draw& draw : game.LastFrame) textures.push_back(draw.TextureName);
  EXPECT_EQ(textures, (std::vector<std::string>{"back0.jpg", "game_logo.png", "loading_mount.png", "loading.png",
                                                "loading_edge1.png"}));
  ASSERT_EQ(game.LastFrame.size(), 5u);
  // On 1280 x 1024 a design unit is 2/3 of a pixel, and the bar is moved 128 px right to centre it.
  const std::vector<Vertex>& logo = game.LastFrame[1].Vertices;
  EXPECT_NEAR((logo[0].x + logo[1].x) / 2, 640, 0.01);
  const std::vector<Vertex>& mount = game.LastFrame[2].Vertices;
  EXPECT_NEAR(mount[2].y, 1024, 0.01) << "the mount stands on the screen's bottom edge";
  const std::vector<Vertex>& fill = game.LastFrame[3].Vertices;
  EXPECT_NEAR(fill[1].x, 962.4, 0.01);
  EXPECT_NEAR(fill[1].u, 1, 1e-4);
  const std::vector<Vertex>& knob = game.LastFrame[4].Vertices;
  EXPECT_NEAR((knob[0].x + knob[1].x) / 2, 962.4, 0.01);
}

// The game as the main loop calls it, with the pictures each frame uploaded (their bytes) and the
// scene it ended in.
class PictureWatchedGame : public GameFunctions {
 public:
  struct Frame {
    std::vector<std::size_t> Uploads;
    const BaseScene* Scene = nullptr;
    int Step = 0;
  };

  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override {
    Before = Uploaded();
    Game.UpdateFrame();
  }
  void RenderFrame() override {
    Game.RenderFrame();
    Frame frame{{}, ::CurrentScene, StartupStep};
    for (const auto& texture : TextureManagerInstance.Textures) {
      if (texture->RendererId != Texture::NotUploaded && Before.count(texture.get()) == 0) {
        frame.Uploads.push_back(static_cast<std::size_t>(texture->TextureWidth) * texture->TextureHeight *
                                texture->BitsPerPixel / 8);
      }
    }
    Frames.push_back(frame);
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  GlowstoneTrekGame Game;
  std::vector<Frame> Frames;

 private:
  static std::set<const Texture*> Uploaded() {
    std::set<const Texture*> uploaded;
    for (const auto& texture : TextureManagerInstance.Textures) {
      if (texture->RendererId != Texture::NotUploaded) uploaded.insert(texture.get());
    }
    return uploaded;
  }
  std::set<const Texture*> Before;
};

// The title decodes the next scene's pictures over the frames before it hands over, a share a
// frame, so that the frame in which the next scene opens and first draws has none to decode.
TEST(GlowstoneTrekGame, TheSceneAfterTheTitleFindsItsPicturesUploadedAndNoFrameBeforeItUploadsTwoLargeOnes) {
  struct Case {
    const char* Label;
    const char* Settings;
    const BaseScene* Next;
  };
  const Case cases[] = {
      {"a first launch, to the opening comic", "", &ComicsSceneInstance},
      {"a later launch, to the map", "FirstLaunch=0\n", &MapSceneInstance},
  };
  for (const Case& c : cases) {
    ResetAllGlobals();
    TemporaryFolder home;
    std::string settings = c.Settings;
    ScrambleText(settings);
    home.WriteFile("Brightwerk/GlowstoneTrek/settings.txt", settings);
    ScopedEnvironment userData("XDG_DATA_HOME", home.Path().c_str());
    ScopedWorkingFolder workingFolder(RunFolder());
    InstallGameServices();
    InstallRecordingRenderer(ScreenWidth, ScreenHeight, true);
    SoundBackEndFactory = [] { return std::make_unique<SoundHostImpl_Recording>(); };
    SteppingClock clock(FrameMicroseconds);
    GameFrameClock = FrameClock(&clock);
    HeadlessPlatform platform;
    platform.Modes = {{32, ScreenWidth, ScreenHeight}};
    platform.Script({WindowEvent::Kind::Close}, 300);
    PictureWatchedGame game;

    EXPECT_EQ(RunGame(platform, game), 0) << c.Label;

    auto next = std::find_if(game.Frames.begin(), game.Frames.end(),
                             [](const PictureWatchedGame::Frame& frame) { return frame.Scene != &TitleScreenInstance; });
    ASSERT_NE(next, game.Frames.end()) << c.Label;
    EXPECT_EQ(next->Scene, c.Next) << c.Label;
    EXPECT_EQ(next->Uploads.size(), 0u) << c.Label << ": its first frame";
    auto loaded = std::find_if(game.Frames.begin(), game.Frames.end(),
                               [](const PictureWatchedGame::Frame& frame) { return frame.Step == StartupStepCount; });
    int decodingFrames = 0;
    for (auto frame = loaded; frame != next; ++frame) {
      std::vector<std::size_t> uploads = frame->Uploads;
      std::sort(uploads.begin(), uploads.end());
      if (!uploads.empty()) uploads.pop_back();
      std::size_t rest = 0;
      for (std::size_t bytes : uploads) rest += bytes;
      EXPECT_LE(rest, PicturesAhead::BytesPerFrame) << c.Label << ", frame " << frame - game.Frames.begin();
      if (!frame->Uploads.empty()) ++decodingFrames;
    }
    EXPECT_GT(decodingFrames, 1) << c.Label;
  }
}

TEST(GlowstoneTrekGame, WhereTheFullScreenSwitchDoesNotTakeTheGameDrawsForTheWindowItHasAndFollowsItsSize) {
  TemporaryFolder home;
  ScopedEnvironment userData("XDG_DATA_HOME", home.Path().c_str());
  ScopedWorkingFolder workingFolder(RunFolder());
  InstallGameServices();
  RecordingRenderer& renderer = InstallRecordingRenderer(ScreenWidth, ScreenHeight, true);
  renderer.SizedByWindow = true;
  SoundBackEndFactory = [] { return std::make_unique<SoundHostImpl_Recording>(); };
  SteppingClock clock(FrameMicroseconds);
  GameFrameClock = FrameClock(&clock);
  RecordingAnalytics analytics;
  HeadlessPlatform platform;
  platform.ScreenWidth = ScreenWidth;
  platform.ScreenHeight = ScreenHeight;
  platform.Modes = {{32, ScreenWidth, ScreenHeight}};
  platform.FullscreenTakes = false;
  constexpr int ResizeFrame = 20;
  platform.ScriptResize(1280, 720, ResizeFrame);
  platform.Script({WindowEvent::Kind::Close}, FramesToRun - ResizeFrame);
  WatchedGame game(renderer);

  EXPECT_EQ(RunGame(platform, game), 0);

  ASSERT_EQ(game.ScreenWidths.size(), static_cast<std::size_t>(FramesToRun));
  EXPECT_EQ(game.ScreenWidths.front(), 1024) << "full screen by default, in a window left at 80 % of the screen";
  EXPECT_EQ(game.ScreenWidths.back(), 1280) << "and after the window system resized it";
  // The title laid out anew for 1280 x 720: the logo centred across, the mount on the bottom edge.
  ASSERT_EQ(game.LastFrame.size(), 5u);
  const std::vector<Vertex>& logo = game.LastFrame[1].Vertices;
  EXPECT_NEAR((logo[0].x + logo[1].x) / 2, 640, 0.01);
  const std::vector<Vertex>& mount = game.LastFrame[2].Vertices;
  EXPECT_NEAR(mount[2].y, 720, 0.01);
}

// What the frame's parts did, in order.
std::vector<std::string> Journal;

class JournalScene : public BaseScene {
 public:
  void Update() override { Journal.push_back("scene update"); }
  void DrawBackground() override { Journal.push_back("background"); }
  void Draw() override { Journal.push_back("scene draw"); }
};

class JournalElement : public GUIElement {
 public:
  explicit JournalElement(std::string name) : Name(std::move(name)) {}
  void Update() override { Journal.push_back(Name + " update"); }
  void Draw() override { Journal.push_back(Name + " draw"); }
  std::string Name;
};

class JournalEffect : public FXBase {
 public:
  explicit JournalEffect(int layer, bool journalUpdates) : JournalUpdates(journalUpdates) {
    Layer = layer;
    TimeLeft = Duration = 1e6f;
  }
  void Update() override {
    if (JournalUpdates) Journal.push_back("effects update");
  }
  void Draw() override { Journal.push_back("layer " + std::to_string(Layer)); }
  bool JournalUpdates;
};

// The offers' block of the settings, journaled when the settings are saved with it.
class JournalSettingsBlocks : public SettingsBlockHooks {
 public:
  void WriteOffers(DescWriter& /*writer*/) override { Journal.push_back("offers saved"); }
};

TEST(GlowstoneTrekGame, AFrameUpdatesAndDrawsItsPartsInTheirOrder) {
  Journal.clear();
  InstallRecordingRenderer();
  JournalSettingsBlocks blocks;
  GameSettingsBlocks = &blocks;
  SteppingClock clock(FrameMicroseconds);
  GameFrameClock = FrameClock(&clock);
  FakeClock wallClock;
  wallClock.Set(1700000000);
  GameClock = &wallClock;
  // The scene is a dialog over one whose element is frozen beneath it.
  BaseScene covered;
  GUIRegistryInstance.Add(std::make_unique<JournalElement>("frozen"));
  covered.Covered = true;
  covered.FreezeUnderDialog();
  JournalScene scene;
  scene.UnderlyingScene = &covered;
  scene.SwitchTo();
  GUIRegistryInstance.Add(std::make_unique<JournalElement>("button"));
  // Added out of layer order: the frame draws by layer.
  for (int layer : {5, 2, 4, 3}) FXHostInstance->ActiveFX.push_back(std::make_unique<JournalEffect>(layer, layer == 2));
  SessionCountdownMs = 100;
  // An offer of 30 minutes that started 30 minutes ago: the frame's last step ends it and saves.
  OffersInstance.List = {Offer{3, 1800, 86400, 25, 0, 1}};
  OffersInstance.CurrentOffer = 0;
  OffersInstance.CurrentOfferStartTime = 1699998200;
  GlowstoneTrekGame game;

  game.UpdateFrame();
  EXPECT_EQ(Journal, (std::vector<std::string>{"scene update", "frozen update", "button update", "effects update",
                                               "offers saved"}));
  EXPECT_FALSE(OffersInstance.IsRunning());
  EXPECT_EQ(OffersInstance.CooldownStartTime, 1700000000);
  EXPECT_EQ(FrameTimeMs, 16);
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Now.Seconds, 1700000000);
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Now.Seconds, 1700000000);
  EXPECT_EQ(Settings.TotalGameTime, 16);
  EXPECT_EQ(SessionCountdownMs, 84);
  Journal.clear();
  game.RenderFrame();
  EXPECT_EQ(Journal, (std::vector<std::string>{"background", "frozen draw", "layer 2", "layer 3", "layer 4",
                                               "scene draw", "button draw", "layer 5"}));
}

TEST(GlowstoneTrekGame, StartingAgainWhileAScreenIsShownDoesNothing) {
  TemporaryFolder data, user;
  RecordingRenderer& renderer = InstallRecordingRenderer();
  DataFolderPath = data.Path();
  UserFolderPath = user.Path();
  JournalScene scene;
  scene.SwitchTo();
  GlowstoneTrekGame game;
  game.StartGame();
  EXPECT_EQ(StartupStep, 0);
  EXPECT_EQ(std::count(renderer.Calls.begin(), renderer.Calls.end(), "Init"), 0);
  EXPECT_EQ(CurrentScene, &scene);
  EXPECT_EQ(game.ExitCode(), 0);
}

TEST(GlowstoneTrekGame, AStartThatCannotGoOnOpensNoScreenAndEndsWithStatusOne) {
  InstallRecordingRenderer();
  DataFolderPath = "/nonexistent/glowstonetrek/data";
  testing::internal::CaptureStderr();
  GlowstoneTrekGame game;
  game.StartGame();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(CurrentScene, nullptr);
  EXPECT_EQ(game.ExitCode(), 1);
}

// The game as the main loop calls it, steered after each frame's update by a hand that reads it
// and sends window events; the last frame's draws are kept.
class SteeredGame : public GameFunctions {
 public:
  SteeredGame(RecordingRenderer& renderer, std::function<void(SteeredGame&)> hand)
      : Renderer(renderer), Hand(std::move(hand)) {}

  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override {
    Game.UpdateFrame();
    Hand(*this);
  }
  void RenderFrame() override {
    Renderer.Draws.clear();
    Game.RenderFrame();
    DrawnScene = ::CurrentScene;
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  void Send(WindowEvent::Kind kind, float x = 0, float y = 0) { WindowProc(EventOf(kind, x, y), *this); }

  GlowstoneTrekGame Game;
  RecordingRenderer& Renderer;
  std::function<void(SteeredGame&)> Hand;
  // The scene the last frame was drawn for.
  const BaseScene* DrawnScene = nullptr;
};

// Long enough for the start, a level's intro and its end; a run that has not quit by then is closed.
constexpr int MostFramesOfARun = 3000;

// The game from its start on the shipped data in the home folder, as a player who has played
// before starts it (it opens on the map), steered by the hand until it quits.
void RunTheGameIn(const TemporaryFolder& home, const std::function<void(SteeredGame&)>& hand) {
  ResetAllGlobals();
  ScopedEnvironment userData("XDG_DATA_HOME", home.Path().c_str());
  ScopedWorkingFolder workingFolder(RunFolder());
  InstallGameServices();
  RecordingRenderer& renderer = InstallRecordingRenderer(ScreenWidth, ScreenHeight, true);
  SoundBackEndFactory = [] { return std::make_unique<SoundHostImpl_Recording>(); };
  SteppingClock clock(FrameMicroseconds);
  GameFrameClock = FrameClock(&clock);
  HeadlessPlatform platform;
  platform.Modes = {{32, ScreenWidth, ScreenHeight}};
  platform.FrameLimit = MostFramesOfARun;
  SteeredGame game(renderer, hand);
  RunGame(platform, game);
}

bool MapIsShown() { return CurrentScene == &MapSceneInstance && !PendingScene && MapSceneInstance.State == SceneShown; }

int ProgressOf(int level) {
  const LevelPack& pack = *LevelPacks.FindLevelPack(level);
  return pack.Find({level, 0})->Progress;
}

// What the map shows of the ending level and the next one, and what the player has.
struct Standing {
  int Progress = 0;
  int NextProgress = 0;
  int BestScore = 0;
  int Gold = 0;
  int RateCount = 0;
  // The small stars the map draws, all of them the ending level's.
  long StarsDrawn = 0;
};

constexpr int EndingLevelNumber = 7;

Standing StandingNow(const RecordingRenderer& renderer) {
  Standing now{ProgressOf(EndingLevelNumber), ProgressOf(EndingLevelNumber + 1),
               LevelScoreTable.GetBestScore(GamePlayers->CurrentPlayerId(), LevelFileName(EndingLevelNumber)),
               Settings.Money[GoldResource], Settings.RateCount, 0};
  auto isStar = [](const RecordingRenderer::Draw& draw) { return draw.TextureName == "star_small.png"; };
  now.StarsDrawn = std::count_if(renderer.Draws.begin(), renderer.Draws.end(), isStar);
  return now;
}

// The player opens level 7 from the map as the ending level, makes its last move where it has one,
// and closes the window once the level stands where the quit comes, on the screen given (the level
// itself when none): the pause dialog, which the window's deactivation opens; the offer to
// continue, which the level opens; the not-enough-gold dialog, which the offer's buy button opens;
// or a screen after the level.
struct QuitHand {
  QuitHand(EndingLevel level, bool makesTheMove, FieldState quitIn, const BaseScene* screen)
      : Level(std::move(level)), MakesTheMove(makesTheMove), QuitIn(quitIn), Screen(screen) {}

  EndingLevel Level;
  bool MakesTheMove;
  FieldState QuitIn;
  const BaseScene* Screen;
  Standing Before;
  bool Opened = false;
  bool Arrived = false;
  bool Bought = false;
  ChainDrag Drag;
  // Where the window was closed.
  const SceneInput* QuitScene = nullptr;
  FieldState QuitState = Intro;

  void operator()(SteeredGame& game) {
    if (!Opened) {
      if (MapIsShown()) OpenLevel(game.Renderer);
      return;
    }
    if (!CurrentField || QuitScene) return;
    Field& field = *CurrentField;
    if (!Arrived) {
      if (field.State == QuitIn) {
        Arrive(game);
      } else if (MakesTheMove && CurrentScene == &GameSceneInstance) {
        Drag.Next(field, game);
      }
      return;
    }
    if (PendingScene) return;
    if (Screen == &NotEnoughMoneySceneInstance && CurrentScene == &ContinueGameSceneInstance && !Bought) {
      const Button& buy = *ContinueGameSceneInstance.PlayButton;
      game.Send(WindowEvent::Kind::LeftDown, buy.CenterX, buy.CenterY);
      game.Send(WindowEvent::Kind::LeftUp, buy.CenterX, buy.CenterY);
      Bought = true;
    }
    if (CurrentScene != (Screen ? Screen : &GameSceneInstance)) return;
    QuitScene = CurrentScene;
    QuitState = field.State;
    game.Send(WindowEvent::Kind::Close);
  }

  void OpenLevel(const RecordingRenderer& renderer) {
    Before = StandingNow(renderer);
    CurrentLevelId = {EndingLevelNumber, 0};
    CurrentLevel.ReadLevelText(LevelFileName(EndingLevelNumber), Level.Text());
    UnloadLevelTextures();
    LoadLevelTextures(EndingLevelNumber);
    GameHandOvers->OpenLevelScene();
    Opened = true;
  }

  void Arrive(SteeredGame& game) {
    Arrived = true;
    if (Screen == &PauseGameSceneInstance) {
      game.Send(WindowEvent::Kind::Deactivate);
      game.Send(WindowEvent::Kind::Activate);
    }
  }
};

// The window closed while the stars rise (in the end bonus, in the win's pause, under the pause
// dialog the window's deactivation opened), or over a missed end's offer to continue: after a
// restart the map shows what the end earned. A level quit in play books nothing, and one quit after
// its end is not booked again.
TEST(GlowstoneTrekGame, ALevelQuitInItsEndIsBookedAsLeavingItWouldBookIt) {
  struct Case {
    const char* Label;
    EndingLevel Level;
    bool MakesTheMove;
    FieldState QuitIn;
    const BaseScene* Screen;
    bool Won;
    bool Booked;
  };
  const Case cases[] = {
      {"quit in the win's pause", ChipsClearedWithAMoveToSpare(), true, WinPause, nullptr, true, true},
      {"quit in the end bonus", ChipsClearedWithAMoveToSpare(), true, EndBonus, nullptr, true, true},
      {"quit beneath the pause dialog opened in the end bonus", ChipsClearedWithAMoveToSpare(), true, EndBonus,
       &PauseGameSceneInstance, true, true},
      {"quit beneath the offer to continue: a loss paid by its star", LeftoverMissesTheLastLayer(), true,
       ContinueOffer, &ContinueGameSceneInstance, false, true},
      {"quit beneath the not-enough-gold dialog the offer's buy button opened", LeftoverMissesTheLastLayer(), true,
       ContinueOffer, &NotEnoughMoneySceneInstance, false, true},
      {"quit on the screen after the level, which booked it as it opened", ChipsClearedWithAMoveToSpare(), true, Won,
       &LevelEndSceneInstance, true, true},
      {"quit in play, with the move still to make", ChipsClearedWithAMoveToSpare(), false, Play, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    TemporaryFolder home;
    home.WriteFile("Brightwerk/GlowstoneTrek/settings.txt", Scrambled("FirstLaunch=0\nMoney={ 0, 10, 5, 1 }\n"));
    QuitHand hand(c.Level, c.MakesTheMove, c.QuitIn, c.Screen);
    RunTheGameIn(home, std::ref(hand));
    ASSERT_EQ(c.Screen ? c.Screen : &GameSceneInstance, hand.QuitScene) << "the screen the window was closed on";
    ASSERT_EQ(c.QuitIn, hand.QuitState) << "where the level stood";
    Standing after;
    RunTheGameIn(home, [&](SteeredGame& game) {
      if (!MapIsShown() || game.DrawnScene != &MapSceneInstance) return;
      after = StandingNow(game.Renderer);
      game.Send(WindowEvent::Kind::Close);
    });
    const Standing& before = hand.Before;
    EXPECT_EQ(c.Won ? LevelEntry::OneStar : before.Progress, after.Progress) << "the level's star";
    EXPECT_EQ(c.Won ? LevelEntry::Open : before.NextProgress, after.NextProgress) << "the next level";
    EXPECT_EQ(c.Won ? 1 : 0, after.StarsDrawn) << "stars the map shows";
    EXPECT_EQ(c.Won, after.BestScore > 0) << "the best score";
    EXPECT_EQ(before.Gold + (c.Booked ? GameplaySettings.EndLevelMoneyFor(1) : 0), after.Gold) << "the gold";
    EXPECT_EQ(before.RateCount + (c.Booked ? 1 : 0), after.RateCount) << "levels played to the rate dialog";
  }
}

}  // namespace

namespace {

class GameServicesStart : public StartupFixture {};

TEST_F(GameServicesStart, InstalledBeforeTheStartTheSettingsBringTheOffersStateAndTheFieldsEffectsShow) {
  Folders.User.WriteFile("settings.txt",
                         Scrambled("Money={ 0, 0, 5, 1 }\n<Offers>\n{\n   CurrentAttemptsNum=2\n   Level=7\n}\n"));
  WriteData("effects.desc", "PtcFile = particles.ptc\n");
  Folders.Data.WriteFile("particles.ptc", "<Emitter>\n{\n Name = spark\n Loop = 1\n}\n");
  InstallGameServices();
  GlowstoneTrekGame game;

  game.StartGame();
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 2);
  EXPECT_EQ(OffersInstance.Level, 7);
  RunSteps(StartupStepCount);
  ASSERT_EQ(StartupStep, 16);
  ASSERT_NE(GameFXHostInstance.Particles, nullptr) << "the particles are loaded into the game's own host";
  EXPECT_NE(GameFXHostInstance.Particles->FindEmitter("spark"), nullptr);

  GameFieldEffects->SpawnLightning(LightningRequest{{100, 100}, {300, 100}, 20, 5, 4, 10, 0});
  Renderer->Draws.clear();
  DrawFXLayer(GameFXHost::LightningLayer);
  EXPECT_EQ(Renderer->Draws.size(), 2u) << "the bolt's glow and core";
}

TEST_F(GameServicesStart, EnergyEarnedWhileAwayFollowsTheCeilingAndPeriodOfTheGameplayData) {
  constexpr std::int64_t Now = 2208988800;
  struct Case {
    const char* Label;
    const char* Gameplay;
    int SavedEnergy;
    int Energy;
  };
  // Away for three hours in each case; the defaults are a ceiling of 5 and an hour a unit.
  const Case cases[] = {
      {"a ceiling of 10, half an hour a unit", "EnergyMaxValue = 10\nEnergyRefillTime = 1800\n", 7, 10},
      {"two hours a unit", "EnergyRefillTime = 7200\n", 2, 3},
  };
  for (const Case& c : cases) {
    ResetAllGlobals();
    Prepare();
    FakeClock wallClock;
    wallClock.Set(Now);
    GameClock = &wallClock;
    SteppingClock frameClock(FrameMicroseconds);
    GameFrameClock = FrameClock(&frameClock);
    WriteData("gameplay.desc", c.Gameplay);
    Folders.User.WriteFile("settings.txt", Scrambled("FirstLaunch=0\nMoney={ 0, 0, " + std::to_string(c.SavedEnergy) +
                                                     ", 1 }\n<EnergyRefillTimer>\n{\n   Time=" +
                                                     std::to_string(Now - 3 * 3600) + "\n}\n"));
    InstallGameServices();
    GlowstoneTrekGame game;

    game.StartGame();
    for (int frame = 0; frame < FramesToRun && StartupStep < StartupStepCount; ++frame) game.UpdateFrame();
    ASSERT_EQ(StartupStep, StartupStepCount) << c.Label;
    EXPECT_EQ(Settings.Money[EnergyResource], c.Energy) << c.Label;
  }
}

// Every name of the per-user folder and of its subfolders that holds "-unreadable-".
std::vector<std::string> FilesKeptAside(const std::string& folder) {
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    if (name.find("-unreadable-") != std::string::npos) kept.push_back(name);
  }
  return kept;
}

// A player who keeps a copy of the save folder inside it, older or damaged, starts from the saves
// the game wrote last, and the copy stays as it was.
TEST_F(GameServicesStart, SavesAreReadFromThePerUserFolderAndACopyInOneOfItsSubfoldersIsLeftAlone) {
  struct Save {
    const char* Name;
    std::string Newer;
    std::string Older;
    std::string NewerState;
    std::function<std::string()> StartedWith;
  };
  const Save saves[] = {
      {"settings.txt", Scrambled("FirstLaunch=0\nMoney={ 0, 321, 5, 1 }\n"),
       Scrambled("FirstLaunch=0\nMoney={ 0, 45, 5, 1 }\n"), "321",
       [] { return std::to_string(Settings.Money[GoldResource]); }},
      {"scores.txt", Scrambled("Scores={ level001.lvl, OfflinePlayerId, 1200 }\n"),
       Scrambled("Scores={ level001.lvl, OfflinePlayerId, 900 }\n"), "1200",
       [] { return std::to_string(LevelScoreTable.GetBestScore("OfflinePlayerId", "level001.lvl")); }},
      {"players.txt", ScrambledWide(u"<UserPlayer>\n{\n   Id=42\n   FirstName=Anna\n}\n"),
       ScrambledWide(u"<UserPlayer>\n{\n   Id=42\n   FirstName=Olga\n}\n"), "Anna",
       [] { return WideToUtf8(PlayerRegistryInstance.User->FirstName); }},
      {"statistics.txt", Scrambled("Chains={ 0, 0, 0, 7 }\n"), Scrambled("Chains={ 0, 0, 0, 2 }\n"), "7",
       [] { return std::to_string(StatisticsInstance.Chains[3]); }},
      {"sessions.txt", Scrambled("<SessionStat>\n{\n   LevelName=level001.lvl\n   Score=1200\n}\n"),
       Scrambled("<SessionStat>\n{\n   LevelName=level001.lvl\n   Score=900\n}\n"), "1200",
       [] {
         const auto& sessions = StatisticsInstance.SessionList;
         return sessions.size() == 1 ? std::to_string(sessions.front().Score) : "no single session";
       }},
  };
  const std::string damaged = "\x01\x02 not a save \xff";
  for (const Save& save : saves) {
    for (const std::string& copy : {save.Older, damaged}) {
      const std::string label = std::string(save.Name) + (copy == damaged ? ", damaged copy" : ", older copy");
      ResetAllGlobals();
      Prepare();
      const std::string copyName = std::string("zbackup/") + save.Name;
      Folders.User.WriteFile(save.Name, save.Newer);
      Folders.User.WriteFile(copyName, copy);
      InstallGameServices();
      GlowstoneTrekGame game;

      testing::internal::CaptureStderr();
      game.StartGame();
      RunSteps(StartupStepCount);
      testing::internal::GetCapturedStderr();
      ASSERT_EQ(StartupStep, StartupStepCount) << label;
      EXPECT_EQ(save.StartedWith(), save.NewerState) << label;
      EXPECT_EQ(Folders.User.ReadFile(copyName), copy) << label;
      EXPECT_EQ(FilesKeptAside(Folders.User.Path()), std::vector<std::string>{}) << label;
    }
  }
}

}  // namespace
