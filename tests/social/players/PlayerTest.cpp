/*
 * Checks a player's rules on objects in memory: level progress and request timers change through a
 * Player, while the id check and the picture name come from free functions. The level and id tests
 * run tables of cases. The timer test moves a fake clock behind the global GameClock, so a restart
 * takes the time last set.
 */
#include "social/players/Player.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"

namespace {

TEST(Player, ALevelIsRaisedOnlyToAFurtherOne) {
  struct Case {
    const char* From;
    const char* To;
    bool Raised;
    const char* Level;
  };
  // "map.desc" sorts after "level003.lvl", so comparing the names as text is not enough to refuse
  // it. An empty From is a player without a level yet.
  const Case cases[] = {
      {"level012.lvl", "level009.lvl", false, "level012.lvl"},
      {"level009.lvl", "level012.lvl", true, "level012.lvl"},
      {"level009.lvl", "level009.lvl", false, "level009.lvl"},
      {"", "level001.lvl", true, "level001.lvl"},
      {"level003.lvl", "", false, "level003.lvl"},
      {"level003.lvl", "map.desc", false, "level003.lvl"},
      {"level099.lvl", "level100.lvl", true, "level100.lvl"},
  };
  for (const Case& c : cases) {
    Player player;
    player.CurrentLevel = c.From;
    EXPECT_EQ(player.RaiseCurrentLevel(c.To), c.Raised) << c.From << " to " << c.To;
    EXPECT_EQ(player.CurrentLevel, c.Level) << c.From << " to " << c.To;
  }
}

TEST(Player, ARequestTimerIsKeptOncePerKind) {
  FakeClock clock;
  GameClock = &clock;
  Player player;
  clock.Set(1000);
  player.RestartRequestTimer(2);
  clock.Set(2000);
  player.RestartRequestTimer(0);
  player.RestartRequestTimer(2);
  ASSERT_EQ(player.RequestTimers.size(), 2u);
  EXPECT_EQ(player.FindRequestTimer(2)->Time.Seconds, 2000);
  EXPECT_EQ(player.FindRequestTimer(0)->Time.Seconds, 2000);
  EXPECT_EQ(player.FindRequestTimer(1), nullptr);
  // Timers restarted at 2000 are now 60 seconds old: 59 has elapsed but 60 has not, so the age
  // must exceed the limit, not just reach it.
  clock.Set(2060);
  EXPECT_FALSE(player.FindRequestTimer(0)->HasElapsed(60));
  EXPECT_TRUE(player.FindRequestTimer(0)->HasElapsed(59));
}

TEST(Player, IdsAreLettersDigitsAndUnderscores) {
  struct Case {
    const char* Id;
    bool Valid;
  };
  const Case cases[] = {
      {"OfflinePlayerId", true}, {"vk42", true}, {"1000123", true}, {"a_b", true}, {"", false},
      {"../x", false},           {"a/b", false}, {"a b", false},    {"a.jpg", false}, {"x\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidPlayerId(c.Id), c.Valid) << "\"" << c.Id << "\"";
}

TEST(Player, APictureFileHasAPrefixOfItsOwn) {
  EXPECT_EQ(AvatarFileName("vk42"), "avatar-vk42.jpg");
}

}  // namespace
