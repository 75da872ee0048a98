/*
 * Opens the scene that shows the player climbing past friends on a level, and checks what the
 * opening sets off and how the animation runs afterwards. The fixture fills the level score table,
 * and Show sets the previous best and the new score before switching, since the scene works out
 * its ranking, posts the story and starts push timers as it opens. Tests that watch posts or
 * pushes therefore prepare the services and timers before calling Show.
 */
#include "social/messages/OutscoreScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsFile.h"
#include "social/SocialServices.h"
#include "social/players/Player.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/TestPlayers.h"

namespace {

// The user 42 and three friends who played level 3: 17 with 500 points, 23 with 300, 31 with 100.
class OutscoreSceneTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    InstallSocialHooks();
    InstallMetaServices();
    LoadPlayers();
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    CurrentLevelId = {3, 0};
    // The first element is spelled as a std::pair to fix the element type of the list; the bare
    // braces after it could not be deduced by themselves.
    for (auto [id, score] : {std::pair{"17", 500}, {"23", 300}, {"31", 100}}) {
      AddPlayingFriend(id);
      // Scores are filed under the level's file name, so CurrentLevelId has to be set before this
      // loop.
      LevelScoreTable.RecordScore(id, LevelFileName(CurrentLevelId), score);
    }
  }

  void Show(int previousBest, int newScore) {
    Scene.PreviousBest = previousBest;
    CurrentLevel.Score = newScore;
    Scene.SwitchTo();
    Settle();
    ASSERT_EQ(CurrentScene, &Scene);
  }

  std::vector<std::string> RankedIds() const {
    std::vector<std::string> ids;
    for (const OutscoreScene::Entry& entry : Scene.Ranking) ids.push_back(entry.Who ? entry.Who->Id : "?");
    return ids;
  }

  static std::vector<std::string> PushTimerIds() {
    std::vector<std::string> ids;
    for (const GameTimerAndId& timer : RemotePushTimersInstance.Timers) ids.push_back(timer.Id);
    return ids;
  }

  OutscoreScene& Scene = OutscoreSceneInstance;
};

TEST_F(OutscoreSceneTest, TheRankingPlacesThePlayerAndCountsTheFriendsReached) {
  struct Case {
    int PreviousBest;
    int NewScore;
    std::vector<std::string> Ranking;
    int Outscored;
    int UserIndex;
  };
  // The ranking places the player by the previous best, where the climb starts. The friends
  // counted lie above that and at or below the new score: from 200 to 300 passes 23 with 300 but
  // not 17 with 500, and from 900 to 950 passes nobody, as all were behind before.
  const Case cases[] = {
      {200, 300, {"17", "23", "42", "31"}, 1, 2},  // a friend with exactly the new score is overtaken
      {200, 299, {"17", "23", "42", "31"}, 0, 2},
      {0, 600, {"17", "23", "31", "42"}, 3, 3},    // no previous score: last, with 0
      {0, 50, {"17", "23", "31", "42"}, 0, 3},
      {900, 950, {"42", "17", "23", "31"}, 0, 0},  // leading already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.PreviousBest) + " -> " + std::to_string(c.NewScore));
    Show(c.PreviousBest, c.NewScore);
    EXPECT_EQ(RankedIds(), c.Ranking);
    EXPECT_EQ(Scene.OutscoredCount, c.Outscored);
    EXPECT_EQ(Scene.UserIndex, c.UserIndex);
    EXPECT_EQ(Scene.PassedPaths.size(), static_cast<std::size_t>(c.Outscored));
    // Leaving for the map makes the next Show a real opening, which computes the ranking again.
    Map.SwitchTo();
    Settle();
  }
}

TEST_F(OutscoreSceneTest, TheTablesOwnRecordOfThePlayerGivesWayToThePreviousBest) {
  // Taken at face value, 1000 points would put the player first and leave nobody to overtake.
  LevelScoreTable.RecordScore("42", LevelFileName(CurrentLevelId), 1000);
  Show(200, 300);
  EXPECT_EQ(RankedIds(), (std::vector<std::string>{"17", "23", "42", "31"})) << "the player once, at 200";
}

TEST_F(OutscoreSceneTest, WithNoFriendOvertakenTheStoryIsStillPostedAndNoOneIsPushed) {
  AttachedServices services;
  Show(200, 250);
  EXPECT_EQ(services.Log, (CallLog{"fb story 42 /outscore_friends.php?title=Level%203&friends=0"}));
  EXPECT_TRUE(PushTimerIds().empty());
  EXPECT_EQ(StatisticsInstance.OutscoredFriends, 0);
}

// Going from 50 to 400 passes 31 with 100 and 23 with 300. Both count for the scene and the
// statistics, but 23 already has a timer, so 31 alone is added behind it.
TEST_F(OutscoreSceneTest, FriendsWithARunningPushTimerAreCountedButGetNoNewTimer) {
  GameTimerAndId running;
  running.Id = "23";
  running.Time = Start - 60;
  RemotePushTimersInstance.Timers.push_back(running);
  Show(50, 400);
  EXPECT_EQ(Scene.OutscoredCount, 2);
  EXPECT_EQ(PushTimerIds(), (std::vector<std::string>{"23", "31"}));
  EXPECT_EQ(RemotePushTimersInstance.Timers[0].Time, Start - 60) << "the running timer is not restarted";
  EXPECT_EQ(StatisticsInstance.OutscoredFriends, 2);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(User.Path()) / StatisticsFileName));
}

// Each countdown acts once it drops below 0, not on reaching it. 2384 ms are exactly 149 frames of
// 16, so the shine comes one frame later. After it, 984 ms less 61 frames leaves 8, and the next
// frame bursts. The wait is then set to a full 2000 ms, which is 125 frames to 0 and one more to
// the second burst.
TEST_F(OutscoreSceneTest, TheClimbEndsWithAShineThenFireworksEveryTwoSeconds) {
  Show(200, 400);
  ASSERT_FLOAT_EQ(Scene.AnimationTimeLeft, 2384) << "one 16 ms update since the opening";
  RunFrames(149);
  EXPECT_FLOAT_EQ(Scene.AnimationTimeLeft, 0) << "still climbing at 0";
  EXPECT_LT(Scene.FireworksTimeLeft, 0) << "no fireworks during the climb";
  RunFrames(1);
  EXPECT_FLOAT_EQ(Scene.FireworksTimeLeft, 984) << "1000 ms from the shine, counted in the same update";
  RunFrames(61);
  EXPECT_EQ(Scene.FireworkBursts, 0);
  RunFrames(1);
  EXPECT_EQ(Scene.FireworkBursts, 1);
  EXPECT_FLOAT_EQ(Scene.FireworksTimeLeft, 2000);
  RunFrames(125);
  EXPECT_EQ(Scene.FireworkBursts, 1);
  RunFrames(1);
  EXPECT_EQ(Scene.FireworkBursts, 2);
}

TEST_F(OutscoreSceneTest, AMissingPictureIsAskedForOncePerPlayer) {
  AttachedServices services;
  Show(200, 300);
  for (int frame = 0; frame < 3; ++frame) Draw();
  for (const char* id : {"42", "23"}) {
    EXPECT_EQ(std::count(services.Log.begin(), services.Log.end(), std::string("fb picture ") + id + " 200"), 1) << id;
  }
  EXPECT_EQ(std::count(services.Log.begin(), services.Log.end(), "fb picture 17 200"), 0) << "17 stays above the climb";
}

TEST_F(OutscoreSceneTest, BackWithoutNewsOrAComicGoesOnToTheLevelEnd) {
  Show(200, 300);
  EXPECT_TRUE(Scene.OnBack());
  EXPECT_EQ(PendingScene, &LevelEndSceneInstance);
}

}  // namespace
