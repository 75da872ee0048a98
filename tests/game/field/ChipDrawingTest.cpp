/*
 * Checks where chips are drawn, how large and how bright, and in which states they appear at all.
 * Some tests call ChipDrawPosition or ChipFrameUV directly; the others set up the field and level,
 * clear the recording renderer's log, call DrawField and read the recorded quads by texture name.
 * Without the clearing, quads of an earlier picture would be counted again. States, timers and
 * marks are set by hand, so a test can show a chosen moment without time passing.
 */
#include "game/field/ChipDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/FieldDrawing.h"
#include "tests/game/field/FieldArtFixture.h"

namespace {

// A picture holds quads of many kinds, so the helpers pick out chips by their image name: seven
// characters such as t_1.png, which the longer t_1_bonus1.png of an overlay does not match.
class ChipDrawingTest : public FieldArtFixture {
 protected:
  // "t_1.png" and the like: a chip's own image, not a background's or an overlay's.
  static bool IsChipTexture(const std::string& name) { return name.size() == 7 && name.rfind("t_", 0) == 0; }

  // The chip textures DrawField drew, in order, one name per chip.
  std::string ChipsDrawn() {
    Recording->ClearLog();
    DrawField(field());
    std::string drawn;
    // The log keeps the order of drawing, so the names can be compared with the board from left to
    // right.
    for (const RecordingRenderer::Draw& draw : Recording->Draws) {
      if (!IsChipTexture(draw.TextureName)) continue;
      drawn += (drawn.empty() ? "" : " ") + draw.TextureName;
    }
    return drawn;
  }

  // The width and alpha of each chip quad DrawField drew.
  std::vector<std::pair<float, int>> ChipSizesAndAlphas() {
    Recording->ClearLog();
    DrawField(field());
    std::vector<std::pair<float, int>> chips;
    for (const RecordingRenderer::Draw& draw : Recording->Draws) {
      if (IsChipTexture(draw.TextureName)) {
        // The alpha of the first corner stands for the whole quad.
        chips.push_back({QuadWidth(draw), draw.Vertices[0].color[3]});
      }
    }
    return chips;
  }
};

TEST_F(ChipDrawingTest, AFallingChipSpeedsUpThenBouncesOnItsCell) {
  Tile tile;
  tile.Position = {39.0f, 117.0f};
  tile.FallStart = {39.0f, -195.0f};
  // The refill runs from progress 1 to 0; a bounce is 3 % of a 78-pixel cell.
  const std::pair<float, float> cases[] = {
      {1.0f, -195.0f}, {0.65f, -78.0f}, {0.3f, 117.0f},    {0.2f, 117.117f},
      {0.15f, 117.0f}, {0.1f, 114.777f}, {0.0f, 115.011f},
  };
  for (const auto& [progress, y] : cases) {
    Point at = ChipDrawPosition(tile, Refill, progress);
    EXPECT_FLOAT_EQ(39.0f, at.x) << progress;
    EXPECT_NEAR(y, at.y, 1e-3f) << progress;
  }
  Point still = ChipDrawPosition(tile, Play, 0.65f);
  EXPECT_FLOAT_EQ(117.0f, still.y) << "only the refill moves chips";
  tile.FallStart = tile.Position;
  EXPECT_FLOAT_EQ(117.0f, ChipDrawPosition(tile, Refill, 0.1f).y) << "a chip that did not fall does not bounce";
}

TEST_F(ChipDrawingTest, TheFieldDrawsAFallingChipWhereTheRefillHasBroughtIt) {
  Build({"1"});
  field().At({0, 0}).FallStart = {39.0f, -273.0f};
  field().State = Refill;
  // The timer counts down, and 227.5 of 350 ms left is a progress of 0.65.
  field().StateTimer = 227.5f;  // progress 0.65: half-way in time, three eighths of the way
  Recording->ClearLog();
  DrawField(field());
  ASSERT_EQ(1u, DrawsOf("t_1.png").size());
  // The cell's centre is at 39, so the way is 39 + 273 = 312 pixels and the chip is expected at
  // -156.
  EXPECT_NEAR(-273.0f + 312.0f * 0.375f, QuadCentre(*DrawsOf("t_1.png")[0]).y, 1e-3f);
}

TEST_F(ChipDrawingTest, ChipsShowByStateAndGoal) {
  // A plain chip and one under an obstacle; the second goes in the removal.
  Build({"1 2f1"});
  field().TutorialSteps = {{}, {}};  // two text steps
  struct Case {
    const char* label;
    int mode;
    FieldState state;
    int tutorialStep;
    bool secondRemoved;
    std::string drawn;
  };
  // Step 2 is one past the two steps set above, so no tutorial step is showing in the rows that
  // use it.
  const Case cases[] = {
      {"play", ScoreGoal, Play, 2, false, "t_1.png t_2.png"},
      {"the intro flies them in", ScoreGoal, Intro, 2, false, ""},
      {"the won pause flies them out", ScoreGoal, WinPause, 2, false, ""},
      {"won", ScoreGoal, Won, 2, false, ""},
      {"the failed pause flies them out", ScoreGoal, FailPause, 2, false, ""},
      {"failed", CollectGoal, Failed, 2, false, ""},
      {"clearing goals keep them when failing", ClearChipsGoal, FailPause, 2, false, "t_1.png t_2.png"},
      {"removed chips are gone", ScoreGoal, RemoveChain, 2, true, "t_1.png"},
      {"a reshuffle keeps the obstacles' chips", ScoreGoal, NoMoves, 2, false, "t_2.png"},
      {"memory: covered in play", MemoryGoal, Play, 2, false, "t_b.png t_b.png"},
      {"memory: shown with the goal", MemoryGoal, ShowGoal, 2, false, "t_1.png t_2.png"},
      {"memory: shown in the countdown", MemoryGoal, Countdown, 2, false, "t_1.png t_2.png"},
      {"memory: shown until touched", MemoryGoal, ShowField, 2, false, "t_1.png t_2.png"},
      {"memory: shown in the first tutorial step", MemoryGoal, Tutorial, 0, false, "t_1.png t_2.png"},
      {"memory: covered in a later step", MemoryGoal, Tutorial, 1, false, "t_b.png t_b.png"},
      {"memory: covered while refilling", MemoryGoal, Refill, 2, false, "t_b.png t_b.png"},
      {"memory: shown when failed", MemoryGoal, Failed, 2, false, "t_1.png t_2.png"},
  };
  for (const Case& c : cases) {
    CurrentLevel.Mode = c.mode;
    field().State = c.state;
    // Each state is drawn with its own default timer; one left over from the row before could show
    // a different moment.
    field().StateTimer = DefaultStateTimer(c.state);
    field().TutorialStep = c.tutorialStep;
    // The mark is written for every row, also when the chip stays, since the board is built only
    // once and a struck mark would last into later rows.
    field().At({0, 1}).Mark = c.secondRemoved ? StruckMark : NoMark;
    EXPECT_EQ(c.drawn, ChipsDrawn()) << c.label;
  }
}

TEST_F(ChipDrawingTest, DuringASelectionChipsTheChainCannotTakeAreDimmed) {
  // The fourth chip has the head's colour but lies under an obstacle, so it tells dimming by
  // obstacle apart from dimming by colour. Dimmed chips have an alpha of 153, which is 0.6 x 255.
  Build({"1 2 a 1f1 1"});
  EXPECT_EQ((std::vector<std::pair<float, int>>{{78, 255}, {78, 255}, {78, 255}, {78, 255}, {78, 255}}),
            ChipSizesAndAlphas())
      << "no selection, nothing dimmed";
  field().OnTouchDown(Centre({0, 0}));
  // Colour 1 head: the other colour and the chip under the rock dim, the wildcard stays bright.
  EXPECT_EQ((std::vector<std::pair<float, int>>{{78, 255}, {78, 153}, {78, 255}, {78, 153}, {78, 255}}),
            ChipSizesAndAlphas());
  field().OnTouchMove(Centre({0, 1}));  // refused: another colour
  field().At({0, 4}).Mark = ChainMark;
  // The 2 between blocks a real drag to the wildcard, so the head is moved there by hand. The 2
  // then turns bright, and the chip under the obstacle stays dimmed.
  field().Head = {0, 2};
  EXPECT_EQ((std::vector<std::pair<float, int>>{{78, 255}, {78, 255}, {78, 255}, {78, 153}, {78, 255}}),
            ChipSizesAndAlphas())
      << "a wildcard head takes every colour, never an obstacle's chip";
}

TEST_F(ChipDrawingTest, TheHintSwellsItsChipsByUpToFivePercent) {
  Build({"1 1 1 2"});
  field().SetState(Play);
  // The three 1s are the only candidate, so index 0 is the hint. It is set after SetState so that
  // the change of state cannot replace it.
  field().HintIndex = 0;
  struct Case {
    const char* label;
    float idleMs;
    bool dragging;
    int mode;
    // Five percent of 78 is 3.9, so the width swings between 74.1 and 81.9. One pulse lasts 2000 /
    // 1.5 = 1333 ms, with its peak after a quarter of that.
    float hintWidth;
  };
  // 1.5 pulses every 2000 ms from 2500 ms idle: a quarter pulse after 333 ms, three quarters
  // after 1000 ms.
  const Case cases[] = {
      {"before the hint", 2500.0f, false, ScoreGoal, 78.0f},
      {"at its largest", 2500.0f + 2000.0f / 6, false, ScoreGoal, 81.9f},
      {"at its smallest", 3500.0f, false, ScoreGoal, 74.1f},
      {"not while dragging", 3500.0f, true, ScoreGoal, 78.0f},
      {"never in the clearing goals", 3500.0f, false, ClearChipsGoal, 78.0f},
  };
  for (const Case& c : cases) {
    // Everything that decides on the hint is set again for each case, as all of them share one
    // board.
    field().IdleTime = c.idleMs;
    field().Dragging = c.dragging;
    CurrentLevel.Mode = c.mode;
    std::vector<std::pair<float, int>> chips = ChipSizesAndAlphas();
    ASSERT_EQ(4u, chips.size());
    EXPECT_NEAR(c.hintWidth, chips[0].first, 1e-3f) << c.label;
    EXPECT_NEAR(c.hintWidth, chips[2].first, 1e-3f) << c.label;
    EXPECT_FLOAT_EQ(78.0f, chips[3].first) << c.label << ": not a hint cell";
  }
}

TEST_F(ChipDrawingTest, ABonusOverlayIsDrawnAtItsFrameSizeScaledWithTheChip) {
  Build({"1j 1 1"});
  // Fixes where the overlay's animation starts, so the check on the texture coordinate below can
  // count on the first frame.
  field().At({0, 0}).Phase = 0.0f;
  field().SetState(Play);
  field().HintIndex = 0;
  field().IdleTime = 2500.0f + 2000.0f / 6;
  Recording->ClearLog();
  DrawField(field());
  const std::vector<const RecordingRenderer::Draw*> overlays = DrawsOf("t_1_bonus1.png");
  ASSERT_EQ(1u, overlays.size());
  EXPECT_NEAR(20.0f * 1.05f, QuadWidth(*overlays[0]), 1e-3f) << "a 20-pixel frame on a chip 5 % larger";
  // Vertex 1 lies on the frame's right edge: 20 / 64 = 0.3125. The chip's swelling changes the
  // quad's size but not this coordinate.
  EXPECT_FLOAT_EQ(0.3125f, overlays[0]->Vertices[1].u)
      << "the first of its two frames: half of the image's 40 pixels in a 64-pixel texture";

  CurrentLevel.Mode = MemoryGoal;
  Recording->ClearLog();
  DrawField(field());
  EXPECT_TRUE(DrawsOf("t_1_bonus1.png").empty()) << "a covered chip hides its bonus";
}

TEST_F(ChipDrawingTest, ChipFrameUVGivesTheFirstFrameOfTheKindsSet) {
  Rect uv;
  EXPECT_EQ("t_a.png", NameOf(ChipFrameUV(WildcardChip, uv)));
  EXPECT_EQ("t_b.png", NameOf(ChipFrameUV(CoveredChip, uv)));
  // Kinds count from 0 and image names from 1, so kind 2 has the image of chip 3.
  EXPECT_EQ("t_3.png", NameOf(ChipFrameUV(2, uv)));
  // Each call writes uv anew, so this checks the rectangle of the last one, whose single frame
  // fills its image.
  EXPECT_EQ(WholeImage, uv);
}

}  // namespace
