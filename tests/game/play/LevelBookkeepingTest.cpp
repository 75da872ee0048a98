#include "game/play/LevelBookkeeping.h"

#include <algorithm>
#include <string>

#include "game/field/BonusStrikes.h"
#include "game/field/FieldState.h"
#include "game/level/LevelPack.h"
#include "game/state/ResourceKind.h"
#include "meta/MetaServices.h"
#include "tests/game/play/GameSceneFixture.h"

namespace {

// Level 7: clear the chips in 12 moves, stars at 7000, 10500 and 12500, 500 points a move left
// at its end; gold at a level's end by stars: 0, 5, 10, 20. Level 8 follows it in its pack.
constexpr int ClearChipsLevel = 7;
// Level 3: break the tile layers in 18 moves; each move left at its end places a bonus, and every
// bonus left goes off.
constexpr int TileLayersLevel = 3;

class LevelBookkeepingTest : public GameSceneFixture {
 protected:
  static int ProgressOf(int level) {
    const LevelPack& pack = *LevelPacks.FindLevelPack(level);
    return pack.Find({level, 0})->Progress;
  }

  // The level paused, as the pause button or the window's deactivation pauses it; the field stands
  // still beneath the dialog.
  void PauseLevel(int number) {
    StartLevel(number);
    ASSERT_TRUE(RunUntil(Tutorial));
    GameSceneInstance.OnPause();
    Frames(200);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
  }

  static void ClearEveryChip() {
    for (Tile& tile : field().Grid) {
      if (tile.HasChip()) tile.ChipKind = EmptyCell;
    }
  }
};

// The player leaves the level through the pause dialog: in the middle of its end, or of the removal
// of the chain that reached the goal, the level is won with the end bonus still to come; in play,
// or removing a chain that leaves the goal unreached, it is only left.
TEST_F(LevelBookkeepingTest, ALevelLeftAfterItsGoalIsBookedAsWonWithTheRestOfItsEndBonus) {
  struct Case {
    const char* Label;
    FieldState State;
    bool GoalReached;
    int MovesUsed;
    int Score;
    bool ByMap;
    // What the player gets.
    int Progress;
    int NextProgress;
    int BestScore;
    int Gold;
  };
  const int twoStars = LevelEntry::OneStar + 1;
  const Case cases[] = {
      {"waiting for the last bonuses to land, four moves left", WaitBonuses, true, 8, 9000, true, twoStars,
       LevelEntry::Open, 11000, 10},
      {"between two steps of the end bonus, two moves left", EndBonus, true, 10, 10000, false, twoStars,
       LevelEntry::Open, 11000, 10},
      {"setting off the leftover bonuses", DetonateLeftovers, true, 12, 11000, true, twoStars, LevelEntry::Open,
       11000, 10},
      {"the pause before the win, which only the window's deactivation opens the dialog in", WinPause, true, 12,
       11000, true, twoStars, LevelEntry::Open, 11000, 10},
      {"removing the chain that cleared the last chips, four moves left", RemoveChain, true, 8, 9000, true,
       twoStars, LevelEntry::Open, 11000, 10},
      {"as the chips settle after the chain that cleared the last ones", Refill, true, 8, 9000, false, twoStars,
       LevelEntry::Open, 11000, 10},
      {"in play with four moves left", Play, false, 8, 9000, true, LevelEntry::Locked, LevelEntry::Locked, 0, 0},
      {"removing a chain with four moves left", RemoveChain, false, 8, 9000, true, LevelEntry::Locked,
       LevelEntry::Locked, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Settings.Money[GoldResource] = 0;
    PauseLevel(ClearChipsLevel);
    if (c.GoalReached) ClearEveryChip();
    CurrentLevel.MovesUsed = c.MovesUsed;
    CurrentLevel.Score = c.Score;
    field().State = c.State;
    field().StateTimer = DefaultStateTimer(c.State);
    ClickCurrent(c.ByMap ? *PauseGameSceneInstance.MapButton : *PauseGameSceneInstance.ReplayButton);
    Frames(200);
    ASSERT_EQ(c.ByMap ? static_cast<BaseScene*>(&MapSceneInstance) : &SelectBoosterSceneInstance, CurrentScene);
    EXPECT_EQ(c.Progress, ProgressOf(ClearChipsLevel)) << "the stars on the map";
    EXPECT_EQ(c.NextProgress, ProgressOf(ClearChipsLevel + 1)) << "the next level";
    EXPECT_EQ(c.BestScore, LevelScoreTable.GetBestScore("OfflinePlayerId", "level007.lvl"));
    EXPECT_EQ(c.Gold, Settings.Money[GoldResource]);
    EXPECT_EQ(c.BestScore, StatisticsInstance.ScorePerLevel) << "the session's record of a level played out";
    Restart();
  }
}

// On a timed level the clock runs through the end as in play: left with 10 s to go, between two
// steps of 2 s each 500 ms apart, the steps come at 9.5, 7, 4.5 and 2 s left, as when watched.
TEST_F(LevelBookkeepingTest, ATimedLevelsEndBonusCountsTheTimeItsStepsTake) {
  PauseLevel(ClearChipsLevel);
  ClearEveryChip();
  CurrentLevel.FullTime = 20.0f;
  CurrentLevel.Elapsed = 10.0f;
  CurrentLevel.Score = 9000;
  field().State = EndBonus;
  field().StateTimer = DefaultStateTimer(EndBonus);
  ClickCurrent(*PauseGameSceneInstance.MapButton);
  Frames(200);
  ASSERT_EQ(&MapSceneInstance, CurrentScene);
  EXPECT_EQ(9000 + 4 * 500, CurrentLevel.Score);
  EXPECT_EQ(9000 + 4 * 500, LevelScoreTable.GetBestScore("OfflinePlayerId", "level007.lvl"));
}

// Left in the middle of its end bonus, a level whose bonus is bonuses on the field plays them out
// at once: each move left places one, they go off with the one still in the air, and the points
// they bring count; nothing of it is seen or heard after the level has gone.
TEST_F(LevelBookkeepingTest, TheRestOfAnEndOfBonusesIsPlayedOutUnseen) {
  StartLevel(TileLayersLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  for (Tile& tile : field().Grid) tile.TileLayers = 0;
  CurrentLevel.MovesUsed = CurrentLevel.FullMoves - 4;
  CurrentLevel.Score = 14000;
  field().State = EndBonus;
  field().StateTimer = DefaultStateTimer(EndBonus);
  Cell landing{3, 3};
  ASSERT_FALSE(CarriesBonus(field().At(landing)));
  GameFieldEffects->SpawnFireballBonusFX(field(), landing, GameplaySettings.FireballBonusKind(), 550.0f, 100.0f);
  ASSERT_TRUE(GameFieldEffects->HasBonusFXInFlight(field()));
  std::size_t sounds = Sound->SamplePlays.size();
  std::size_t effects = FXHostInstance->ActiveFX.size();
  int music = SoundHostInstance.RequestedMusic;

  BookLevelEnd(field());
  EXPECT_EQ(Won, field().State);
  EXPECT_EQ(CurrentLevel.FullMoves, CurrentLevel.MovesUsed);
  EXPECT_GE(CurrentLevel.Score, 14000 + 5 * 100) << "five bonuses went off, each removing a chip at least";
  EXPECT_TRUE(std::none_of(field().Grid.begin(), field().Grid.end(), CarriesBonus)) << "no bonus left";
  EXPECT_FALSE(GameFieldEffects->HasBonusFXInFlight(field())) << "the flight landed";
  EXPECT_EQ(CurrentLevel.Score, LevelScoreTable.GetBestScore("OfflinePlayerId", "level003.lvl"));
  EXPECT_EQ(sounds, Sound->SamplePlays.size()) << "nothing heard";
  EXPECT_EQ(effects, FXHostInstance->ActiveFX.size()) << "nothing shown";
  EXPECT_TRUE(FXHostInstance->DelayedFX.empty());
  EXPECT_EQ(music, SoundHostInstance.RequestedMusic) << "the level's end tune is not started over what follows";
}

}  // namespace
