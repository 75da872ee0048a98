/*
 * Drives the field through its states, from the intro and goal panel through play, removal and
 * refill to the end bonus and the final result. The tests set up CurrentLevel and
 * GameplaySettings, build a field from text rows, usually enter a state with SetState, then feed
 * in touches and time. They judge the outcome by the state, score, moves used and the events
 * recorded by the presentation, effects and assets. Many steps rely on the same timing: a chain's
 * removal takes 300 ms and the fall after it is over 352 ms later.
 */
#include "game/field/Field.h"

#include <algorithm>

#include "game/field/ChainAnalysis.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/FieldMarks.h"
#include "game/field/TutorialSteps.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class FieldTest : public FieldFixture {
 protected:
  // Looks for the sound anywhere in the recorded events, so it tells that the sound was played,
  // but not when or how often.
  bool Heard(const std::string& sound) const {
    const auto& events = presentation.Events;
    return std::find(events.begin(), events.end(), "sound " + sound) != events.end();
  }

  // Runs until the field stops changing by itself: a waiting state that is not an end.
  void RunToEnd(float limitMs = 60000.0f) {
    // Steps 16 ms at a time, so the default limit allows 3750 steps. Running out of time raises no
    // failure here; the caller has to check the state afterwards.
    for (float done = 0.0f; done < limitMs; done += 16.0f) {
      Run(16.0f);
      if (field().State == Won || field().State == Failed || field().State == ContinueOffer) return;
    }
  }
};

// Only row 0 holds equal chips side by side, the 1s and the 2s. Dragging the 1s is the single move
// most tests make.
const std::vector<std::string> Chains = {"1 1 1 2 2 2", "3 4 5 3 4 5", "4 5 3 4 5 3"};

TEST_F(FieldTest, ALevelStartsWithTheIntroAndTheGoalPanel) {
  Build(Chains);
  field().StartLevel();
  EXPECT_EQ(Intro, field().State);
  EXPECT_FLOAT_EQ(1200.0f, field().StateTimer);
  EXPECT_EQ("intro", effects.Events.back());
  Run(1200.0f);
  EXPECT_EQ(ShowGoal, field().State);
  EXPECT_TRUE(Heard("level_goal.ogg"));
  Run(2000.0f);
  EXPECT_EQ(Play, field().State);
  EXPECT_FALSE(field().Candidates.empty());
}

TEST_F(FieldTest, TheGoalPanelLeadsToTheTutorialOrTheShownField) {
  CurrentLevel.TutorialSteps = {{0, 0, 0, 1, 0, 2}};
  Build(Chains);
  field().SetState(ShowGoal);
  Run(2000.0f);
  EXPECT_EQ(Tutorial, field().State);
  EXPECT_TRUE(Heard("show_tutorial.ogg"));

  // The steps from the first half must go, or the goal panel could lead to the tutorial again
  // instead of showing the field.
  CurrentLevel.TutorialSteps.clear();
  CurrentLevel.Mode = MemoryGoal;
  Build(Chains);
  field().SetState(ShowGoal);
  Run(2000.0f);
  EXPECT_EQ(ShowField, field().State);
}

TEST_F(FieldTest, AChainIsRemovedRefilledAndPlayGoesOn) {
  Build(Chains);
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(RemoveChain, field().State);
  Run(300.0f);
  EXPECT_EQ(Refill, field().State);
  EXPECT_TRUE(Heard("tiles_add.ogg"));
  EXPECT_EQ(0, CountMarked(field(), MarkClass::Removed));
  Run(352.0f);
  EXPECT_EQ(Play, field().State);
  EXPECT_EQ(1, CurrentLevel.MovesUsed);
  // Three chips at 100 points each.
  EXPECT_EQ(300, CurrentLevel.Score);
  for (const Tile& tile : field().Grid) EXPECT_EQ(tile.Position.y, tile.FallStart.y) << "the fall is over";
}

TEST_F(FieldTest, RunningOutOfMovesWaitsForTheDraggedChain) {
  // With no moves at all, play would end by itself; the touched chip is what holds it open.
  // Releasing that single chip makes no chain, so the next frame may leave Play.
  CurrentLevel.FullMoves = 0;
  Build(Chains);
  field().SetState(Play);
  field().OnTouchDown(Centre({0, 0}));
  Run(100.0f);
  EXPECT_EQ(Play, field().State);
  field().Dragging = false;
  field().Release();
  Run(16.0f);
  EXPECT_NE(Play, field().State);
}

TEST_F(FieldTest, TheHintShowsOnceThePlayerIdlesAndComesBackLater) {
  Build(Chains);
  field().SetState(Play);
  Run(2496.0f);
  EXPECT_EQ(-1, field().HintIndex);
  // 2496 + 16 = 2512 ms of idling, which crosses the 2500 ms at which the hint appears. Another
  // 2000 ms makes 4512, just past the restart at 4500.
  Run(16.0f);
  EXPECT_EQ(0, field().HintIndex);
  EXPECT_TRUE(IsHintCell(field(), {0, 0}));
  Run(2000.0f);
  EXPECT_LT(field().IdleTime, 2500.0f) << "the idle time starts over at 4500 ms";
}

TEST_F(FieldTest, AScoreLevelPlaysToItsLastMoveThenSetsOffItsLeftovers) {
  CurrentLevel.FullMoves = 1;
  CurrentLevel.CompleteScore = 100;
  Build({"1 1 1 2 2 2", "3 4 5 3 4 5", "4p 5 3 4 5 3"});
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f);
  // Read after the chain has been removed but before the fireball goes off, so the 400 added by
  // the end is the leftover's share: four cells at 100.
  int before = CurrentLevel.Score;
  Run(352.0f);
  EXPECT_EQ(RemoveChain, field().State) << "no end bonus without moves left: the fireball goes off at once";
  RunToEnd();
  EXPECT_EQ(Won, field().State);
  EXPECT_EQ(before + 400, CurrentLevel.Score) << "a leftover scores its struck cells only";
  EXPECT_EQ(1, CurrentLevel.MovesUsed);
  EXPECT_EQ("fly out", effects.Events.back());
}

TEST_F(FieldTest, AMissedGoalOffersToContinueOrFails) {
  CurrentLevel.FullMoves = 1;
  Build(Chains);
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  RunToEnd();
  EXPECT_EQ(ContinueOffer, field().State);

  // The same missed goal with the automatic player switched on: the level fails outright, as no
  // one is there to answer the offer.
  AutoTestsEnabled = true;
  Build(Chains);
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  RunToEnd();
  EXPECT_EQ(Failed, field().State);
  EXPECT_TRUE(Heard("level_failed.ogg"));
}

// The level-complete tune tells the player the level is won. A last move that misses the goal
// passes through the end of the level as well, on its way to the offer to continue or the failure.
TEST_F(FieldTest, TheLevelCompleteMusicStartsOnlyWhenTheGoalIsReached) {
  struct Case {
    const char* Label;
    int CompleteScore;
    bool AutoTests;
    FieldState End;
    bool Music;
  };
  // The first target equals exactly what three chips score, so a score that only just meets the
  // goal must count as a win.
  const Case cases[] = {
      {"the goal reached with the last move", 3 * PointsPerChip, false, Won, true},
      {"the goal missed: the offer to continue", 100000, false, ContinueOffer, false},
      {"the goal missed under the automatic player: failed", 100000, true, Failed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.FullMoves = 1;
    CurrentLevel.CompleteScore = c.CompleteScore;
    AutoTestsEnabled = c.AutoTests;
    // Music recorded in an earlier case would otherwise be found again in this one.
    assets.Events.clear();
    Build(Chains);
    field().SetState(Play);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    RunToEnd();
    EXPECT_EQ(c.End, field().State);
    bool music = std::find(assets.Events.begin(), assets.Events.end(), "music 4") != assets.Events.end();
    EXPECT_EQ(c.Music, music);
  }
}

TEST_F(FieldTest, AClearedFieldTurnsItsMovesLeftIntoPoints) {
  CurrentLevel.Mode = ClearChipsGoal;
  CurrentLevel.FullMoves = 5;
  GameplaySettings.EndLevelBonusScoreStep = 500;
  Build({"1 1 1"});
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f + 352.0f);
  EXPECT_EQ(EndBonus, field().State);
  // The chain used one move and the first end bonus step took another as soon as the state was
  // entered. The remaining three follow at 500 ms intervals, which makes four steps of 500 points
  // on top of the chain's 300.
  EXPECT_EQ(2, CurrentLevel.MovesUsed);
  Run(1600.0f);
  EXPECT_EQ(5, CurrentLevel.MovesUsed) << "one step every 500 ms (in whole frames)";
  RunToEnd();
  EXPECT_EQ(Won, field().State);
  EXPECT_EQ(300 + 4 * 500, CurrentLevel.Score);
  EXPECT_NE(std::find(assets.Events.begin(), assets.Events.end(), "music 4"), assets.Events.end());
}

TEST_F(FieldTest, TheEndBonusOfEachGoalWithMovesLeft) {
  struct Case {
    const char* Label;
    int Mode;
    std::vector<std::string> Rows;
    int PointsAdded;  // by the end bonus
    std::size_t Bonuses;  // placed by the end bonus
  };
  // The drag uses one of three moves and meets each goal, so two moves are left: two bonuses
  // placed, or 2 * 500 points.
  const Case cases[] = {
      {"collect: a random bonus per move", CollectGoal, {"1 1 1 2 3", "2 3 4 5 6", "3 4 5 6 2"}, 0, 2},
      {"tile layers: a random bonus per move", TileLayersGoal, {"1y 1 1 2 3", "2 3 4 5 6", "3 4 5 6 2"}, 0, 2},
      {"memory: points per move", MemoryGoal, {"1 1 1"}, 2 * 500, 0},
      {"clear the chips: points per move", ClearChipsGoal, {"1 1 1"}, 2 * 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.Mode = c.Mode;
    CurrentLevel.FullMoves = 3;
    CurrentLevel.ChipsToCut = {3};
    GameplaySettings.EndLevelBonusScoreStep = 500;
    GameplaySettings.BombBonus.Values = {5};
    // The launches are counted per case, so those of the previous one have to go.
    effects.Launched.clear();
    Build(c.Rows);
    field().SetState(Play);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    RunToEnd();
    EXPECT_EQ(Won, field().State);
    EXPECT_EQ(3, CurrentLevel.MovesUsed);
    EXPECT_EQ(c.Bonuses, effects.Launched.size());
    // Where bonuses are placed at random, the number of cells they strike varies, so the score is
    // checked only for the goals that pay in points.
    if (c.PointsAdded) {
      EXPECT_EQ(300 + c.PointsAdded, CurrentLevel.Score);
    }
    for (const Tile& tile : field().Grid) EXPECT_EQ(NoBonus, tile.BonusKind) << "every leftover went off";
  }
}

TEST_F(FieldTest, ATimedTileLevelPlacesARandomBonusForEveryTimeStepLeft) {
  CurrentLevel.Mode = TileLayersGoal;
  // A full time without a move count makes the level timed. With 53 of 60 seconds gone, 7 remain,
  // and the last of the four steps uses up the final second.
  CurrentLevel.FullMoves = 0;
  CurrentLevel.FullTime = 60.0f;
  GameplaySettings.BombBonus.Values = {5};
  Build({"1 1 1y 2 2 2", "3 4 5 3 4 5", "4 5 3 4 5 3"});
  CurrentLevel.Elapsed = 53.0f;
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f + 352.0f);
  ASSERT_EQ(EndBonus, field().State);
  Run(2000.0f);
  EXPECT_EQ(4u, effects.Launched.size()) << "7, 5, 3 and 1 seconds left before each step";
}

TEST_F(FieldTest, ATimedLevelWithoutATimeStepUsesUpItsTimeInOneEndBonusStep) {
  // A millionth of a second is lost on 53 seconds, as a float holds them.
  for (float step : {0.0f, -2.0f, 1e-6f}) {
    SCOPED_TRACE(step);
    CurrentLevel.Mode = ClearChipsGoal;
    CurrentLevel.FullMoves = 0;
    CurrentLevel.FullTime = 60.0f;
    // None of these steps can bring the clock forward: zero stands still, a negative one runs
    // backwards and the tiny one is rounded away. Taking all the remaining time at once ends the
    // bonus, and it pays a single 500.
    GameplaySettings.EndLevelBonusTimeStep = step;
    GameplaySettings.EndLevelBonusScoreStep = 500;
    Build({"1 1 1"});
    CurrentLevel.Elapsed = 53.0f;
    field().SetState(Play);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    RunToEnd(10000.0f);
    EXPECT_EQ(Won, field().State);
    EXPECT_EQ(300 + 500, CurrentLevel.Score);
  }
}

TEST_F(FieldTest, WithoutAChainAClearChipsLevelEndsAndAScoreLevelReshuffles) {
  CurrentLevel.Mode = ClearChipsGoal;
  // Once the 1s are gone, the 2, 3, 4 and 5 can never form a chain, and this goal brings no new
  // chips, so the level fails instead of reshuffling.
  Build({"1 1 1 2 3", "- - - - -", "4 5"});
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  RunToEnd();
  EXPECT_EQ(Failed, field().State);
  EXPECT_TRUE(field().NoMovesFailed);
  EXPECT_NE("fly out", effects.Events.back()) << "a clear-the-chips level keeps its chips drawn";

  CurrentLevel.Mode = ScoreGoal;
  // No equal chips touch along a side, so entering Play turns into NoMoves at once, with the
  // shuffle already done.
  Build({"1 2 3 1 2 3", "4 5 6 4 5 6", "2 3 1 2 3 1"});
  field().SetState(Play);
  EXPECT_EQ(NoMoves, field().State);
  EXPECT_EQ(1, field().ShuffleCount);
  Run(1000.0f);
  EXPECT_EQ(Play, field().State);
}

TEST_F(FieldTest, AnObstacleTakingTheLastChainEndsAClearChipsLevel) {
  CurrentLevel.Mode = ClearChipsGoal;
  Build({"1 1 1", "- 2h1t1 -"});
  field().SetState(Play);
  // Proves that a chain existed at the start. Nothing is dragged after this, so only the
  // obstacle's own move can end the level.
  ASSERT_EQ(Play, field().State);
  RunToEnd(5000.0f);
  EXPECT_EQ(Failed, field().State) << "the obstacle moved onto the chain's third chip";
  EXPECT_TRUE(field().NoMovesFailed);
}

TEST_F(FieldTest, TheLevelWaitsForBonusesStillInTheAir) {
  CurrentLevel.FullMoves = 1;
  CurrentLevel.CompleteScore = 100;
  GameplaySettings.BombBonus.Values = {5};
  Build(Chains);
  field().SetState(Play);
  // Launched before the drag with a delay of 2000 ms. The checks at 652 and 1652 ms both fall
  // within it, so the level must still be waiting although its last move is spent.
  LaunchEarnedBonus(field(), 2000.0f, {2, 5}, Bomb3x3Bonus);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f + 352.0f);
  EXPECT_EQ(WaitBonuses, field().State);
  Run(1000.0f);
  EXPECT_EQ(WaitBonuses, field().State) << "the flight is still delayed";
  int before = CurrentLevel.Score;
  RunToEnd();
  EXPECT_EQ(Won, field().State);
  EXPECT_GT(CurrentLevel.Score, before) << "the landed fireball went off as a leftover";
}

TEST_F(FieldTest, ALeftoverThatOpensAChainDoesNotReopenPlay) {
  CurrentLevel.Mode = ClearChipsGoal;
  // The only chain is gone after the first move; the leftover at the bottom then lets a 2 fall
  // between the other two.
  Build({"1 1 1", "- - -", "- - -", "- - -", "- - -", "- 2 -", "- 3 -", "2 4m 2"});
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  RunToEnd();
  // The three 2s now side by side would be a chain, but the level's end has already begun, so the
  // result stands and no second move is counted.
  EXPECT_EQ(Failed, field().State);
  EXPECT_EQ(1, CurrentLevel.MovesUsed);
}

TEST_F(FieldTest, ABonusOnANoCellDoesNotHoldUpTheLevelEnd) {
  CurrentLevel.FullMoves = 1;
  CurrentLevel.CompleteScore = 100;
  Build(Chains);
  // The rows fill only the top left of the field, so its last cell holds no chip to set off.
  // Waiting for this bonus would keep the level from ever ending.
  field().Grid[FieldCells - 1].BonusKind = Bomb3x3Bonus;
  field().SetState(Play);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  RunToEnd();
  EXPECT_EQ(Won, field().State);
}

TEST_F(FieldTest, TouchesMapToTheCellsDrawnUnderThem) {
  // Cells are drawn 65.5 pixels apart at this size; a touch takes the cell drawn under it, up to
  // the last pixels of row and column 7.
  TileSize = 65.5f;
  Build({"1 2 3 4 5 6 1 2", "2 3 4 5 6 1 2 3", "-", "4 5 6 1 2 3 4 5", "5 6 1 2 3 4 5 6", "6 1 2 3 4 5 6 1",
         "1 2 3 4 5 6 1 2", "2 3 4 5 6 1 2 3"});
  // Moving the origin after Build leaves the tile positions behind, so they are computed again
  // before the touches are tested.
  field().Origin = {10.0f, 20.0f};
  field().SetTilePositions();
  // A cell's left edge is 10 + 65.5 * column: column 2 starts at 141, column 7 at 468.5, and the
  // field ends at 534. An edge belongs to the cell that starts there, so 140.9 is still column 1
  // and 534 is outside.
  const std::pair<Point, Cell> cases[] = {
      {{10.0f, 20.0f}, {0, 0}},
      {{9.9f, 20.0f}, Cell::None()},
      {{10.0f, 19.9f}, Cell::None()},
      {{140.9f, 20.0f}, {0, 1}},
      {{141.0f, 20.0f}, {0, 2}},
      {{468.4f, 20.0f}, {0, 6}},
      {{468.5f, 20.0f}, {0, 7}},
      {{533.4f, 543.4f}, {7, 7}},
      {{534.0f, 20.0f}, Cell::None()},
      {{10.0f, 544.0f}, Cell::None()},
      {{10.0f, 160.0f}, Cell::None()},  // row 2 is no cell
  };
  for (const auto& [point, cell] : cases) {
    EXPECT_EQ(cell, field().CellAt(point)) << point.x << "," << point.y;
  }
  // The way back: each cell's drawn centre must map to that same cell. Row 2 is skipped because a
  // touch there gives no cell.
  for (int index = 0; index < FieldCells; ++index) {
    Cell cell = Cell::AtIndex(index);
    if (cell.Row == 2) continue;
    EXPECT_EQ(cell, field().CellAt(field().At(cell).Position)) << "the centre of " << index;
  }
}

}  // namespace
