#include "game/play/IntroPanels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/SpriteFX.h"
#include "engine/graphics/Sprite.h"
#include "engine/gui/GUIControl.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/FieldFlights.h"
#include "game/field/TutorialSteps.h"
#include "game/play/GameFXHost.h"
#include "game/play/GoalPanel.h"
#include "game/play/TutorialPointers.h"
#include "game/level/LevelNames.h"
#include "tests/game/play/GameSceneFixture.h"
#include "tests/game/play/WindowSizeSweep.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

// Level 3: a tile level whose text step points an arrow at the shuffle button. Level 6: the action
// tutorial, fireball, fireball, detonate.
constexpr int ArrowLevel = 3;
constexpr int ActionTutorialLevel = 6;

// The tutorial arrows on the effect host.
std::vector<SpriteFX*> TutorialArrows() {
  std::vector<SpriteFX*> arrows;
  for (FXBase* pointer : GameFXHostInstance.TutorialButtonPointers) {
    auto* sprite = dynamic_cast<SpriteFX*>(pointer);
    if (sprite && sprite->Sprite && sprite->Sprite->Name == "tutorial_arrow") arrows.push_back(sprite);
  }
  return arrows;
}

class IntroPanelsTest : public GameSceneFixture {
 protected:
  static HudLayout Layout() { return GameSceneInstance.Layout(); }

  static void DrawPanels() {
    HudLayout layout = Layout();
    DrawLevelPanels(GameSceneInstance, layout, field());
  }

  static std::vector<std::pair<float, float>> Coordinates(const std::vector<Point>& points) {
    std::vector<std::pair<float, float>> coordinates;
    for (const Point& point : points) coordinates.emplace_back(point.x, point.y);
    return coordinates;
  }

};

TEST_F(IntroPanelsTest, TheGoalTextNamesTheScoreAndTheMovesLeft) {
  LocalizationInstance.LoadFile("strings.txt");
  StartLevel(MovesLevel);
  EXPECT_EQ(u"Score 8000 points\nin 12 moves", IntroGoalText());
  CurrentLevel.MovesUsed = 5;
  EXPECT_EQ(u"Score 8000 points\nin 7 moves", IntroGoalText());
  CurrentLevel.MovesUsed = 15;
  EXPECT_EQ(u"Score 8000 points\nin 0 moves", IntroGoalText()) << "never fewer than none";
}

TEST_F(IntroPanelsTest, ATimedConditionKeepsItsNumberMark) {
  StartLevel(TimedLevel);
  LocalizationInstance.SetText("levelgoal_condition_time", u"within %i seconds");
  LocalizationInstance.SetText("levelgoal_mode0", u"Reach the target");
  EXPECT_EQ(u"Reach the target\nwithin %i seconds", IntroGoalText());
}

TEST_F(IntroPanelsTest, TheGoalPanelSlidesInStandsAndSlidesOut) {
  StartLevel(MovesLevel);
  field().SetState(ShowGoal);
  HudLayout layout = Layout();
  float width = layout.SizeOf("ls_mount").x;
  ASSERT_GT(width, 0);
  Point home = FieldCentre(field());
  // ShowGoal lasts 2000 ms: 400 in, 1200 still, 400 out, over 1.1 panel widths each way.
  struct Case {
    float TimerMs;
    float WidthsFromHome;
  };
  const Case cases[] = {{2000, -1.1f}, {1800, -0.55f}, {1600, 0}, {1000, 0}, {400, 0}, {200, 0.55f}, {0, 1.1f}};
  for (const Case& c : cases) {
    field().StateTimer = c.TimerMs;
    Point at = IntroPanelPosition(layout, field());
    EXPECT_NEAR(home.x + c.WidthsFromHome * width, at.x, 0.01f) << "at " << c.TimerMs << " ms";
    EXPECT_FLOAT_EQ(home.y, at.y);
  }
}

TEST_F(IntroPanelsTest, TheTutorialPanelGoesWhereTheCellsLeaveMoreRoom) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  field().StateTimer = -1000;
  float margin = TileSize * 0.1f;
  Rect cells = TutorialStepRect(field());
  ASSERT_GT(Graphics.ScreenHeight - cells.bottom, 0);
  ASSERT_GT(cells.top, Graphics.ScreenHeight - cells.bottom) << "row 6 lies low on the screen";
  TutorialPanelPlace above = TutorialPanelPosition(field());
  EXPECT_TRUE(above.Flipped);
  EXPECT_FLOAT_EQ(cells.top - margin, above.Anchor.y);
  EXPECT_FLOAT_EQ(FieldRect(field()).Center().x, above.Anchor.x);

  field().TutorialSteps[field().TutorialStep] = {{0, 2}, {0, 3}, {0, 4}};
  cells = TutorialStepRect(field());
  TutorialPanelPlace below = TutorialPanelPosition(field());
  EXPECT_FALSE(below.Flipped);
  EXPECT_FLOAT_EQ(cells.bottom + margin, below.Anchor.y);

  field().TutorialSteps[field().TutorialStep] = {Cell::None()};
  TutorialPanelPlace text = TutorialPanelPosition(field());
  EXPECT_FALSE(text.Flipped);
  EXPECT_FLOAT_EQ(FieldRect(field()).top + margin, text.Anchor.y) << "a text step hangs below the field's top edge";
}

// The box around a draw's corners; inside out (left beyond right) for a draw without any.
Rect BoundsOf(const RecordingRenderer::Draw& draw) {
  Rect box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vertex& v : draw.Vertices) {
    box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x), std::max(box.bottom, v.y)};
  }
  return box;
}

// The box around the first draw of the texture.
Rect DrawnBox(const RecordingRenderer& renderer, const std::string& texture) {
  for (const RecordingRenderer::Draw& draw : renderer.Draws) {
    if (draw.TextureName == texture && !draw.Vertices.empty()) return BoundsOf(draw);
  }
  ADD_FAILURE() << "nothing drawn with " << texture;
  return {};
}

TEST_F(IntroPanelsTest, TheTutorialPanelsGuideStaysInTheWindowAndOutOfTheHudBand) {
  struct Shape {
    int Width;
    int Height;
  };
  // Cells of the top rows, the middle, the bottom, a column from top to bottom, and a text step.
  const std::vector<std::vector<Cell>> steps = {{{0, 2}, {0, 3}, {0, 4}}, {{1, 2}, {1, 3}, {1, 4}},
                                                {{3, 2}, {3, 3}, {3, 4}}, {{7, 2}, {7, 3}, {7, 4}},
                                                {{0, 3}, {3, 3}, {6, 3}}, {Cell::None()}};
  for (Shape shape : {Shape{1280, 720}, {1024, 576}, {1024, 768}, {768, 1024}}) {
    SCOPED_TRACE(std::to_string(shape.Width) + "x" + std::to_string(shape.Height));
    ResetAllGlobals();
    Load(shape.Width, shape.Height);
    StartLevel(MovesLevel);
    ASSERT_TRUE(RunUntil(Tutorial));
    float highest = shape.Height > shape.Width ? Layout().RectOf("mount_up").bottom : 0;
    for (const std::vector<Cell>& step : steps) {
      SCOPED_TRACE(step.front().Row * 10 + step.back().Row);
      field().TutorialSteps[field().TutorialStep] = step;
      field().StateTimer = -1000;
      Renderer->ClearLog();
      DrawPanels();
      EXPECT_GE(DrawnBox(*Renderer, "ls_avatar.png").top, highest - 0.5f) << "the guide's hood";
      EXPECT_GE(DrawnBox(*Renderer, "ls_tutorial_mount.png").top, highest - 0.5f);
    }
  }
}

TEST_F(IntroPanelsTest, TheCollectGoalsPanelShowsWhatIsToBeCollectedOnItsPlate) {
  constexpr int CollectLevel = 4;
  StartLevel(CollectLevel);
  ASSERT_TRUE(RunUntil(ShowGoal));
  field().StateTimer = 1000;
  Renderer->ClearLog();
  DrawPanels();
  Rect panel = DrawnBox(*Renderer, "ls_mount.png");
  std::vector<CollectGoalEntry> entries = CollectGoalEntries();
  ASSERT_FALSE(entries.empty());
  HudLayout layout = Layout();
  for (const CollectGoalEntry& entry : entries) {
    SCOPED_TRACE(entry.Icon);
    const GUIControl* icon = layout.Find(entry.Icon);
    ASSERT_TRUE(icon && icon->Texture);
    Rect drawn = DrawnBox(*Renderer, icon->Texture->Name);
    EXPECT_GT(drawn.left, panel.left);
    EXPECT_LT(drawn.right, panel.right);
    EXPECT_GT(drawn.top, panel.Center().y) << "in the lower half, under the text";
    EXPECT_LT(drawn.bottom, panel.bottom);
  }
}

TEST_F(IntroPanelsTest, TheTutorialPanelDropsFromTheTopInItsFirst300Ms) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  field().StateTimer = -3000;
  float placed = TutorialPanelPosition(field()).Anchor.y;
  struct Case {
    float TimerMs;
    bool Sliding;
    float Share;
  };
  const Case cases[] = {{-1, true, 1.0f / 300}, {-150, true, 0.5f}, {-299, true, 299.0f / 300}, {-300, false, 1}, {-5000, false, 1}};
  for (const Case& c : cases) {
    field().StateTimer = c.TimerMs;
    TutorialPanelPlace place = TutorialPanelPosition(field());
    EXPECT_EQ(c.Sliding, place.Sliding) << c.TimerMs;
    EXPECT_NEAR(placed * c.Share, place.Anchor.y, 0.01f) << c.TimerMs;
  }
}

TEST_F(IntroPanelsTest, TheArrowComesOnceThePanelHasDroppedIn) {
  StartLevel(ArrowLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  ASSERT_FALSE(IsCellStep(field()));
  Button* shuffle = GameSceneInstance.ActionButtons[ActionShuffleField];
  ASSERT_NE(shuffle, nullptr);
  field().StateTimer = -100;
  DrawPanels();
  EXPECT_TRUE(GameSceneInstance.TutorialPanelSliding);
  EXPECT_TRUE(TutorialArrows().empty()) << "not while it drops";
  field().StateTimer = -400;
  DrawPanels();
  DrawPanels();
  ASSERT_EQ(1u, TutorialArrows().size()) << "made once";
  // From the middle of the panel's edge nearer the button to the button's centre.
  HudLayout layout = Layout();
  TutorialPanelPlace place = TutorialPanelPosition(field());
  float height = layout.SizeOf("ls_tutorial_mount").y;
  Point top{place.Anchor.x, place.Anchor.y};
  Point bottom{place.Anchor.x, place.Anchor.y + height};
  Point to{shuffle->CenterX, shuffle->CenterY};
  Point from = std::hypot(to.x - top.x, to.y - top.y) <= std::hypot(to.x - bottom.x, to.y - bottom.y) ? top : bottom;
  const Rect& arrow = TutorialArrows().front()->Rect;
  EXPECT_NEAR((from.x + to.x) / 2, arrow.Center().x, 0.5f);
  EXPECT_NEAR((from.y + to.y) / 2, arrow.Center().y, 0.5f);
  EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), arrow.Width(), 0.5f);
}

TEST_F(IntroPanelsTest, NoArrowOnceATouchEndedTheTutorialsPanel) {
  StartLevel(ArrowLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  GameSceneInstance.TutorialArrowAllowed = false;
  GameSceneInstance.TutorialPanelSliding = true;
  field().StateTimer = -400;
  DrawPanels();
  EXPECT_TRUE(TutorialArrows().empty());
}

TEST_F(IntroPanelsTest, ArrowPointsAreTheTutorialsButtonsOrThePointBefore) {
  StartLevel(ActionTutorialLevel);
  Button* fireball = GameSceneInstance.ActionButtons[ActionAddFireball];
  Button* detonate = GameSceneInstance.ActionButtons[ActionDetonate];
  ASSERT_NE(fireball, nullptr);
  ASSERT_NE(detonate, nullptr);
  Point f{fireball->CenterX, fireball->CenterY};
  Point d{detonate->CenterX, detonate->CenterY};
  EXPECT_EQ(Coordinates({f, f, d}), Coordinates(field().ArrowPoints));
  CurrentLevel.InGameActionTutorial = {-1, ActionDetonate, ActionChangeGravity, 7};
  GameSceneInstance.SetArrowPoints();
  EXPECT_EQ(Coordinates({{0, 0}, d, d, d}), Coordinates(field().ArrowPoints));
}

TEST_F(IntroPanelsTest, LongerTutorialTextsAreDrawnSmaller) {
  FontManagerPtr->LoadFonts(std::vector<std::string>(6, "DejaVuSans-Bold.ttf"));
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  field().StateTimer = -1000;
  // The text comes last: the height of its last glyph.
  auto glyphHeight = [this](const std::u16string& text) {
    LocalizationInstance.SetText("level001_Tutorial1", text);
    Renderer->Draws.clear();
    DrawPanels();
    if (Renderer->Draws.empty() || Renderer->Draws.back().Vertices.size() < 4) return 0.0f;
    const std::vector<Vertex>& glyph = Renderer->Draws.back().Vertices;
    return glyph[3].y - glyph[0].y;
  };
  float one = glyphHeight(u"A");
  float four = glyphHeight(u"A\nA\nA\nA");
  float six = glyphHeight(u"A\nA\nA\nA\nA\nA");
  ASSERT_GT(one, 0);
  EXPECT_NEAR(one, four, 0.01f) << "one to four lines share a scale";
  EXPECT_LT(six, four) << "six lines shrink to fit the box";
  EXPECT_GE(six, four * 4 / 6 - 1) << "no smaller than the box needs";
}

bool Inside(const Rect& inner, const Rect& outer) {
  // Glyphs and quads land on whole and half pixels.
  constexpr float Rounding = 0.5f;
  return inner.left >= outer.left - Rounding && inner.right <= outer.right + Rounding &&
         inner.top >= outer.top - Rounding && inner.bottom <= outer.bottom + Rounding;
}

// The panels over the field of a level taken through every window size, each as a player meets
// it: the level is played from its start, and each panel, once at rest, is drawn again after a
// change to each size.
class IntroPanelsAtEveryWindowSize : public WindowSizeSweep, public testing::WithParamInterface<int> {
 protected:
  // A tutorial panel has dropped in and shown its arrow this long into its step (ms).
  static constexpr float TutorialShownMs = 600.0f;
  // The goal and countdown panels stand still in the middle of their state (ms left).
  static constexpr float IntroPanelAtRestMs = 1000.0f;
  // Most game time the level's start and tutorial may take.
  static constexpr float MostPlayMs = 60000.0f;
  static constexpr float FrameMs = 16.0f;

  // What the panel shown over the field rests on: the field's state and the tutorial's steps.
  struct ShownPanel {
    FieldState State;
    float StateTimer;
    int TutorialStep;
    int ActionTutorialStep;
  };

  void SetUp() override {
    WindowSizeSweep::SetUp();
    LocalizationInstance.LoadFile("strings.txt");
    LocalizationInstance.LoadFile("tutorial.txt");
    FontManagerPtr->LoadFonts(ListIn(FontManager::FontListFile, FontManager::FontListKey));
    Texts = std::make_unique<DrawnTexts>(*Renderer);
  }

  static bool ShowsAPanel(const Field& f) {
    if (f.State == ShowGoal || f.State == Countdown) return true;
    return GameSceneInstance.TutorialArrowAllowed && (f.State == Tutorial || IsActionTutorialWaiting(f));
  }

  static bool AtRest(const Field& f) {
    if (f.State == ShowGoal || f.State == Countdown) return f.StateTimer <= IntroPanelAtRestMs;
    return f.StateTimer <= -TutorialShownMs;
  }

  static bool SamePanel(const ShownPanel& panel, const Field& f) {
    return panel.State == f.State && panel.TutorialStep == f.TutorialStep &&
           panel.ActionTutorialStep == f.ActionTutorialStep;
  }

  // The level from its start as a player plays it, each panel noted once it has come to rest: the
  // goal and the tutorial's panel at each step. Each cell step is played as it asks; a touch on a
  // step without cells ends the tutorial's panels, so the play ends there. The automatic player
  // shows the countdown panel before each level it plays: it is noted too.
  static std::vector<ShownPanel> PlayThroughThePanels() {
    std::vector<ShownPanel> shown;
    for (float done = 0; done < MostPlayMs; done += FrameMs) {
      Field& f = field();
      if (ShowsAPanel(f) && AtRest(f) && (shown.empty() || !SamePanel(shown.back(), f))) {
        shown.push_back({f.State, f.StateTimer, f.TutorialStep, f.ActionTutorialStep});
        if (f.State == Tutorial && IsCellStep(f)) {
          Drag(f.TutorialSteps[f.TutorialStep]);
        } else if (f.State != ShowGoal) {
          break;
        }
      }
      if (f.State == Play && !f.HasTutorialStep() && !IsActionTutorialWaiting(f)) break;
      Frame(FrameMs);
    }
    shown.push_back({Countdown, IntroPanelAtRestMs, 0, Field::DefaultActionTutorialStep});
    return shown;
  }

  static std::string PanelName(const ShownPanel& panel) {
    if (panel.State == ShowGoal) return "the goal panel";
    if (panel.State == Countdown) return "the countdown panel";
    return "the tutorial's panel of step " + std::to_string(panel.TutorialStep + 1);
  }

  // The panel drawn after a change of the window to that size while it is shown.
  void DrawAfterResize(const ShownPanel& panel, const WindowSize& size) {
    Field& f = field();
    f.State = panel.State;
    f.StateTimer = panel.StateTimer;
    f.TutorialStep = panel.TutorialStep;
    f.ActionTutorialStep = panel.ActionTutorialStep;
    Resize(size);
    Texts->Clear();
    Graphics.BeginFrame();
    HudLayout layout = GameSceneInstance.Layout();
    DrawLevelPanels(GameSceneInstance, layout, f);
    Graphics.EndFrame();
  }

  // The box of the panel's balloon as drawn: the goal's and countdown's, or the tutorial's.
  Rect DrawnBalloon() {
    HudLayout layout = GameSceneInstance.Layout();
    Rect balloon{1e9f, 1e9f, -1e9f, -1e9f};
    for (const char* mount : {"ls_mount", "ls_tutorial_mount"}) {
      const GUIControl* control = layout.Find(mount);
      for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
        if (control && control->Texture && draw.TextureName == control->Texture->Name) balloon = BoundsOf(draw);
      }
    }
    return balloon;
  }

  // What of the panel just drawn leaves the window: its pictures, and its texts, which also keep
  // inside its balloon.
  std::string PanelFault() {
    Rect window{0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight};
    std::string fault;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName == "glyph" || Inside(BoundsOf(draw), window)) continue;
      fault += draw.TextureName + " at " + Describe(BoundsOf(draw)) + " leaves the window; ";
    }
    Rect balloon = DrawnBalloon();
    std::vector<DrawnTexts::Text> texts = Texts->Texts();
    if (balloon.left > balloon.right || texts.empty()) fault += "no balloon with a text is drawn; ";
    for (const DrawnTexts::Text& text : texts) {
      if (Inside(text.Ink, window) && Inside(text.Ink, balloon)) continue;
      fault += "the text \"" + WideToUtf8(text.Words) + "\" at " + Describe(text.Ink) +
               " leaves the window or its balloon " + Describe(balloon) + "; ";
    }
    return fault;
  }

  // What of the arrows the panel sent out leaves the window; the arrows are then taken away.
  std::string ArrowFault() {
    Rect window{0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight};
    std::string fault;
    for (SpriteFX* arrow : TutorialArrows()) {
      Renderer->Draws.clear();
      arrow->Draw();
      for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
        if (!Inside(BoundsOf(draw), window)) fault += "the arrow at " + Describe(BoundsOf(draw)) + " leaves the window; ";
      }
    }
    RemoveTutorialPointers();
    FXHostInstance->Update();
    return fault;
  }

  std::unique_ptr<DrawnTexts> Texts;
};

// Each default level with a tutorial, and a level of each goal the HUD shows in its own way: 11
// for a score, 3 breaks tiles, 4 collects.
INSTANTIATE_TEST_SUITE_P(DefaultLevels, IntroPanelsAtEveryWindowSize, testing::Values(1, 2, 3, 4, 5, 6, 7, 10, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Whatever the window's size, the panels over the field stand inside it: the goal, the countdown
// and each tutorial step's panel, their balloons, the text on them and the arrows they send out.
TEST_P(IntroPanelsAtEveryWindowSize, EveryPanelsBalloonTextAndArrowStandInsideTheWindow) {
  std::vector<WindowSize> sizes = SweptSizes();
  StartLevel(GetParam());
  std::vector<ShownPanel> panels = PlayThroughThePanels();
  ASSERT_EQ(ShowGoal, panels.front().State) << "the level opens with its goal";
  bool taught = std::any_of(panels.begin(), panels.end(), [](const ShownPanel& panel) {
    return panel.State != ShowGoal && panel.State != Countdown;
  });
  EXPECT_EQ(!CurrentLevel.TutorialSteps.empty(), taught) << "a level's tutorial shows its panel";
  // The sizes come by their cells' size, so the atlases of each are decoded once for all panels.
  std::vector<bool> failed(panels.size());
  for (const WindowSize& size : sizes) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (failed[i]) continue;
      DrawAfterResize(panels[i], size);
      // The arrows are drawn after the panel's faults are read from its draws.
      std::string fault = PanelFault();
      fault += ArrowFault();
      if (fault.empty()) continue;
      failed[i] = true;
      ADD_FAILURE() << PanelName(panels[i]) << ": the first window that fails is " << size.Width << " x "
                    << size.Height << ", with cells of " << TileSize << ": " << fault;
    }
  }
}

}  // namespace
