// Plays every level of the game's data start to finish, many times over, the way a player would:
// the frame delta fed in, the hinted chain released, tutorial steps followed, now and then an
// in-game action bought, and a missed goal continued once. Every run must end within a bounded
// number of frames, and the rules' invariants must hold after every frame.

#include <algorithm>
#include <map>
#include <set>

#include "engine/files/DescDocument.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/FieldMarks.h"
#include "game/field/InGameActions.h"
#include "game/field/TutorialSteps.h"
#include "game/level/LevelNames.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/game/level/DataSources.h"

namespace {

constexpr int Seeds = 8;
constexpr int MaxFrames = 40000;
constexpr int MinFrameMs = 5;
constexpr int MaxFrameMs = 66;
constexpr float MoveEveryMs = 400.0f;
// Out of 100 moves, how many buy an in-game action instead.
constexpr int ActionPercent = 4;

const std::vector<std::vector<int>> BoosterSets = {{}, {7}, {1, 2, 3}, {9, 16}, {15, 12}};

// A field that checks the fall: what survives a removal is still there after it, with its bonuses,
// and only the goals with refill add chips.
class CheckedField : public Field {
 public:
  void OnStateEntered() override {
    if (State != Refill) {
      Field::OnStateEntered();
      return;
    }
    std::multiset<std::pair<int, int>> survivors;
    for (const Tile& tile : Grid) {
      if (tile.HasChip() && !tile.IsMarked()) survivors.insert({tile.ChipKind, tile.BonusKind});
    }
    Field::OnStateEntered();
    std::multiset<std::pair<int, int>> after;
    for (const Tile& tile : Grid) {
      if (tile.HasChip()) after.insert({tile.ChipKind, tile.BonusKind});
    }
    auto special = [](const std::multiset<std::pair<int, int>>& chips) {
      std::multiset<std::pair<int, int>> kept;
      for (const auto& chip : chips) {
        if (chip.first == WildcardChip || chip.second != NoBonus) kept.insert(chip);
      }
      return kept;
    };
    if (CurrentLevel.ModeHasRefill()) {
      EXPECT_TRUE(std::includes(after.begin(), after.end(), survivors.begin(), survivors.end()))
          << "the fall lost a chip";
      EXPECT_EQ(special(survivors), special(after)) << "only plain chips are spawned";
    } else {
      EXPECT_EQ(survivors, after) << "without refill the fall keeps exactly the survivors";
    }
  }
};

class FieldPlayTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    ObstacleTypes.DeleteObstacleTypes();
    ObstacleTypes.ReadObstacleDescriptors(ReadDataSource("obstacles.desc"));
  }

  // The in-level scene's level start.
  void StartLevel(const std::string& fileName, const std::vector<int>& boosters) {
    GameplaySettings = GameplaySettingsTable();
    GameplaySettings.Read(DescDocument(ReadDataSource("gameplay.desc")));
    ASSERT_TRUE(CurrentLevel.ReadLevelText(fileName, ReadDataSource(fileName)));
    ASSERT_TRUE(CurrentLevel.PrepareLevel());
    GameplaySettings.ApplyBoosters(boosters);
    CurrentField = std::make_unique<CheckedField>();
    CurrentField->ParseLevel();
    int number = ParseLevelFileName(fileName).Id;
    field().FreeActions = number == GameplaySettings.InGameActionTutorialLevel;
    field().ActionTutorialStep = number == GameplaySettings.InGameActionFireballTutorialLevel ? 0 : 3;
    field().ArrowPoints.assign(CurrentLevel.InGameActionTutorial.size(), Point{});
    CurrentField->StartLevel();
  }

  // The in-level scene's play step: the level clock, the field, the effects.
  void Frame(float deltaMs) {
    FieldState state = field().State;
    bool clockStops = state == Intro || state == ShowGoal || state == Countdown || state == Won ||
                      state == Failed || (state == Tutorial && IsCellStep(field()));
    if (!clockStops) CurrentLevel.Elapsed += deltaMs / 1000.0f;
    field().Update(deltaMs);
    effects.Advance(deltaMs);
  }

  void CheckInvariants(int lastScore) {
    int colours = CurrentLevel.ColourCount();
    for (int index = 0; index < FieldCells; ++index) {
      const Tile& tile = field().Grid[index];
      bool validKind = (tile.ChipKind >= 0 && tile.ChipKind < colours) || tile.ChipKind == WildcardChip ||
                       tile.ChipKind == EmptyCell || tile.ChipKind == NoCell;
      ASSERT_TRUE(validKind) << "cell " << index << " holds kind " << tile.ChipKind;
      ASSERT_TRUE(tile.BonusKind >= NoBonus && tile.BonusKind <= LastBonusKind) << "cell " << index;
      ASSERT_FALSE(tile.Mark == ChainMark && !tile.HasChip()) << "cell " << index << " is selected and empty";
    }
    ASSERT_GE(CurrentLevel.Score, lastScore) << "the score fell";
  }

  bool TakesAction(int action) const { return CurrentLevel.InGameActions[action]; }

  // What the player does when play waits: the action tutorial's step, now and then an action, or
  // the hinted chain.
  void Move() {
    Field& played = field();
    if (played.ActionTutorialStep == 0) {
      played.PendingAction = ActionAddFireball;
      CheckPendingAction(played);
      if (played.State == ActionTarget) return;
    }
    if (played.ActionTutorialStep == 2 && ApplyAction(played, ActionDetonate, Cell::None())) return;
    if (played.State == Play && GameRandom.NextBelow(100) < ActionPercent && BuyAction()) return;
    if (played.State == Tutorial && IsCellStep(played)) {
      ReleaseChain(played.TutorialSteps[played.TutorialStep]);
      return;
    }
    played.HintPoolPercent = GameRandom.NextBelow(101);
    ChooseHint(played);
    if (played.HintIndex < 0 || played.HintIndex >= static_cast<int>(played.Candidates.size())) return;
    ReleaseChain(ChainCells(played, played.Candidates[played.HintIndex].Chain));
  }

  bool BuyAction() {
    int action = GameRandom.NextBelow(InGameActionCount);
    // Skipping would end the level before the rules are played through.
    if (!TakesAction(action) || action == ActionSkipLevel) return false;
    if (action == ActionAddFireball) {
      field().PendingAction = ActionAddFireball;
      CheckPendingAction(field());
      return field().State == ActionTarget;
    }
    return ApplyAction(field(), action, Cell::None());
  }

  void TouchTarget() {
    Field& played = field();
    if (IsActionTutorialRunning(played) && IsCellStep(played)) {
      played.OnTouchDown(Centre(played.TutorialSteps[played.TutorialStep].front()));
      return;
    }
    played.OnTouchDown(Centre(Cell::AtIndex(GameRandom.NextBelow(FieldCells))));
    // A target the action cannot use: the player withdraws the action and plays on.
    if (played.State == ActionTarget) {
      played.PendingAction = ActionNone;
      played.OnTouchDown(Centre({0, 0}));
    }
  }

  // The continue dialog: extra moves or time once, then give up.
  bool Continue(bool& continued) {
    if (continued) return false;
    continued = true;
    if (CurrentLevel.IsTimed()) {
      CurrentLevel.Elapsed = CurrentLevel.FullTime;
      CurrentLevel.FullTime += static_cast<float>(GameplaySettings.ExtraTimeValue);
    } else {
      CurrentLevel.FullMoves += GameplaySettings.ExtraMovesValue;
    }
    field().NoMoveCount = false;
    field().SetState(Play);
    return true;
  }

  // Plays one attempt; the state it ended in.
  FieldState PlayAttempt(const std::string& fileName, const std::vector<int>& boosters) {
    StartLevel(fileName, boosters);
    int lastScore = 0;
    float sinceMove = 0.0f;
    bool continued = false;
    for (int frame = 0; frame < MaxFrames; ++frame) {
      float delta = static_cast<float>(MinFrameMs + GameRandom.NextBelow(MaxFrameMs - MinFrameMs + 1));
      Frame(delta);
      sinceMove += delta;
      CheckInvariants(lastScore);
      if (HasFatalFailure()) return field().State;
      lastScore = CurrentLevel.Score;
      FieldState state = field().State;
      if (state == Won || state == Failed) return state;
      if (state == ContinueOffer && !Continue(continued)) return state;
      if (sinceMove < MoveEveryMs) continue;
      bool waits = state == Play || (state == Tutorial && !field().Dragging);
      if (waits) Move();
      if (state == ShowField) field().OnTouchDown(Centre({3, 3}));
      if (state == ActionTarget) TouchTarget();
      sinceMove = 0.0f;
    }
    ADD_FAILURE() << fileName << " did not end within " << MaxFrames << " frames; state " << field().State;
    return field().State;
  }
};

TEST_F(FieldPlayTest, EveryLevelPlaysToItsEndWithTheRulesHolding) {
  std::vector<std::string> levels = DataLevelFileNames();
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    std::map<int, int> ends;
    for (int seed = 1; seed <= Seeds; ++seed) {
      SCOPED_TRACE(level + " seed " + std::to_string(seed));
      GameRandom.Seed(static_cast<std::uint32_t>(seed * 7919));
      ++ends[PlayAttempt(level, BoosterSets[seed % BoosterSets.size()])];
      if (HasFatalFailure()) return;
      effects.Flights.clear();
    }
    EXPECT_EQ(Seeds, ends[Won] + ends[Failed] + ends[ContinueOffer]) << level;
  }
}

}  // namespace
