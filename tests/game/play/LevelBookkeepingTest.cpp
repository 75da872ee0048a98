#include "game/play/LevelBookkeeping.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/field/BonusStrikes.h"
#include "game/field/FieldState.h"
#include "game/level/LevelPack.h"
#include "game/state/ResourceKind.h"
#include "game/state/SettingsBlockHooks.h"
#include "game/state/SettingsFile.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/statistics/StatisticsRecording.h"
#include "tests/game/play/EndingLevels.h"
#include "tests/game/play/GameSceneFixture.h"

namespace {

// Level 7: clear the chips in 12 moves, stars at 7000, 10500 and 12500, 500 points a move left
// at its end; gold at a level's end by stars: 0, 5, 10, 20. Level 8 follows it in its pack.
constexpr int ClearChipsLevel = 7;
// Level 3: break the tile layers in 18 moves; each move left at its end places a bonus, and every
// bonus left goes off.
constexpr int TileLayersLevel = 3;
// The ending levels are played as level 7.
constexpr int EndingLevelNumber = ClearChipsLevel;
// Longer than any of their ends takes to be watched to the next scene.
constexpr float MostEndMs = 20000.0f;

// Where the field stood at the end of a frame: its state, whether the removal under way was a
// leftover bonus's, and whether the goal stood reached.
struct EndPoint {
  FieldState State = Play;
  bool Leftover = false;
  bool GoalReached = false;

  bool operator==(const EndPoint& other) const { return State == other.State && Leftover == other.Leftover; }
  bool IsWhereTheEndLeads() const { return State == Won || State == Failed || State == ContinueOffer; }
  std::string Label() const { return "state " + std::to_string(State) + (Leftover ? ", a leftover's" : ""); }
};

// What leaving a level booked: the stars on the map, the next level, the best score and the gold.
struct Booking {
  int Progress = 0;
  int NextProgress = 0;
  int BestScore = 0;
  int Gold = 0;
};

// Goal 0 is a chain of eight chips or more; goal 21 some levels with a star.
constexpr int LongChainGoal = 0;
constexpr int StarsGoal = 21;
constexpr int LongChain = 9;

// Counts the saves of the settings, each of which writes the offers' block once; what it stands in
// front of writes the blocks.
class CountedSettingsSaves : public SettingsBlockHooks {
 public:
  CountedSettingsSaves() : Shown(GameSettingsBlocks) { GameSettingsBlocks = this; }
  ~CountedSettingsSaves() override { GameSettingsBlocks = Shown; }
  CountedSettingsSaves(const CountedSettingsSaves&) = delete;
  CountedSettingsSaves& operator=(const CountedSettingsSaves&) = delete;

  void WriteRemotePushTimers(DescWriter& writer) override { Shown->WriteRemotePushTimers(writer); }
  void WriteAdTimers(DescWriter& writer) override { Shown->WriteAdTimers(writer); }
  void WriteOffers(DescWriter& writer) override {
    ++Saves;
    Shown->WriteOffers(writer);
  }

  int Saves = 0;

 private:
  SettingsBlockHooks* Shown;
};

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

  // The ending level opened and played to its last move, whose chain is made through the scene.
  void MakeLastChain(const EndingLevel& end) {
    Settings.Money[GoldResource] = 0;
    CurrentLevelId = {EndingLevelNumber, 0};
    ASSERT_TRUE(CurrentLevel.ReadLevelText(LevelFileName(EndingLevelNumber), end.Text()));
    UnloadLevelTextures();
    LoadLevelTextures(EndingLevelNumber);
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
    Frame();
    ASSERT_TRUE(RunUntil(Play));
    Drag(end.LastChain);
    ASSERT_EQ(RemoveChain, field().State) << "the chain was taken";
  }

  static EndPoint Now() {
    const Field& played = field();
    bool removing = played.State == RemoveChain || played.State == Refill;
    return {played.State, removing && played.NoMoveCount, CurrentLevel.IsGoalReached(played.Grid)};
  }

  // Frames as the player watches the end, each point it stood at between two frames kept once,
  // until it has stood at `stop` of them or, at most, until the level has been left for the next
  // scene; the offer to continue is given up.
  static std::vector<EndPoint> Watch(std::size_t stop = 0) {
    std::vector<EndPoint> points;
    for (float done = 0; done < MostEndMs; done += 16.0f) {
      if (CurrentScene == &GameSceneInstance) {
        EndPoint now = Now();
        if (points.empty() || !(points.back() == now)) points.push_back(now);
        if (points.size() == stop) break;
      }
      if (CurrentScene == &ContinueGameSceneInstance && !PendingScene) {
        ClickCurrent(*ContinueGameSceneInstance.CloseButton);
      } else if (CurrentScene != &GameSceneInstance && CurrentScene != &ContinueGameSceneInstance && !PendingScene) {
        break;
      }
      Frame();
    }
    return points;
  }

  // The pause button, or the window's deactivation, pauses the level between two frames, and the
  // pause dialog's map leaves it from where it stood; the offer to continue is never shown on the
  // way.
  static void LeaveForTheMap(const EndPoint& at, bool byPauseButton) {
    if (byPauseButton) {
      Click(*GameSceneInstance.PauseButton);
    } else {
      GameSceneInstance.OnPause();
    }
    // The level fades out over frames of a millisecond, too short for the field to move on.
    for (int frame = 0; frame < 10 && CurrentScene != &PauseGameSceneInstance; ++frame) Frame(1.0f);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
    ASSERT_EQ(at, Now()) << "left where it stood";
    ClickCurrent(*PauseGameSceneInstance.MapButton);
    for (float done = 0; done < 1000.0f && CurrentScene != &MapSceneInstance; done += 16.0f) {
      Frame();
      EXPECT_NE(&ContinueGameSceneInstance, CurrentScene) << "the offer to continue";
    }
    ASSERT_EQ(&MapSceneInstance, CurrentScene);
  }

  static Booking Booked() {
    return {ProgressOf(EndingLevelNumber), ProgressOf(EndingLevelNumber + 1),
            LevelScoreTable.GetBestScore("OfflinePlayerId", LevelFileName(EndingLevelNumber)),
            Settings.Money[GoldResource]};
  }

  static void ExpectSameBooking(const Booking& expected, const Booking& booked) {
    EXPECT_EQ(expected.Progress, booked.Progress) << "the stars on the map";
    EXPECT_EQ(expected.NextProgress, booked.NextProgress) << "the next level";
    EXPECT_EQ(expected.BestScore, booked.BestScore) << "the best score";
    EXPECT_EQ(expected.Gold, booked.Gold) << "the gold";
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

// The bonuses left on the field decide these ends after the last move: each is watched to the next
// scene, then played again and left through the pause dialog (opened by its button or by the
// window's deactivation) at each point it passed, from the removal of the last move's chain to the
// pause before the win or the loss; each leave books what watching booked.
TEST_F(LevelBookkeepingTest, AnEndLeftAtAnyPointIsBookedAsWatchingItBooks) {
  for (const EndingLevel& end : EndingLevels()) {
    SCOPED_TRACE(end.Label);
    Restart();
    MakeLastChain(end);
    std::vector<EndPoint> points = Watch();
    Booking watched = Booked();
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(end.ReachedByTheChain, points[1].GoalReached) << "the goal as the chain's cells settle";
    EXPECT_EQ(end.Won, watched.Progress == LevelEntry::OneStar) << "won with its star";
    EXPECT_EQ(end.Won ? LevelEntry::Open : LevelEntry::Locked, watched.NextProgress);
    EXPECT_EQ(GameplaySettings.EndLevelMoneyFor(1), watched.Gold) << "the star's gold, won or not";
    auto leads = std::find_if(points.begin(), points.end(),
                              [](const EndPoint& point) { return point.IsWhereTheEndLeads(); });
    ASSERT_NE(points.end(), leads);
    EXPECT_EQ(end.Won ? Won : ContinueOffer, leads->State);
    for (auto point = points.begin(); point != leads; ++point) {
      std::size_t passed = static_cast<std::size_t>(point - points.begin()) + 1;
      // Every other leave is by the pause button, where the HUD takes it (not in the pauses before
      // a win or a loss).
      bool byPauseButton = passed % 2 == 0 && point->State != WinPause && point->State != FailPause;
      SCOPED_TRACE(point->Label() + (byPauseButton ? ", by the pause button" : ", by the window's deactivation"));
      Restart();
      MakeLastChain(end);
      std::vector<EndPoint> replayed = Watch(passed);
      ASSERT_EQ(*point, replayed.back()) << "the replay stands where the watched end stood";
      LeaveForTheMap(*point, byPauseButton);
      ExpectSameBooking(watched, Booked());
    }
  }
}

// A level end with a goal newly reached: the player's goal joins those kept to be claimed, the
// automatic player's does not; either way the level's end saves the settings once.
TEST_F(LevelBookkeepingTest, OnlyThePlayersGoalsAreKeptToBeClaimedAndALevelEndSavesTheSettingsOnce) {
  struct Case {
    const char* Label;
    bool AutoTests;
    bool Won;
    std::vector<int> ToClaim;
  };
  const Case cases[] = {
      {"the player's level left in play", false, false, {StarsGoal, LongChainGoal}},
      {"the player's level won", false, true, {StarsGoal, LongChainGoal}},
      {"the automatic player's level won", true, true, {StarsGoal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Restart();
    CreateAchievements();
    if (c.Won) {
      MakeLastChain(ChipsClearedWithAMoveToSpare());
    } else {
      StartLevel(ClearChipsLevel);
      ASSERT_TRUE(RunUntil(Tutorial));
    }
    Settings.JustAchievedAchievements = {StarsGoal};
    RecordChain(LongChain, std::array<int, BonusSlotCount>{});
    AutoTestsEnabled = c.AutoTests;
    CountedSettingsSaves saves;

    BookLevelEnd(field());
    EXPECT_EQ(c.Won, field().State == Won);
    EXPECT_EQ(c.ToClaim, Settings.JustAchievedAchievements);
    EXPECT_EQ(1, saves.Saves) << "settings saves";
    Settings = SettingsRecord();
    LoadSettings();
    EXPECT_EQ(c.ToClaim, Settings.JustAchievedAchievements) << "as saved";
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
