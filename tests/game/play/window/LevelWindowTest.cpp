#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/fx/TextFX.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/platform/FolderPaths.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/Field.h"
#include "game/field/FieldFlights.h"
#include "game/field/TutorialSteps.h"
#include "game/level/LevelNames.h"
#include "game/play/BonusFX.h"
#include "game/play/ComposedBoard.h"
#include "game/play/FieldPresentation.h"
#include "game/play/GameDialogScene.h"
#include "game/play/HudLayout.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ChainDrag.h"
#include "tests/support/DrawNextFrameWhole.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/ScopedWorkingFolder.h"

namespace {

// Every frame is this long on the game's clock, the longest frame the game counts, so a level plays
// through in as few frames as it can.
constexpr std::int64_t FrameMicroseconds = 66000;
// Frames a level may take at most before the test gives up on it.
constexpr int MostFramesPerLevel = 4000;
// A timed level plays this many seconds here instead of its own limit.
constexpr float ShortTime = 12.0f;
// The tile level gets this few moves, too few to break every tile, so that it offers to continue.
constexpr int ShortLevel = 3;
constexpr int ShortMoves = 2;
// A tutorial step is played once its panel has dropped in and shown its arrow (ms into the step).
constexpr float TutorialShownMs = 600.0f;
// A pixel counts as changed when its channels differ by more than this in sum.
constexpr int ChangeThreshold = 60;

struct Frame {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  bool Empty() const { return Pixels.empty(); }

  int Brightest(Point p) const {
    const std::uint8_t* rgb = At(static_cast<int>(p.x), static_cast<int>(p.y));
    return std::max({rgb[0], rgb[1], rgb[2]});
  }
  int Darkest(Point p) const {
    const std::uint8_t* rgb = At(static_cast<int>(p.x), static_cast<int>(p.y));
    return std::min({rgb[0], rgb[1], rgb[2]});
  }

  float ChangedShare(const Frame& other, const Rect& area) const {
    int changed = 0;
    int all = 0;
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(Height, static_cast<int>(area.bottom)); ++y) {
      for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(Width, static_cast<int>(area.right)); ++x) {
        const std::uint8_t* a = At(x, y);
        const std::uint8_t* b = other.At(x, y);
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > ChangeThreshold) ++changed;
        ++all;
      }
    }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
  }

  int DifferingPixels(const Frame& other) const {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < Pixels.size() && i + 3 < other.Pixels.size(); i += 4) {
      if (!std::equal(&Pixels[i], &Pixels[i] + 3, &other.Pixels[i])) ++differing;
    }
    return differing;
  }

  void Save(const std::string& name) const {
    std::vector<std::uint8_t> png = EncodePng(Width, Height, 4, Pixels);
    std::ofstream(std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
};

// The real window of the shared SDL platform, with the script's mouse events given to the game
// before the window's own, and the script told of every frame drawn, before it is shown.
class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(Platform& real) : Real(real) {}

  void ScreenSize(int& width, int& height) override { Real.ScreenSize(width, height); }
  std::vector<DisplayMode> DisplayModes() override { return Real.DisplayModes(); }
  bool CreateMainWindow(const IntRect& outerRect) override { return Real.CreateMainWindow(outerRect); }
  void DestroyMainWindow() override { Real.DestroyMainWindow(); }
  void ShowMainWindow(WindowShow how) override { Real.ShowMainWindow(how); }
  void SetWindowTitle(const std::u16string& title) override { Real.SetWindowTitle(title); }
  IntRect OuterRectForClient(const IntRect& client) override { return Real.OuterRectForClient(client); }
  void EnterFullscreen(const DisplayMode& mode) override { Real.EnterFullscreen(mode); }
  void LeaveFullscreen() override { Real.LeaveFullscreen(); }
  void MoveMainWindow(const IntRect& outerRect) override { Real.MoveMainWindow(outerRect); }
  void DrawableSize(int& width, int& height) override { Real.DrawableSize(width, height); }
  CursorHandle ArrowCursor() override { return Real.ArrowCursor(); }
  CursorHandle LoadCursorFile(const std::string& path, int size) override { return Real.LoadCursorFile(path, size); }
  void DestroyCursor(CursorHandle cursor) override { Real.DestroyCursor(cursor); }
  void SetWindowCursor(CursorHandle cursor) override { Real.SetWindowCursor(cursor); }
  bool PollEvent(WindowEvent& event) override {
    if (!Events.empty()) {
      event = Events.front();
      Events.pop_front();
      return true;
    }
    // The window's own input is left out: a pointer over the window would play along.
    WindowEvent own;
    while (Real.PollEvent(own)) {
      if (own.Type == WindowEvent::Kind::Quit || own.Type == WindowEvent::Kind::Close) {
        event = own;
        return true;
      }
    }
    return false;
  }
  bool WaitEvent(WindowEvent& event) override { return Real.WaitEvent(event); }
  void PostQuit() override { Events.push_back({WindowEvent::Kind::Quit}); }
  bool SetSwapInterval(int interval) override { return Real.SetSwapInterval(interval); }
  bool SwapWaitsForDisplay() override { return Real.SwapWaitsForDisplay(); }
  bool SwapKeepsBackBuffer() override { return Real.SwapKeepsBackBuffer(); }
  int DisplayRefreshRate() override { return Real.DisplayRefreshRate(); }
  std::int64_t SteadyMicroseconds() override { return Real.SteadyMicroseconds(); }
  // The test's frames come as fast as they are drawn, whatever the display's pace.
  void SleepMicroseconds(std::int64_t) override {}
  void SwapBuffers() override {
    if (OnFrame) OnFrame();
    Real.SwapBuffers();
  }
  void* CreateGLContext() override { return Real.CreateGLContext(); }
  bool MakeGLContextCurrent(void* context) override { return Real.MakeGLContextCurrent(context); }
  void DeleteGLContext(void* context) override { Real.DeleteGLContext(context); }
  void* GetGLProcAddress(const char* name) override { return Real.GetGLProcAddress(name); }
  void ShowMessageBox(const std::string& title, const std::string& text) override { Real.ShowMessageBox(title, text); }

  std::deque<WindowEvent> Events;
  std::function<void()> OnFrame;

 private:
  Platform& Real;
};

PlatformSDL2& SharedPlatform() {
  static PlatformSDL2* platform = new PlatformSDL2;
  return *platform;
}


// The game from its start, played by a script: the title, the first level, then the level the test
// asks for, dragged chain by chain (the tutorial's chains first) until it is won or lost.
class LevelWindowTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    if (!SharedPlatform().Init()) GTEST_SKIP() << "no window system: " << SharedPlatform().Error();
    GameFrameClock.Source = &Clock;
    ASSERT_TRUE(SaveWindowedSettings());
  }

  // The pictures are judged at the windowed client's size, not the screen's: the game starts
  // windowed, from a settings file that says so and is otherwise a first start's.
  static bool SaveWindowedSettings() {
    std::string settings = "FullScreen=0\nMoney={ 0, 0, 5, 1 }\n";
    ScrambleText(settings);
    std::ofstream file(GetUserFolderPath() + "/settings.txt", std::ios::binary);
    file << settings;
    return static_cast<bool>(file);
  }

  void RunTheGame() {
    ScopedWorkingFolder run(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string());
    ScriptedPlatform platform(SharedPlatform());
    Script = &platform;
    platform.OnFrame = [this] { OnFrame(); };
    InstallGameServices();
    Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
    GlowstoneTrekGame game;
    Game = &game;
    RunGame(platform, game);
    Game = nullptr;
  }

  void OnFrame() {
    ++Frames;
    if (OnDialogFrame()) return;
    SkipComic();
    if (CurrentScene != &GameSceneInstance || !CurrentField) {
      // The level's own end can hand over to the level-end scene before its picture is due.
      if (Frames > MostFramesPerLevel || Result != Play) QuitGame();
      return;
    }
    if (!Started) {
      StartTestedLevel();
      return;
    }
    Field& field = *CurrentField;
    if (++LevelFrames > MostFramesPerLevel) QuitGame();
    if (field.State == Won || field.State == Failed) {
      Result = field.State;
      if (++EndFrames == EndFramesShown) EndLevel(field);
      return;
    }
    KeepPanelsAndEffects(field);
    if (!Script->Events.empty()) return;
    if (!Paused && field.State == Play && !Dragging) {
      // Losing the focus pauses the level; the focus comes straight back.
      Paused = true;
      Script->Events.push_back({WindowEvent::Kind::Deactivate});
      Script->Events.push_back({WindowEvent::Kind::Activate});
      return;
    }
    if (Dragging) {
      FinishDrag();
    } else if (field.State == ShowField) {
      // The memory goal shows its chips until the first touch.
      Frame shown = Read();
      ExpectChipsDrawn(shown);
      Tap(field.At({0, 0}).Position);
    } else if (field.State == Tutorial && field.StateTimer > -TutorialShownMs) {
      return;
    } else if ((field.State == Play || field.State == Tutorial) && !field.Dragging) {
      StartDrag(field);
    }
  }

  // The dialogs over the level, once shown: the pause dialog plays on, the offer to continue is
  // declined so that the level fails. Each is kept as a picture the first time.
  bool OnDialogFrame() {
    GameDialogScene* dialog = nullptr;
    Button* answer = nullptr;
    std::string picture;
    if (CurrentScene == &PauseGameSceneInstance) {
      dialog = &PauseGameSceneInstance;
      answer = PauseGameSceneInstance.PlayButton;
      picture = "pause";
    } else if (CurrentScene == &ContinueGameSceneInstance) {
      dialog = &ContinueGameSceneInstance;
      answer = ContinueGameSceneInstance.CloseButton;
      picture = "continue";
    } else {
      return false;
    }
    if (++DialogFrames > MostFramesPerLevel) QuitGame();
    if (dialog->State != SceneShown || !Script->Events.empty()) return true;
    if (Kept.insert(picture).second) {
      Frame shown = Read();
      shown.Save(Name() + "-" + picture + ".png");
      ExpectPanelDrawn(shown, *dialog);
      ExpectPointsAtChainEnds();
    }
    EXPECT_NE(nullptr, answer);
    if (answer) Tap({answer->CenterX, answer->CenterY});
    return true;
  }

  // The goal panel at rest, the first tutorial panel with its arrow, and the first frame with a
  // lightning bolt and a bonus flight under way.
  void KeepPanelsAndEffects(const Field& field) {
    if (field.State == ShowGoal && field.StateTimer < 1000 && Kept.insert("intro").second) {
      Frame intro = Read();
      intro.Save(Name() + "-intro.png");
      HudLayout hud = GameSceneInstance.Layout();
      Point centre = FieldCentre(field);
      Point size = hud.SizeOf("ls_mount");
      // The panel's pale plate, a little in from its right edge.
      EXPECT_GT(intro.Darkest({centre.x + size.x * 0.45f, centre.y}), 170) << "the goal panel's plate";
    }
    bool shown = field.State == Tutorial && field.StateTimer <= -TutorialShownMs;
    if (shown && Kept.insert("tutorial").second) Read().Save(Name() + "-tutorial.png");
    bool flying = std::any_of(GameFXHostInstance.ActiveFX.begin(), GameFXHostInstance.ActiveFX.end(),
                              [](const auto& effect) { return dynamic_cast<const BonusFX*>(effect.get()) != nullptr; });
    if (flying && !GameFXHostInstance.Lightnings.empty() && Kept.insert("effects").second) {
      Read().Save(Name() + "-effects.png");
    }
  }

  // The dialog's panel over the dimmed level: its pale plate just inside the panel's left edge.
  static void ExpectPanelDrawn(const Frame& frame, GameDialogScene& dialog) {
    HudLayout layout = dialog.Layout();
    Rect mount = layout.RectOf(GameDialogScene::MediumMount);
    ASSERT_GT(mount.Width(), 0);
    Point plate{mount.left + mount.Width() * 0.06f, mount.Center().y};
    EXPECT_GT(frame.Darkest(plate), 170) << "the plate at " << plate.x << ", " << plate.y;
  }

  // Each chain's points rise from where it ended, one text a chain: two quick chains show two.
  void ExpectPointsAtChainEnds() const {
    int texts = 0;
    for (const auto& effect : GameFXHostInstance.ActiveFX) {
      const auto* text = dynamic_cast<const TextFX*>(effect.get());
      if (!text) continue;
      ++texts;
      Point start = text->Points.front();
      // A chain ending in the top row starts its points lower, so that they stay on the screen.
      bool atAnEnd = std::any_of(ChainEnds.begin(), ChainEnds.end(), [start](Point end) {
        return std::abs(start.x - end.x) < 1 && start.y > end.y - 1;
      });
      EXPECT_TRUE(atAnEnd) << "points at " << start.x << ", " << start.y << " where no chain ended";
    }
    EXPECT_LE(texts, static_cast<int>(ChainEnds.size()));
  }

  // A first launch shows the opening comic before level 1: the player skips it.
  static void SkipComic() {
    ComicsScene& comic = ComicsSceneInstance;
    if (CurrentScene == &comic && comic.State == SceneShown && !comic.HasAnswered()) comic.OnBack();
  }

  // Level 1 comes first on a first launch; another level replaces it as the booster selection would.
  void StartTestedLevel() {
    Started = true;
    if (GetParam() == 1) return;
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
    CurrentLevelId = {GetParam(), 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(GetParam())));
    if (CurrentLevel.IsTimed()) CurrentLevel.FullTime = ShortTime;
    if (GetParam() == ShortLevel) CurrentLevel.FullMoves = ShortMoves;
    UnloadLevelTextures();
    LoadLevelTextures(GetParam());
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
  }

  std::vector<Cell> NextChain(const Field& field) const {
    if (field.State == Tutorial && IsCellStep(field)) return field.TutorialSteps[field.TutorialStep];
    if (field.Candidates.empty()) return {};
    return ChainCells(field, field.Candidates.front().Chain);
  }

  void StartDrag(const Field& field) {
    std::vector<Cell> chain = NextChain(field);
    if (chain.size() < 3) return;
    Path = DragPath(chain);
    Before = Read();
    PressedInPlay = field.State == Play;
    Point at = field.At(Path.front()).Position;
    Script->Events.push_back({WindowEvent::Kind::LeftDown, at.x, at.y});
    for (std::size_t i = 1; i < Path.size(); ++i) {
      Point next = field.At(Path[i]).Position;
      Script->Events.push_back({WindowEvent::Kind::MouseMove, next.x, next.y});
    }
    Dragging = true;
  }

  // With the whole chain selected the frame shows it, the first time in play (a tutorial step over
  // cells dims the others) with the field and the HUD; then the chain is let go.
  void FinishDrag() {
    Dragging = false;
    if (!HeldChain && PressedInPlay && CurrentField->Dragging) {
      HeldChain = true;
      Frame held = Read();
      held.Save(Name() + "-chain.png");
      ExpectChainSelected(held);
      ExpectComposedAsDrawnWhole();
      // Before the press no chip is dimmed by the selection.
      if (CurrentLevel.Mode != MemoryGoal) ExpectChipsDrawn(Before);
      ExpectHudDrawn(held);
    }
    Point at = CurrentField->At(Path.back()).Position;
    Script->Events.push_back({WindowEvent::Kind::LeftUp, at.x, at.y});
    ChainEnds.push_back(at);
  }

  // The still part of the level comes from a picture composed earlier, with the lit cells drawn
  // again over it: the same frame drawn with the still part drawn whole shows the same pixels.
  // Both are drawn straight onto the window: a frame drawn into the renderer's kept picture may
  // differ from that by a step in a channel here and there, as Mesa rounds a little differently
  // drawing into a picture of its own.
  void ExpectComposedAsDrawnWhole() {
    DrawNextFrameWhole();
    Game->RenderFrame();
    Frame composed = Read();
    LevelBoard.Release();
    Game->RenderFrame();
    Frame whole = Read();
    ASSERT_EQ(whole.Pixels.size(), composed.Pixels.size());
    EXPECT_EQ(composed.DifferingPixels(whole), 0);
  }

  void EndLevel(const Field&) {
    Frame end = Read();
    end.Save(Name() + "-end.png");
    ExpectHudDrawn(end);
    QuitGame();
  }

  std::string Name() const { return "level" + std::to_string(GetParam()); }

  GlowstoneTrekGame* Game = nullptr;

  void Tap(Point at) {
    Script->Events.push_back({WindowEvent::Kind::LeftDown, at.x, at.y});
    Script->Events.push_back({WindowEvent::Kind::LeftUp, at.x, at.y});
  }

  static Frame Read() {
    Frame frame;
    auto* renderer = dynamic_cast<RendererGLSDL2*>(Graphics.Renderer.get());
    if (!renderer) return frame;
    frame.Width = renderer->GetWidth();
    frame.Height = renderer->GetHeight();
    renderer->ReadFrame(frame.Pixels);
    return frame;
  }

  Rect CellRect(Cell cell) const {
    Point centre = CurrentField->At(cell).Position;
    float half = TileSize / 2;
    return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
  }

  // The field: the chips glow over their dark cells.
  void ExpectChipsDrawn(const Frame& frame) const {
    int chips = 0;
    int bright = 0;
    for (int index = 0; index < FieldCells; ++index) {
      const Tile& tile = CurrentField->Grid[index];
      if (!tile.HasChip() || tile.Obstacle) continue;
      ++chips;
      if (frame.Brightest(tile.Position) > 150) ++bright;
    }
    EXPECT_GT(chips, 0);
    EXPECT_GE(bright * 10, chips * 8) << bright << " of " << chips << " chips bright at their centres";
  }

  // The HUD: the moves or time panel's pale plate, above its bar.
  void ExpectHudDrawn(const Frame& frame) const {
    HudLayout hud = GameSceneInstance.Layout();
    Rect panel = hud.RectOf("tp_mount");
    ASSERT_GT(panel.Width(), 0);
    Point plate{panel.Center().x, panel.top + panel.Height() * 35 / 135};
    EXPECT_GT(frame.Darkest(plate), 170) << "the plate at " << plate.x << ", " << plate.y;
    Rect top = hud.RectOf("mount_up");
    EXPECT_LT(frame.Brightest({top.left + top.Width() * 0.97f, top.top + top.Height() * 0.5f}), 120) << "the dark panel";
  }

  // The selected cells light up and get their outline.
  void ExpectChainSelected(const Frame& held) const {
    Rect area = CellRect(Path.front());
    for (Cell cell : Path) {
      Rect r = CellRect(cell);
      area = {std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
              std::max(area.bottom, r.bottom)};
    }
    EXPECT_GT(held.ChangedShare(Before, area), 0.05f);
  }

  SteppingClock Clock{FrameMicroseconds};
  ScriptedPlatform* Script = nullptr;
  int Frames = 0;
  int LevelFrames = 0;
  bool Started = false;
  bool Dragging = false;
  std::vector<Cell> Path;
  // Where each chain let go so far ended.
  std::vector<Point> ChainEnds;
  Frame Before;
  bool PressedInPlay = false;
  bool HeldChain = false;
  int EndFrames = 0;
  FieldState Result = Play;
  bool Paused = false;
  int DialogFrames = 0;
  // The pictures kept already, by name.
  std::set<std::string> Kept;

  static constexpr int EndFramesShown = 20;
};

TEST_P(LevelWindowTest, PlaysTheLevelToItsEnd) {
  RunTheGame();
  EXPECT_TRUE(HeldChain) << "a chain was dragged";
  EXPECT_TRUE(Kept.count("intro")) << "the goal panel was shown";
  EXPECT_TRUE(Kept.count("pause")) << "the pause dialog was shown";
  if (GetParam() == ShortLevel) {
    EXPECT_TRUE(Kept.count("continue")) << "the offer to continue was shown";
  }
  EXPECT_TRUE(Result == Won || Result == Failed) << "the level ended; it was in state " << Result;
}

// Score by moves with its tutorial, tile layers, collect, score by time, clear the chips, memory.
INSTANTIATE_TEST_SUITE_P(EveryGoal, LevelWindowTest, testing::Values(1, 3, 4, 5, 7, 10));

}  // namespace
