/*
 * Plays levels on the in-level scene and checks what it does to money, progress, offers, buttons,
 * dialogs and the drawn frame. Most tests start a level with StartLevel, bring the field to a
 * state by running frames or by writing the state and the level's counters directly, then act
 * through touches, Close or a hand-over and compare the globals. The scene, the level, the
 * settings and the GUI registry are shared globals, so a test that starts a second level first
 * closes the scene and clears CurrentScene, or calls Restart. A scene asked for stays in
 * PendingScene until the next frame begins.
 */
#include "game/play/GameScene.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureAtlas.h"
#include "engine/gui/ScreenMode.h"
#include "engine/gui/StateButton.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/field/FieldMarks.h"
#include "game/field/TutorialSteps.h"
#include "game/level/LevelPack.h"
#include "game/state/Booster.h"
#include "game/state/ResourceKind.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/play/GameSceneFixture.h"
#include "tests/game/state/RecordingHooks.h"
#include "tests/social/support/FakeServices.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

// Level 4: a collect goal with shuffle (30 gold) and skip level. Gold at a level's end by stars:
// 0, 5, 10, 20; energy at most 5.
constexpr int ActionLevel = 4;

// Both field() and PlayLevel dereference CurrentField, so they are for use after StartLevel has
// opened a level.
class GameSceneTest : public GameSceneFixture {
 protected:
  // The entry is returned by value, a snapshot: read it again after Close to see the booked
  // progress. Neither lookup is checked for null, so the level has to be in a loaded pack.
  static LevelEntry Entry(int level) {
    const LevelPack& pack = *LevelPacks.FindLevelPack(level);
    return *pack.Find({level, 0});
  }

  // Past the intro, the goal and any tutorial, in play.
  static void PlayLevel() {
    // At most 1000 frames of 16 ms, so a level stuck in its intro gives up after 16 s of game
    // time. The tutorial is then skipped by ending its steps one after another without waiting;
    // that loop has no limit and relies on the steps running out.
    for (int frame = 0; frame < 1000 && field().State != Play && field().State != Tutorial; ++frame) Frame();
    while (field().State == Tutorial) field().OnStateTimerEnded();
    // A failed ASSERT returns from this helper alone; the calling test carries on after it.
    ASSERT_EQ(Play, field().State);
  }
};

// Without energy the level still opens: the balance stays at 0 instead of going to -1, yet the
// statistics report one unit spent as in the other cases.
TEST_F(GameSceneTest, OpeningALevelTakesOneEnergy) {
  struct Case {
    int Energy;
    int Left;
  };
  for (const Case& c : {Case{5, 4}, Case{3, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.Energy);
    // One recorder per case and made before the level starts, so that front() is the first event
    // of this very start.
    RecordingStatistics statistics;
    Settings.Money[EnergyResource] = c.Energy;
    // Time 0 is an idle refill timer. Spending the unit has to set it to the timer's present
    // second, which the next line fixes by hand.
    EnergyRefillTimerInstance.Time = 0;
    EnergyRefillTimerInstance.Now.Seconds = 1700000000;
    StartLevel(MovesLevel);
    EXPECT_EQ(c.Left, Settings.Money[EnergyResource]);
    EXPECT_EQ("spent 2 1", statistics.Events.front()) << "the whole unit counts as spent";
    EXPECT_EQ(1700000000, EnergyRefillTimerInstance.Time) << "a refill period starts";
    EXPECT_TRUE(Saved("settings.txt"));
    // Close is called directly here, not through the frame update's hand-over, so the test clears
    // CurrentScene itself before the next level is opened.
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

// Three starts are needed: the first two show the change of tune, the third that the turn comes
// back to the first.
TEST_F(GameSceneTest, LevelStartsTakeTurnsWithTheTwoGameplayTunes) {
  std::vector<bool> firstTune;
  for (int start = 0; start < 3; ++start) {
    StartLevel(MovesLevel);
    firstTune.push_back(SoundHostInstance.RequestedMusic == SoundHostInstance.MusicHandle("music_gameplay1.ogg"));
    // The list above holds false for whatever is not the first tune, silence included; this check
    // makes false mean that another tune was asked for.
    EXPECT_NE(SoundHostInstance.RequestedMusic, -1);
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
  EXPECT_EQ((std::vector<bool>{true, false, true}), firstTune);
}

TEST_F(GameSceneTest, ALevelStartsAFreshFieldWithItsBoosters) {
  // In place before the level starts, because the event looked for below is sent during the start.
  RecordingAnalytics analytics;
  StartLevel(MovesLevel, {BoosterFireballChain5});
  ASSERT_TRUE(CurrentField);
  EXPECT_EQ(Intro, field().State);
  EXPECT_EQ(GameplaySettings.BombChain.Index, 1) << "the booster's entry of the fireball chain list";
  EXPECT_NE(std::find(analytics.Events.begin(), analytics.Events.end(), "event 8 1 0"), analytics.Events.end());
  EXPECT_EQ(GameFieldScene, &GameSceneInstance) << "the field reports to the scene";
  Field* first = CurrentField.get();
  GameSceneInstance.Close(false);
  CurrentScene = nullptr;
  StartLevel(MovesLevel);
  EXPECT_NE(first, CurrentField.get());
}

// Energy goes through two steps: the start takes one and a new best gives one back, up to 5. So 3
// becomes 2 and then 3 after a win, while 6 becomes 5 and stays there. Gold follows the stars of
// the booked score: 5000 is lifted to 8000, one star, 5 gold.
TEST_F(GameSceneTest, LeavingALevelBooksItsResult) {
  struct Case {
    const char* Label;
    FieldState State;
    bool RanOut;
    int Score;
    int Energy;
    int BookedScore;
    int Gold;
    int Progress;
    int EnergyAfter;
  };
  const Case cases[] = {
      {"a win below the one-star score is lifted to it", Won, true, 5000, 3, 8000, 5, LevelEntry::OneStar, 3},
      {"a win with three stars", Won, true, 40000, 4, 40000, 20, LevelEntry::OneStar + 2, 4},
      {"a new best at full energy gives no energy", Won, true, 21000, 6, 21000, 10, LevelEntry::OneStar + 1, 5},
      {"a loss at the two-star score pays but records no stars", Failed, true, 20000, 3, 20000, 10, LevelEntry::Open, 2},
      {"leaving with moves left pays nothing", FailPause, false, 25000, 3, 25000, 0, LevelEntry::Open, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Settings.Money[GoldResource] = 0;
    Settings.Money[EnergyResource] = c.Energy;
    // Read before the level starts, so that the check below counts the whole visit to the level as
    // one.
    int rates = Settings.RateCount;
    StartLevel(MovesLevel);
    // The outcome is written rather than played, and after StartLevel, which loads the level and
    // makes a fresh field. Close works out the result from the state, the moves used and the
    // score.
    field().State = c.State;
    // Level 1 has 12 moves: all used means the level ran its course, 3 used means it was left
    // early, which pays no gold even at 25000 points.
    CurrentLevel.MovesUsed = c.RanOut ? CurrentLevel.FullMoves : 3;
    CurrentLevel.Score = c.Score;
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
    EXPECT_EQ(c.BookedScore, CurrentLevel.Score);
    EXPECT_EQ(c.Gold, Settings.Money[GoldResource]);
    EXPECT_EQ(c.Progress, Entry(MovesLevel).Progress);
    EXPECT_EQ(c.EnergyAfter, Settings.Money[EnergyResource]) << "one spent at the start, one back for a new best";
    bool won = c.State == Won;
    EXPECT_EQ(won ? LevelEntry::Open : LevelEntry::Locked, Entry(MovesLevel + 1).Progress) << "the next level opens";
    // A level not won leaves no best score in the table, although CurrentLevel.Score still holds
    // the points reached.
    EXPECT_EQ(won ? c.BookedScore : 0, LevelScoreTable.GetBestScore("OfflinePlayerId", "level001.lvl"));
    EXPECT_FALSE(Settings.FirstLaunch);
    EXPECT_EQ(rates + 1, Settings.RateCount);
    EXPECT_TRUE(Saved("settings.txt"));
    EXPECT_TRUE(Saved("statistics.txt"));
    EXPECT_TRUE(Saved("sessions.txt"));
    // Each case needs a level without a record. Without the restart the 40000 points of the second
    // case would stand, and the 21000 of the third would not be a new best. It also resets the
    // money, which is why the cases set it after this.
    Restart();
  }
}

// The notification service attached and switched on, on a clock standing still.
class GameSceneNotificationsTest : public GameSceneTest {
 protected:
  // Larger than 2147483647, the most a signed 32-bit number holds, so a fire time computed from it
  // needs 64 bits all the way.
  static constexpr std::int64_t Now = 2208988800;

  // The timer is updated after the fake clock is in place, so that its present and the start times
  // the cases count back from Now agree.
  void SetUp() override {
    GameSceneTest::SetUp();
    clock.Set(Now);
    GameClock = &clock;
    EnergyRefillTimerInstance.Update();
    // The service belongs to GameNotificationsInstance from here on, while the calls it receives
    // are read from the fixture's log.
    GameNotificationsInstance.Service.reset(new FakeNotificationService(log));
    GameNotificationsInstance.Enabled = true;
  }

  FakeClock clock;
  CallLog log;
};

// The notice is due when the last missing unit is back. From 2 energy the start leaves 1, so 4 are
// missing: the running period has 1800 - 600 = 1200 s to go, and three more periods take 5400 s,
// 6600 s in all.
TEST_F(GameSceneNotificationsTest, SpendingTheEnergySetsTheNoticeOfFullEnergy) {
  struct Case {
    const char* Label;
    int Energy;
    std::int64_t Started;  // seconds ago; -1 for an idle refill timer
    std::vector<std::int64_t> FireTimes;
  };
  // A refill takes 1800 s; at most 5 energy.
  const Case cases[] = {
      {"the one just spent is back after a refill period", 5, -1, {Now + 1800}},
      {"the running period's rest and three more", 2, 600, {Now + 1200 + 5400}},
      {"still full after spending one of six: no notice", 6, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // The log runs on through the table, so the notices of the case before are dropped first.
    log.clear();
    Settings.Money[EnergyResource] = c.Energy;
    EnergyRefillTimerInstance.Time = c.Started < 0 ? 0 : Now - c.Started;
    StartLevel(MovesLevel);
    std::vector<std::int64_t> fireTimes;
    for (const std::string& line : log) {
      // The fire time is the last word of the line; the substring begins with the space before it,
      // which stoll skips. All matching lines are collected, so a notice scheduled twice fails the
      // comparison too.
      if (line.rfind("notifications schedule energyfull ", 0) == 0) fireTimes.push_back(std::stoll(line.substr(line.rfind(' '))));
    }
    EXPECT_EQ(c.FireTimes, fireTimes);
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

// The count goes down by one with each start and does not stop at zero: 1, 0, -1.
TEST_F(GameSceneTest, EachLevelStartBringsTheNextInterstitialCloser) {
  GameAdHostInstance.ShowInterstitialCooldownLevels = 1;
  StartLevel(MovesLevel);
  EXPECT_EQ(0, GameAdHostInstance.ShowInterstitialCooldownLevels);
  GameSceneInstance.Close(false);
  CurrentScene = nullptr;
  StartLevel(MovesLevel);
  EXPECT_EQ(-1, GameAdHostInstance.ShowInterstitialCooldownLevels);
}

TEST_F(GameSceneTest, ThirdAttemptLeftUnwonStartsTheFirstOfferAndAWinEndsIt) {
  // The fixture's Load does not read the offers, so the test loads them itself.
  LoadOffers("offers.desc");
  ASSERT_EQ(3u, OffersInstance.List.size()) << "the first offer after 3 attempts";
  for (int attempt = 1; attempt <= 3; ++attempt) {
    StartLevel(MovesLevel);
    EXPECT_EQ(1, OffersInstance.Level);
    EXPECT_EQ(attempt, OffersInstance.CurrentAttemptsNum);
    field().State = FailPause;
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
    // CurrentOffer is an index into the list, so 0 is the first offer and not the lack of one. The
    // third attempt is counted at the start of the level, but the offer begins when the level is
    // left without a win.
    EXPECT_EQ(attempt == 3 ? 0 : Offers::NoOffer, OffersInstance.CurrentOffer) << attempt;
  }
  // A fourth start under the running offer: the count stays at 3, and winning this level then
  // clears both the offer and the count.
  StartLevel(MovesLevel);
  EXPECT_EQ(3, OffersInstance.CurrentAttemptsNum) << "attempts while an offer runs do not count";
  field().State = Won;
  CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
  GameSceneInstance.Close(false);
  CurrentScene = nullptr;
  EXPECT_EQ(Offers::NoOffer, OffersInstance.CurrentOffer);
  EXPECT_EQ(0, OffersInstance.CurrentAttemptsNum);
  EXPECT_EQ(0, OffersInstance.CooldownStartTime) << "a win ends the offer without a pause";
}

TEST_F(GameSceneTest, FlightsAndStarBurstsStartFromTheHudBesideTheField) {
  StartLevel(MovesLevel);
  Draw();
  // Begins at the right edge of the screen and moves left to the outer edge of the leftmost cell
  // with a chip. Position is the middle of a cell, hence the half tile taken off.
  float fieldLeft = Graphics.ScreenWidth;
  for (const Tile& tile : field().Grid) {
    if (tile.HasChip()) fieldLeft = std::min(fieldLeft, tile.Position.x - TileSize / 2);
  }
  Point bomb = GetBombMeterPosition();
  Point wildcard = GetWildcardMeterPosition();
  EXPECT_LT(bomb.x, fieldLeft) << "the fireball meter stands in the column left of the field";
  EXPECT_LT(wildcard.x, fieldLeft);
  EXPECT_TRUE(bomb.x != wildcard.x || bomb.y != wildcard.y) << "each flight leaves from its own meter";
  for (int star = 1; star <= 3; ++star) {
    SCOPED_TRACE(star);
    Point at = GameHudAnchors->StarPosition(star);
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, fieldLeft) << "a star's burst on the score bar, not on the field";
    if (star > 1) {
      EXPECT_GT(at.x, GameHudAnchors->StarPosition(star - 1).x) << "the stars left to right";
    }
  }
}

// The timed level has a limit of 60 s and its clock has overshot to 63.5. Simply adding 20 s would
// leave 16.5; the purchase has to leave the full 20. In the moves level all moves are used up, so
// 5 bought are 5 left.
TEST_F(GameSceneTest, ExtraMovesOrTimeForGold) {
  struct Case {
    const char* Label;
    int Level;
    float Elapsed;
    int Gold;
    bool Bought;
    int GoldAfter;
    float TimeLeft;
    int MovesLeft;
  };
  // 100 gold buys 5 moves or 20 seconds.
  const Case cases[] = {
      {"moves added to those left", MovesLevel, 0, 150, true, 50, 0, 5},
      {"exactly the extra time left, whatever was left", TimedLevel, 63.5f, 100, true, 0, 20, 0},
      {"too little gold changes nothing", MovesLevel, 0, 99, false, 99, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    StartLevel(c.Level);
    CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    CurrentLevel.Elapsed = c.Elapsed;
    field().State = ContinueOffer;
    Settings.Money[GoldResource] = c.Gold;
    EXPECT_EQ(c.Bought, GameSceneInstance.BuyExtraMovesOrTime(GameSceneInstance));
    EXPECT_EQ(c.GoldAfter, Settings.Money[GoldResource]);
    // A refused purchase keeps the field in the offer, so the player can still answer it; a
    // successful one puts the level back in play.
    EXPECT_EQ(c.Bought ? Play : ContinueOffer, field().State);
    if (CurrentLevel.IsTimed()) {
      EXPECT_FLOAT_EQ(c.TimeLeft, CurrentLevel.TimeLimit() - CurrentLevel.Elapsed);
    }
    EXPECT_EQ(c.MovesLeft, CurrentLevel.IsTimed() ? 0 : CurrentLevel.FullMoves - CurrentLevel.MovesUsed);
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

TEST_F(GameSceneTest, ALevelWithTimeAndMovesSellsTime) {
  StartLevel(MovesLevel);
  // Level 1 has moves and no time of its own; giving it a time limit makes it a level with both.
  CurrentLevel.FullTime = 30;
  CurrentLevel.Elapsed = 30;
  Settings.Money[GoldResource] = 100;
  // The price of moves is set apart from the 100 gold for time, so the balance tells which was
  // sold: 0 left for time, 60 for moves.
  GameplaySettings.ExtraMovesLevelFailedPrice = 40;
  ASSERT_TRUE(GameSceneInstance.BuyExtraMovesOrTime(GameSceneInstance));
  EXPECT_EQ(0, Settings.Money[GoldResource]) << "the time's price";
  EXPECT_EQ(12, CurrentLevel.FullMoves) << "no moves";
  EXPECT_FLOAT_EQ(20, CurrentLevel.TimeLimit() - CurrentLevel.Elapsed);
}

// Levels 5 and 1 are used for their different tutorials: the first opens with a text step, during
// which the clock runs, the second with a step over cells, during which it stands.
TEST_F(GameSceneTest, TheLevelClockStandsWhileTheLevelShowsItsStartOrATutorialStepOverCells) {
  StartLevel(TimedLevel);
  Frames(500);
  EXPECT_EQ(0, CurrentLevel.Elapsed) << "not during the intro";
  ASSERT_TRUE(RunUntil(Tutorial));
  ASSERT_FALSE(IsCellStep(field()));
  float before = CurrentLevel.Elapsed;
  Frames(1000);
  // Frames does not stop at exactly 1000 ms: 63 frames of 16 ms make 1.008 s, which the tolerance
  // has to allow for.
  EXPECT_NEAR(1.0f, CurrentLevel.Elapsed - before, 0.02f) << "it runs during a text step";
  GameSceneInstance.Close(false);
  CurrentScene = nullptr;
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  ASSERT_TRUE(IsCellStep(field()));
  before = CurrentLevel.Elapsed;
  Frames(1000);
  EXPECT_EQ(before, CurrentLevel.Elapsed) << "it waits while the tutorial asks for a chain over its cells";
}

TEST_F(GameSceneTest, AChainDraggedOverTheHudsFieldIsRemoved) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  // These are the cells the tutorial of level 1 asks for. No frame runs after the drag, so the
  // release itself must start the removal.
  Drag({{6, 2}, {6, 3}, {6, 4}});
  EXPECT_EQ(RemoveChain, field().State);
  EXPECT_FALSE(field().Dragging);
}

TEST_F(GameSceneTest, LosingTheFocusLetsGoOfTheChainAndPauses) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  Point first = Centre({6, 2});
  // A touch down and one move without a release, so the chain is still held when the focus goes.
  // Nothing else would let go of it, since the release may never reach the scene.
  GameSceneInstance.OnTouchDown(first.x, first.y);
  GameSceneInstance.OnTouchMove(Centre({6, 3}).x, Centre({6, 3}).y);
  ASSERT_TRUE(field().Dragging);
  GameSceneInstance.OnPause();
  EXPECT_FALSE(field().Dragging);
  EXPECT_EQ(0, CountMarked(field(), MarkClass::Chain));
  EXPECT_TRUE(field().SelectionQuads.empty());
  EXPECT_TRUE(GameSceneInstance.Covered);
  // No frame has run since OnPause, so the dialog is still pending and CurrentScene is not yet
  // changed.
  EXPECT_EQ(&PauseGameSceneInstance, PendingScene) << "the pause dialog opens over the level";
  EXPECT_EQ(&GameSceneInstance, PauseGameSceneInstance.UnderlyingScene);
}

// A scene that plays levels by itself and takes the focus loss as its own stop request.
class SelfPlayingScene : public GameScene {
 public:
  // Replaces the pause dialog alone: OnPause still lets go of the chain before or after calling
  // this, as the test below checks.
  void OnWindowDeactivated() override { StopRequested = true; }
  bool StopRequested = false;
};

TEST_F(GameSceneTest, ASelfPlayingSceneTakesTheFocusLossInsteadOfThePauseDialog) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  SelfPlayingScene scene;
  Point first = Centre({6, 2});
  GameSceneInstance.OnTouchDown(first.x, first.y);
  ASSERT_TRUE(field().Dragging);
  // The chain was begun through GameSceneInstance and is let go through another scene object. That
  // works because both act on the one CurrentField.
  scene.OnPause();
  EXPECT_TRUE(scene.StopRequested);
  EXPECT_FALSE(field().Dragging) << "the chain is let go all the same";
  EXPECT_EQ(nullptr, PendingScene);
  EXPECT_FALSE(scene.Covered);
}

// A chain earned a bonus just before the level was paused and left: the meters' rise stood still
// under the dialog. Level 5 fills both meters.
TEST_F(GameSceneTest, ANewLevelsBonusMetersStartEmpty) {
  struct Case {
    const char* Label;
    // A pointer to a member, so that one table covers both meters of the scene.
    MeterAnimation GameScene::*Meter;
    const char* Bar;
    const char* Glow;
  };
  const Case cases[] = {
      {"wildcards", &GameScene::WildcardMeter, "bp.png", "bp_glow1.png"},
      {"fireballs", &GameScene::FireballMeter, "bp_bomb.png", "bp_bomb_glow1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    StartLevel(TimedLevel);
    // A meter caught in the middle of its rise, written directly instead of earning the bonus. It
    // has to be set before Close, as it stands for what the old level leaves behind.
    GameSceneInstance.*c.Meter = {0.8f, 1.3f, 300, 350};
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
    StartLevel(TimedLevel);
    // Drops what was drawn before, so that the search sees the new level's frame alone.
    Renderer->Draws.clear();
    Draw();
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      EXPECT_NE(c.Bar, draw.TextureName) << "the last level's meter rising on the new one";
      EXPECT_NE(c.Glow, draw.TextureName);
    }
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

TEST_F(GameSceneTest, TheOfferToContinueOpensOverTheLevel) {
  StartLevel(MovesLevel);
  field().SetState(ContinueOffer);
  // Frame takes up a pending scene before it updates the current one, so a dialog asked for during
  // this update is still pending when the frame is over.
  Frame();
  EXPECT_EQ(ContinueOffer, field().State);
  EXPECT_TRUE(GameSceneInstance.Covered);
  EXPECT_EQ(&ContinueGameSceneInstance, PendingScene);
  EXPECT_EQ(&GameSceneInstance, ContinueGameSceneInstance.UnderlyingScene);
}

TEST_F(GameSceneTest, ActionButtonsBuyTheirActions) {
  StartLevel(ActionLevel);
  PlayLevel();
  Button* shuffle = GameSceneInstance.ActionButtons[ActionShuffleField];
  ASSERT_NE(shuffle, nullptr);
  // One gold short of the price of 30; the second click then has exactly enough.
  Settings.Money[GoldResource] = 29;
  Click(*shuffle);
  EXPECT_EQ(29, Settings.Money[GoldResource]) << "too little gold buys nothing";
  EXPECT_FALSE(field().ShuffleRequest);
  Settings.Money[GoldResource] = 30;
  Click(*shuffle);
  EXPECT_EQ(0, Settings.Money[GoldResource]);
  // The click leaves a request on the field, and as no frame follows, it can still be seen here.
  EXPECT_TRUE(field().ShuffleRequest);
}

// Two clicks in one frame on the level's buttons: the first answer alone stands. Once a dialog is
// asked for, no action is bought and no other dialog replaces it; once an action is bought, no
// other is in the same frame.
TEST_F(GameSceneTest, TwoClicksInOneFrameAnswerOnce) {
  // The values are indices into the buttons array below, so both must keep the same order.
  enum Target { Info, Pause, Shuffle, Skip };
  struct Case {
    const char* Label;
    Target First;
    Target Second;
  };
  const Case cases[] = {
      {"the booster information, then the pause", Info, Pause},
      {"the booster information, then shuffle", Info, Shuffle},
      {"the pause, then shuffle", Pause, Shuffle},
      {"shuffle, then skip the level", Shuffle, Skip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Restart();
    StartLevel(ActionLevel);
    PlayLevel();
    GameScene& level = GameSceneInstance;
    const Button* buttons[] = {level.BoosterInfoButton, level.PauseButton, level.ActionButtons[ActionShuffleField],
                               level.ActionButtons[ActionSkipLevel]};
    // ClickCurrent takes a reference, so a button this level does not have must end the test
    // before it is dereferenced.
    ASSERT_TRUE(std::all_of(std::begin(buttons), std::end(buttons), [](const Button* b) { return b; }));
    // Far more than the 30 gold of a shuffle, so a second click that buys no shuffle was refused
    // for being second and not for lack of money.
    Settings.Money[GoldResource] = 1000;
    ClickCurrent(*buttons[c.First]);
    // The state after the first click is the yardstick: the second must change neither the scene
    // asked for, the gold, the field nor the saved files. Comparing with a snapshot lets the same
    // checks serve first clicks that open a dialog and first clicks that buy.
    BaseScene* asked = PendingScene;
    int gold = Settings.Money[GoldResource];
    bool shuffles = field().ShuffleRequest;
    std::map<std::string, std::string> saves = User.Files();
    ClickCurrent(*buttons[c.Second]);
    EXPECT_EQ(asked, PendingScene);
    EXPECT_EQ(gold, Settings.Money[GoldResource]);
    EXPECT_EQ(shuffles, field().ShuffleRequest);
    EXPECT_EQ(Play, field().State);
    EXPECT_EQ(saves, User.Files());
  }
}

// Tells whether the level was marked as lying beneath the not-enough-money dialog when it opened.
class ShortageHandOvers : public SceneHandOvers {
 public:
  // Answers in place of the real dialog and reports it as opened. Covered is noted at the moment
  // of the call, which shows that the level marks itself before asking for the dialog and not
  // afterwards.
  bool OpenNotEnoughMoney(BaseScene& over, bool /*isGold*/, int /*reason*/) override {
    LevelCovered = over.Covered;
    return true;
  }
  bool LevelCovered = false;
};

TEST_F(GameSceneTest, TooLittleGoldForAnActionKeepsTheLevelsButtonsBeneathTheDialog) {
  StartLevel(ActionLevel);
  PlayLevel();
  ShortageHandOvers shortage;
  SceneHandOvers* before = GameHandOvers;
  // Swapped in after StartLevel, which itself opens the level through GameHandOvers, and put back
  // right after the click, because the global would otherwise point to a local object once the
  // test ends.
  GameHandOvers = &shortage;
  Settings.Money[GoldResource] = 0;
  Click(*GameSceneInstance.ActionButtons[ActionShuffleField]);
  GameHandOvers = before;
  EXPECT_TRUE(shortage.LevelCovered) << "covered, so that its HUD is frozen and dimmed rather than deleted";
  std::size_t elements = GUIRegistryInstance.Elements.size();
  // Called by hand, as no real dialog takes over here. A covered scene keeps its elements in the
  // registry, so the count does not change.
  GameSceneInstance.Deactivate();
  EXPECT_EQ(elements, GUIRegistryInstance.Elements.size());
  EXPECT_TRUE(GameSceneInstance.PauseButton->Frozen);
}

TEST_F(GameSceneTest, TheFireballToggleWaitsForItsTarget) {
  StartLevel(9);  // collect goal with shuffle, skip, detonate and fireball
  PlayLevel();
  Button* fireball = GameSceneInstance.ActionButtons[ActionAddFireball];
  ASSERT_NE(dynamic_cast<StateButton*>(fireball), nullptr);
  Settings.Money[GoldResource] = 100;
  Click(*fireball);
  EXPECT_TRUE(fireball->Highlighted);
  EXPECT_EQ(ActionTarget, field().State);
  // As nothing is paid until the fireball is placed, the second click can take the choice back
  // without a refund.
  EXPECT_EQ(100, Settings.Money[GoldResource]) << "paid when placed";
  Click(*fireball);
  EXPECT_FALSE(fireball->Highlighted);
  EXPECT_EQ(ActionNone, field().PendingAction);
}

TEST_F(GameSceneTest, ADialogOverTheLevelFreezesItsButtonsOthersDeleteThem) {
  StartLevel(ActionLevel);
  ASSERT_NE(GameSceneInstance.PauseButton, nullptr);
  std::size_t elements = GUIRegistryInstance.Elements.size();
  // Covered decides what Deactivate does with the buttons: set, they are frozen and kept; clear,
  // they are deleted and the pointers become null. Resume clears it, so the second Deactivate
  // below takes the other way.
  GameSceneInstance.Covered = true;
  GameSceneInstance.Deactivate();
  EXPECT_TRUE(GameSceneInstance.PauseButton->Frozen);
  EXPECT_EQ(elements, GUIRegistryInstance.Elements.size());
  GameSceneInstance.Resume();
  EXPECT_FALSE(GameSceneInstance.PauseButton->Frozen);
  EXPECT_FALSE(GameSceneInstance.Covered);
  EXPECT_EQ(elements, GUIRegistryInstance.Elements.size()) << "the same buttons back";
  GameSceneInstance.Deactivate();
  EXPECT_EQ(nullptr, GameSceneInstance.PauseButton);
  EXPECT_TRUE(GUIRegistryInstance.Elements.empty());
  GameSceneInstance.Resume();
  EXPECT_NE(nullptr, GameSceneInstance.PauseButton) << "made again";
}

// Each dialog opened as the scene map opens it, without the level marking itself covered first.
TEST_F(GameSceneTest, WhicheverDialogCoversTheLevelItsHudStaysFrozenBeneathIt) {
  struct Case {
    const char* Label;
    // The lambdas capture nothing, so they convert to plain function pointers, and they reach the
    // scenes through globals.
    bool (*Open)();
    BaseScene& Dialog;
  };
  const Case cases[] = {
      {"pause", [] { return GameHandOvers->OpenPauseDialog(GameSceneInstance); }, PauseGameSceneInstance},
      {"offer to continue", [] { return GameHandOvers->OpenContinueDialog(GameSceneInstance); },
       ContinueGameSceneInstance},
      {"booster information", [] { return GameHandOvers->OpenBoosterInformation(GameSceneInstance, {}); },
       BoosterInfoSceneInstance},
      {"not enough money", [] { return GameHandOvers->OpenNotEnoughMoney(GameSceneInstance, true, NoMoneyReason); },
       NotEnoughMoneySceneInstance},
  };
  StartLevel(ActionLevel);
  PlayLevel();
  // Taken once for the whole table: the cases share one level, so each dialog must give back the
  // HUD complete for the next one.
  std::size_t hud = GUIRegistryInstance.Elements.size();
  std::string pauseImage = GameSceneInstance.PauseButton->NormalTexture->Name;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ASSERT_TRUE(c.Open());
    // The first of these frames makes the dialog the current scene; the others let it run while
    // the HUD lies beneath it.
    Frames(100);
    ASSERT_EQ(&c.Dialog, CurrentScene);
    EXPECT_TRUE(GameSceneInstance.Covered);
    ASSERT_NE(nullptr, GameSceneInstance.PauseButton) << "the HUD kept beneath the dialog, not deleted";
    EXPECT_NE(0, GameSceneInstance.PauseButton->Frozen) << "and taking no touches there";
    Renderer->ClearLog();
    Draw();
    // Frozen and unfrozen elements are drawn in separate passes. A count of 0 would mean the
    // button is lost, 2 that both passes drew it.
    EXPECT_EQ(1, std::count_if(Renderer->Draws.begin(), Renderer->Draws.end(),
                               [&](const RecordingRenderer::Draw& draw) { return draw.TextureName == pauseImage; }))
        << "the pause button drawn beneath the dialog, once";
    ASSERT_TRUE(GameHandOvers->ReturnToLevelScene());
    Frames(100);
    ASSERT_EQ(&GameSceneInstance, CurrentScene);
    EXPECT_EQ(0, GameSceneInstance.PauseButton->Frozen);
    EXPECT_EQ(hud, GUIRegistryInstance.Elements.size()) << "the same buttons back";
  }
}

TEST_F(GameSceneTest, TheLevelsEndHandsOverToTheLevelEndScene) {
  StartLevel(MovesLevel);
  field().State = Won;
  Frames(100);
  EXPECT_EQ(&LevelEndSceneInstance, CurrentScene) << "no comic or achievement scene is in the game yet";
  EXPECT_EQ(nullptr, PendingScene);
}

// The window loses the focus while an ended level hands over: the pause dialog it asks for is
// replaced by the hand-over of the next frame, and the level is left for good.
TEST_F(GameSceneTest, FocusLostAsTheLevelEndsLeavesNoHudOverTheNextScene) {
  struct Case {
    const char* Label;
    FieldState End;
  };
  for (const Case& c : {Case{"won", Won}, Case{"failed", Failed}}) {
    SCOPED_TRACE(c.Label);
    StartLevel(MovesLevel);
    std::size_t hud = GUIRegistryInstance.Elements.size();
    CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    field().State = c.End;
    // One frame first, so that the level has seen its end before the focus is lost; the pause
    // request then comes on top of the hand-over already under way.
    Frame();
    GameSceneInstance.OnPause();
    Frames(200);
    ASSERT_EQ(&LevelEndSceneInstance, CurrentScene);
    EXPECT_FALSE(GameSceneInstance.Covered);
    EXPECT_EQ(nullptr, GameSceneInstance.PauseButton) << "the level's buttons went with it";
    EXPECT_TRUE(std::none_of(GUIRegistryInstance.Elements.begin(), GUIRegistryInstance.Elements.end(),
                             [](const auto& element) { return element->Frozen; }))
        << "no frozen HUD of the level drawn over the level end";
    CurrentScene->Close(false);
    CurrentScene = nullptr;
    StartLevel(MovesLevel);
    // The count from before the level's end is the measure: more elements would be leftovers of
    // the old HUD, fewer a HUD not made again.
    EXPECT_EQ(hud, GUIRegistryInstance.Elements.size()) << "the next level makes its HUD afresh";
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

}  // namespace

namespace {

class GameSceneLayoutTest : public GameSceneFixture {
 protected:
  // Left empty because the test loads the game itself for each screen size; the fixture's own
  // set-up would load it for 1024 by 768 first.
  void SetUp() override {}

  // The comparisons are strict, so a panel that merely touches the field's edge does not overlap
  // it.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  // Half a unit of slack on each side allows for rounding in the layout.
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f && inner.top >= outer.top - 0.5f &&
           inner.bottom <= outer.bottom + 0.5f;
  }
};

// Levels of every goal across the screens: score by moves and by time, tile layers, collect
// (pooled and separate bonuses), clear the chips, memory.
TEST_F(GameSceneLayoutTest, TheHudFitsBesideTheFieldOnEveryScreenShape) {
  struct Screen {
    int Width;
    int Height;
    std::vector<int> Levels;
  };
  const Screen screens[] = {{1280, 720, {1, 30}}, {1024, 768, {5, 22}}, {768, 1024, {3, 7, 10}}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.Width) + " x " + std::to_string(screen.Height));
    ResetAllGlobals();
    Load(screen.Width, screen.Height);
    for (int level : screen.Levels) {
      SCOPED_TRACE(level);
      StartLevel(level);
      // The capture surrounds the draw alone, so what starting the level writes to stderr is not
      // searched. It must be ended by GetCapturedStderr before the next level begins another.
      testing::internal::CaptureStderr();
      Draw();
      std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(std::string::npos, log.find("HUD:")) << log;
      Point origin = field().Origin;
      // The field is 8 by 8 cells, measured from its origin at the top left, whether or not a
      // level uses each cell.
      Rect cells{origin.x, origin.y, origin.x + 8 * TileSize, origin.y + 8 * TileSize};
      Rect whole{0, 0, static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
      EXPECT_TRUE(Inside(cells, whole));
      HudLayout hud = GameSceneInstance.Layout();
      for (const char* panel : {"mount_up", "mount_down"}) {
        EXPECT_TRUE(Inside(hud.RectOf(panel), whole)) << panel;
        EXPECT_FALSE(Overlap(hud.RectOf(panel), cells)) << panel;
      }
      for (const GUIControl& control : GameSceneInstance.Controls) {
        EXPECT_TRUE(Inside(control.GetRect(), whole)) << control.Name;
      }
      GameSceneInstance.Close(false);
      CurrentScene = nullptr;
    }
  }
}

// The HUD's goal icons: the tile goal's cell as large as the chips of a collect goal, whatever the
// screen's shape.
TEST_F(GameSceneTest, TheTileGoalsIconIsAsLargeAsTheCollectGoalsIconsAtEveryShape) {
  struct Shape {
    int Width;
    int Height;
  };
  // Level 3 breaks one layer of tiles; level 4 collects chips.
  auto iconSize = [this](int level, const std::string& prefix) {
    StartLevel(level);
    Renderer->Draws.clear();
    Draw();
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      // The prefix admits any texture name beginning with it, and the four vertices limit the
      // search to plain quads, whose first and last vertices are taken as opposite corners.
      if (draw.TextureName.rfind(prefix, 0) != 0 || draw.Vertices.size() != 4) continue;
      return Point{draw.Vertices[3].x - draw.Vertices[0].x, draw.Vertices[3].y - draw.Vertices[0].y};
    }
    // ASSERT macros return void and so cannot be used in a lambda that returns a Point;
    // ADD_FAILURE records the failure and the zero size goes back to the caller.
    ADD_FAILURE() << "no " << prefix << " icon drawn on level " << level;
    return Point{};
  };
  for (Shape shape : {Shape{1280, 720}, Shape{1024, 768}, Shape{768, 1024}, Shape{1024, 576}}) {
    SCOPED_TRACE(std::to_string(shape.Width) + " x " + std::to_string(shape.Height));
    Restart(shape.Width, shape.Height);
    Point tile = iconSize(3, "goal_tile");
    // A second restart at the same size, so that the collect level starts from the same
    // first-launch state as the tile level.
    Restart(shape.Width, shape.Height);
    Point chip = iconSize(4, "goal_chip");
    // Two icons of no size would agree with each other, so the chip's width is checked on its own
    // first.
    EXPECT_GT(chip.x, 0);
    EXPECT_NEAR(chip.x, tile.x, 0.5f);
    EXPECT_NEAR(chip.y, tile.y, 0.5f);
  }
}

// The picture the field's cell backgrounds are cut from at the tile size chosen last.
std::string CellBackgroundPicture() { return GameTextures.FieldTextures.front()->Atlas->ImageTexture->Name; }

TEST_F(GameSceneTest, AfterAChangeOfTileSizeTheCellsAreDrawnFromThePictureOfTheNewSize) {
  struct Case {
    const char* Label;
    bool Paused;
  };
  for (const Case& c : {Case{"in play", false}, Case{"under the pause dialog", true}}) {
    SCOPED_TRACE(c.Label);
    // A size chosen to give another tile size than 1024 by 768 does; the ASSERT_NE after the
    // reload stops the test should the two ever come out the same.
    Restart(1000, 800);
    StartLevel(MovesLevel);
    PlayLevel();
    if (c.Paused) {
      Click(*GameSceneInstance.PauseButton);
      Frames(200);
      ASSERT_NE(&GameSceneInstance, CurrentScene);
    }
    float tileBefore = TileSize;
    // Copied before the reload, since the function afterwards names the picture of the new size.
    std::string pictureBefore = CellBackgroundPicture();
    // The window's new size is written into the renderer first, so that the reload finds it there.
    Renderer->Width = 1024;
    Renderer->Height = 768;
    ReloadForDisplayChange();
    ASSERT_NE(tileBefore, TileSize);
    Renderer->Draws.clear();
    Draw();
    std::vector<std::string> drawnFrom;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) drawnFrom.push_back(draw.TextureName);
    // Called again after the reload, so this is the new picture. Together the two counts also
    // prove that the pictures differ: one name could not be both drawn and absent.
    EXPECT_GT(std::count(drawnFrom.begin(), drawnFrom.end(), CellBackgroundPicture()), 0);
    EXPECT_EQ(std::count(drawnFrom.begin(), drawnFrom.end(), pictureBefore), 0)
        << "the cells' places in the new picture would cut pieces of stones out of the old one";
  }
}

}  // namespace
