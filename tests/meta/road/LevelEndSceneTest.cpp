/*
 * Drives the scene after a level: its stars, sounds, reward, music, interstitial and the ways out
 * through replay, next and close. EndLevel makes a finished field and sets the score, Show opens
 * the scene, and the test then advances frames, draws or taps. The scene, the map, the settings
 * and the current level are globals shared by the cases of a table, so the loops reset what they
 * compare or measure a difference.
 */
#include "meta/road/LevelEndScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/text/StringUtilities.h"
#include "engine/text/TextDrawnHook.h"
#include "game/field/Field.h"
#include "game/play/LevelBookkeeping.h"
#include "social/SocialServices.h"
#include "social/services/AdProvider.h"
#include "tests/meta/MapLoopFixture.h"
#include "tests/support/DefaultFont.h"

namespace {

// Four levels in two packs give the next button its cases: 1 to 2 within a pack, 2 to 3 across
// packs, and no level after 4.
constexpr const char* TwoPacks = R"(
<LevelPack>
{
   Name=stage01
   Type=0
   Levels={1, 2}
}
<LevelPack>
{
   Name=stage02
   Type=0
   Levels={3, 4}
}
)";

// An ad network with an interstitial always ready, counting the ones it was asked to show.
class CountingAdProvider : public AdProvider {
 public:
  // The count refers to the test's own variable, because the provider itself is handed over to the
  // ad host. Ready from the start, it leaves the decision to the code under test.
  explicit CountingAdProvider(int& shown) : Shown(shown) { InterstitialReady = true; }
  void Update(float) override {}
  void PassValue(int) override {}
  void ShowVideo() override {}
  void ShowInterstitial() override { ++Shown; }

 private:
  int& Shown;
};

class LevelEndSceneTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteMenuLayouts();
    WriteImages({"replay.png", "next.png", "gold.png"});
    Folders.Data.WriteFile(TextFont, DefaultFontBytes());
    WriteLayout("levelend", {"rect_header - 228 222 1308 372", "rect_star_mount_1 - 615 435 785 605",
                             "rect_star_mount_2 - 815 411 985 581", "rect_star_mount_3 - 1015 435 1185 605",
                             "rect_score - 800 722 1160 800", "button_replay replay.png 540 1110 700 1270",
                             "button_replay_hl replay.png 540 1110 700 1270", "button_next next.png 836 1110 996 1270",
                             "button_next_hl next.png 836 1110 996 1270", "rect_score_header - 600 640 936 710",
                             "rect_reward_header - 600 820 936 890", "rect_reward - 600 900 936 980",
                             "gold gold.png 600 900 680 980"});
    Start();
    LoadPacks(TwoPacks);
    // With these thresholds 100, 200 and 300 points reach one, two and three stars, so the 250
    // used below is two.
    CurrentLevel.CompleteScore = 100;
    CurrentLevel.SilverScore = 200;
    CurrentLevel.GoldScore = 300;
    CurrentLevelId = {1, 0};
  }

  // The level just ended with that score, won or failed.
  static void EndLevel(bool won, int score) {
    CurrentField = std::make_unique<Field>();
    CurrentField->State = won ? Won : Failed;
    CurrentLevel.Score = score;
  }

  // The scene shown in frames of 1 ms, and the samples it played meanwhile, each with the ms of
  // the frame it came in.
  std::vector<std::pair<int, std::string>> SoundsOver(int totalMs) {
    std::vector<std::pair<int, std::string>> heard;
    Show(Scene, 1);
    // Samples played while the scene opened are not listed. The count is kept across frames, so a
    // later sample is listed once, under the frame that added it.
    std::size_t known = SoundsPlayed().size();
    for (int ms = 2; ms <= totalMs; ++ms) {
      Frame(1);
      std::vector<std::string> played = SoundsPlayed();
      for (; known < played.size(); ++known) heard.emplace_back(ms, played[known]);
    }
    return heard;
  }

  // The texts one draw of the scene writes, in order.
  std::vector<std::u16string> TextsDrawn() {
    std::vector<std::u16string> texts;
    // The hook holds a reference to the local vector, so it has to be cleared before the function
    // returns.
    TextDrawnHook = [&](const std::u16string& text, int, const Color&) { texts.push_back(text); };
    Scene.Draw();
    TextDrawnHook = nullptr;
    return texts;
  }

  static constexpr const char* TextFont = "DejaVuSans.ttf";
  LevelEndScene& Scene = LevelEndSceneInstance;
};

using Timeline = std::vector<std::pair<int, std::string>>;

}  // namespace

// Each step comes with the first frame past its time, so with frames of 1 ms every step is a
// millisecond later than the one before it would be: stars at 240, 1540 and 2840 ms become 241,
// 1542 and 2843.
TEST_F(LevelEndSceneTest, AWonLevelLightsItsStarsOneAfterAnotherThenFireworksEveryTwoSeconds) {
  struct Case {
    int Score;
    Timeline Expected;
    std::array<bool, 3> Lit;
  };
  // The first fireworks come two steps of 1300 ms after the last star: 2843 + 1301 + 1301 = 5445,
  // and 1542 + 1301 + 1301 = 4144. The next follow 2000 ms later, 2001 with the extra frame.
  const Case cases[] = {
      {300,
       {{241, "star_achieved_int1.ogg"},
        {1542, "star_achieved_int2.ogg"},
        {2843, "star_achieved_int3.ogg"},
        {5445, "fireworks1.ogg"},
        {7446, "fireworks2.ogg"}},
       {true, true, true}},
      {250,
       {{241, "star_achieved_int1.ogg"},
        {1542, "star_achieved_int2.ogg"},
        {4144, "fireworks4.ogg"},
        {6145, "fireworks1.ogg"}},
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Score);
    EndLevel(true, c.Score);
    Timeline heard = SoundsOver(7500);
    EXPECT_EQ(c.Expected, heard);
    EXPECT_EQ(c.Lit, Scene.StarLit);
    EXPECT_EQ("music_level_complete.ogg", Sounds->PlayingMusicBytes());
  }
}

// Leaving a level pays gold by the stars its score reached once its moves ran out, won or not; the
// stars light only after a win.
TEST_F(LevelEndSceneTest, TheRewardShownIsTheGoldLeavingTheLevelPaid) {
  // The reward is looked for among the texts drawn, so the scene needs a font here.
  FontManagerPtr->LoadFonts({TextFont});
  // Indexed by the stars reached, from none to three: 250 points are two stars and pay 20.
  GameplaySettings.EndLevelMoney = {5, 10, 20, 40};
  CurrentLevel.FullMoves = 10;
  struct Case {
    const char* Label;
    bool Won;
    int Score;
    bool MovesLeft;
    int Paid;
  };
  // A win with 50 points counts as one star and pays 10, a loss with the same points pays 5. With
  // moves left a loss pays nothing, even with the points for two stars.
  const Case cases[] = {
      {"won with two stars", true, 250, false, 20},
      {"won below the first star: lifted to it", true, 50, false, 10},
      {"lost with two stars", false, 250, false, 20},
      {"lost without a star", false, 50, false, 5},
      {"lost with moves left, as a field without a chain ends", false, 250, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // The reset comes first, so that it cannot undo the score and the used moves set for the case.
    CurrentLevel.ResetLevel();
    EndLevel(c.Won, c.Score);
    CurrentLevel.MovesUsed = c.MovesLeft ? 4 : CurrentLevel.FullMoves;
    // Gold adds up over the cases, so the payment is measured as a difference.
    int before = Settings.Money[GoldResource];
    BookLevelEnd(*CurrentField);
    EXPECT_EQ(c.Paid, Settings.Money[GoldResource] - before);
    Show(Scene);
    std::vector<std::u16string> texts = TextsDrawn();
    auto header = std::find(texts.begin(), texts.end(), u"rewards");
    // Guards the step to the text after the header, which would otherwise read past the end.
    ASSERT_TRUE(header != texts.end() && header + 1 != texts.end()) << "the reward is written under its header";
    EXPECT_EQ(WidenString(std::to_string(c.Paid)), *(header + 1));
  }
}

TEST_F(LevelEndSceneTest, AFailedLevelPlaysItsSoundAndTheMenuMusicLater) {
  // Music has to be playing first, or the silence after the failure would prove nothing. The 300
  // points would light three stars after a win.
  PlayMusicCue(MusicGameplay1Cue);
  EndLevel(false, 300);
  Show(Scene);
  EXPECT_EQ((std::vector<std::string>{"scene_level_failed.ogg"}), SoundsPlayed());
  EXPECT_EQ("", Sounds->PlayingMusicBytes()) << "the level's music stops at once";
  // The menu music has to start between 120 x 20 = 2400 and 130 x 20 = 2600 ms of these frames.
  Frames(120, 20);
  EXPECT_EQ("", Sounds->PlayingMusicBytes()) << "2400 ms";
  Frames(10, 20);
  EXPECT_EQ("music_menu.ogg", Sounds->PlayingMusicBytes()) << "2600 ms";
  EXPECT_EQ((std::array<bool, 3>{false, false, false}), Scene.StarLit) << "a failure lights no star";
  EXPECT_EQ((std::vector<std::string>{"scene_level_failed.ogg"}), SoundsPlayed()) << "nor plays their sounds";
}

TEST_F(LevelEndSceneTest, OnlyAFailureOfAPlayerWhoNeverPaidAsksForAnInterstitial) {
  struct Case {
    bool Won;
    int Revenue;
    int Interstitials;
  };
  InstallSocialHooks();
  for (const Case& c : {Case{false, 0, 1}, Case{false, 1, 0}, Case{true, 0, 0}}) {
    // A new counter and provider for each case, so the count belongs to this ending alone.
    int shown = 0;
    GameAdHostInstance.Providers.clear();
    GameAdHostInstance.Providers.push_back(std::make_unique<CountingAdProvider>(shown));
    // The ad host's own pacing lets one through: a level was started, the last one long ago.
    GameAdHostInstance.ShowInterstitialCooldownLevels = 0;
    GameAdHostInstance.InterstitialTimer.Time = GameAdHostInstance.InterstitialTimer.Now.Seconds - 60;
    Settings.LifetimeRevenue = c.Revenue;
    EndLevel(c.Won, 0);
    Show(Scene);
    EXPECT_EQ(c.Interstitials, shown) << "won " << c.Won << ", revenue " << c.Revenue;
  }
}

TEST_F(LevelEndSceneTest, AfterAFailureOnlyReplayStandsInTheMiddleBesideClose) {
  EndLevel(false, 0);
  Show(Scene);
  // The button is null after a failure, not hidden, so code that uses it has to check.
  EXPECT_EQ(nullptr, Scene.NextButton);
  ASSERT_NE(nullptr, Scene.ReplayButton);
  EXPECT_FLOAT_EQ(768, Scene.ReplayButton->CenterX) << "between replay's place (620) and next's (916)";
  EXPECT_FLOAT_EQ(1190, Scene.ReplayButton->CenterY);
  EXPECT_NE(nullptr, Scene.CloseButton);
  Tap(768, 1190);
  EXPECT_EQ(&SelectBoosterSceneInstance, PendingScene) << "replay chooses the boosters again";
}

TEST_F(LevelEndSceneTest, NextGoesToTheMapWithTheAvatarWalkingOn) {
  struct Case {
    int Played;
    LevelId Next;
    const char* Label;
  };
  // After level 4 the map gets id 5, one past the last level, as a marker. Level 9 is in neither
  // pack: the current level stays 9 and the avatar's move stays unset.
  const Case cases[] = {
      {1, {2, 0}, "within a pack"},
      {2, {3, 0}, "across packs"},
      {4, {5, 0}, "after the last level: the last level marker"},
      {9, {-1, 0}, "outside any pack: no next level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Without this reset a case that expects no move would still see the previous one's.
    MapSceneInstance.MoveFromLevel = MapSceneInstance.MoveToLevel = LevelId{};
    CurrentLevelId = {c.Played, 0};
    EndLevel(true, 100);
    Show(Scene);
    ASSERT_NE(nullptr, Scene.NextButton);
    Tap(916, 1190);
    EXPECT_EQ(&MapSceneInstance, PendingScene);
    bool moves = c.Next.Id != -1;
    LevelId current = moves ? c.Next : LevelId{c.Played, 0};
    EXPECT_EQ(current, CurrentLevelId);
    LevelId from = moves ? LevelId{c.Played, 0} : LevelId{};
    LevelId to = moves ? c.Next : LevelId{};
    EXPECT_EQ(from, MapSceneInstance.MoveFromLevel);
    EXPECT_EQ(to, MapSceneInstance.MoveToLevel);
  }
}

// Two clicks in one frame, as a double click on a slow frame brings them: the first answer alone
// stands; the second moves no level on, asks for no other scene and saves nothing.
TEST_F(LevelEndSceneTest, TwoClicksInOneFrameAnswerOnce) {
  // Next and replay are the centres of their layout rectangles: (836 + 996) / 2 = 916 and (540 +
  // 700) / 2 = 620.
  constexpr Point Next{916, 1190};
  constexpr Point Replay{620, 1190};
  constexpr Point Close{1364, 214};
  struct Case {
    const char* Label;
    Point First;
    Point Second;
    BaseScene* Asked;
    LevelId Current;
  };
  // From level 1, next gives 2. Pressed twice it must stop there and not reach 3, and after replay
  // or close the level stays 1.
  const Case cases[] = {
      {"next, then replay", Next, Replay, &MapSceneInstance, {2, 0}},
      {"replay, then next", Replay, Next, &SelectBoosterSceneInstance, {1, 0}},
      {"close, then next", Close, Next, &MapSceneInstance, {1, 0}},
      {"next twice", Next, Next, &MapSceneInstance, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    MapSceneInstance.MoveFromLevel = MapSceneInstance.MoveToLevel = LevelId{};
    CurrentLevelId = {1, 0};
    EndLevel(true, 100);
    Show(Scene);
    Tap(c.First.x, c.First.y);
    // Taken between the two taps, so the comparison below shows what the second one alone changed.
    LevelId moveTo = MapSceneInstance.MoveToLevel;
    std::map<std::string, std::string> saves = Folders.User.Files();
    Tap(c.Second.x, c.Second.y);
    EXPECT_EQ(c.Asked, PendingScene);
    EXPECT_EQ(c.Current, CurrentLevelId);
    EXPECT_EQ(moveTo, MapSceneInstance.MoveToLevel);
    EXPECT_EQ(saves, Folders.User.Files());
  }
}
