#include "game/play/IntroPanels.h"

#include <algorithm>
#include <cmath>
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
#include "tests/game/play/GameSceneFixture.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

// Level 3: a tile level whose text step points an arrow at the shuffle button. Level 6: the action
// tutorial, fireball, fireball, detonate.
constexpr int ArrowLevel = 3;
constexpr int ActionTutorialLevel = 6;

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

  // The tutorial arrows on the effect host.
  static std::vector<const SpriteFX*> Arrows() {
    std::vector<const SpriteFX*> arrows;
    for (FXBase* pointer : GameFXHostInstance.TutorialButtonPointers) {
      const auto* sprite = dynamic_cast<const SpriteFX*>(pointer);
      if (sprite && sprite->Sprite && sprite->Sprite->Name == "tutorial_arrow") arrows.push_back(sprite);
    }
    return arrows;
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

// The box around the first draw of the texture.
Rect DrawnBox(const RecordingRenderer& renderer, const std::string& texture) {
  for (const RecordingRenderer::Draw& draw : renderer.Draws) {
    if (draw.TextureName != texture || draw.Vertices.empty()) continue;
    Rect box{draw.Vertices[0].x, draw.Vertices[0].y, draw.Vertices[0].x, draw.Vertices[0].y};
    for (const Vertex& v : draw.Vertices) {
      box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x), std::max(box.bottom, v.y)};
    }
    return box;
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
  EXPECT_TRUE(Arrows().empty()) << "not while it drops";
  field().StateTimer = -400;
  DrawPanels();
  DrawPanels();
  ASSERT_EQ(1u, Arrows().size()) << "made once";
  // From the middle of the panel's edge nearer the button to the button's centre.
  HudLayout layout = Layout();
  TutorialPanelPlace place = TutorialPanelPosition(field());
  float height = layout.SizeOf("ls_tutorial_mount").y;
  Point top{place.Anchor.x, place.Anchor.y};
  Point bottom{place.Anchor.x, place.Anchor.y + height};
  Point to{shuffle->CenterX, shuffle->CenterY};
  Point from = std::hypot(to.x - top.x, to.y - top.y) <= std::hypot(to.x - bottom.x, to.y - bottom.y) ? top : bottom;
  const Rect& arrow = Arrows().front()->Rect;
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
  EXPECT_TRUE(Arrows().empty());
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

}  // namespace
