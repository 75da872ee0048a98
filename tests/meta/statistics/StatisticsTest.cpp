/*
 * Checks the play counters, the figures worked out from them and the short list of played
 * sessions. The tests write straight into the shared StatisticsInstance, then compare what its
 * queries, reset and session methods make of it, so they count on counters that start at zero.
 * Dropping a session also sets the global SessionCountdownMs, which rests at -1 while idle.
 */
#include "meta/statistics/Statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/meta/ProgressionTest.h"

namespace {

class StatisticsTest : public ProgressionTest {
 protected:
  Statistics& statistics = StatisticsInstance;
};

TEST_F(StatisticsTest, QueriesOverTheChainCounts) {
  statistics.Chains[3] = 10;
  statistics.Chains[6] = 2;
  statistics.Chains[11] = 1;
  statistics.Chains[16] = 4;
  EXPECT_EQ(statistics.LongestChain(), 16);
  // The index is the chain length. Length 6 already counts as long and 3 does not: 2 + 1 + 4 = 7,
  // without the ten chains of 3.
  EXPECT_EQ(statistics.LongChainCount(), 7);
  EXPECT_EQ(statistics.ChipsInChains(), 117) << "3 x 10 + 6 x 2 + 11 + 16 x 4";
  statistics.Chains = {};
  statistics.Chains[0] = 3;
  EXPECT_EQ(statistics.LongestChain(), 0);
}

TEST_F(StatisticsTest, ChipsInChainsDoNotOverflow) {
  statistics.Chains[16] = std::numeric_limits<int>::max();
  // 16 x 2147483647 needs 64 bits, so the count has to be widened before it is multiplied.
  EXPECT_EQ(statistics.ChipsInChains(), 34359738352);
}

TEST_F(StatisticsTest, TurnScoresAtLeastSumsTheBandsFromThePoints) {
  statistics.ScorePerTurn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    int Points;
    std::int64_t Count;
  };
  // Each band spans 1000 points and the limit is rounded down to its band: 3000 and 3999 both give
  // 66 - 1 - 2 - 3 = 60. Past the last band nothing is left.
  const Case cases[] = {{0, 66}, {3000, 60}, {3999, 60}, {8000, 30}, {10000, 11}, {11000, 0}};
  for (const Case& c : cases) EXPECT_EQ(statistics.TurnScoresAtLeast(c.Points), c.Count) << c.Points;
}

TEST_F(StatisticsTest, AResetZeroesTheSavedCountersOnly) {
  statistics.Chains[4] = 2;
  statistics.TotalScore = 5;
  statistics.AcceptedRequests[1] = 3;
  statistics.LevelChainLengths = {4, 4};
  statistics.LevelActionUses[0] = 1;
  statistics.SessionList.emplace_back();
  statistics.ResetCounters();
  EXPECT_EQ(statistics.Chains[4], 0);
  EXPECT_EQ(statistics.TotalScore, 0);
  EXPECT_EQ(statistics.AcceptedRequests[1], 0);
  EXPECT_EQ(statistics.LevelChainLengths.size(), 2u);
  EXPECT_EQ(statistics.LevelActionUses[0], 1);
  EXPECT_EQ(statistics.SessionList.size(), 1u);
}

TEST_F(StatisticsTest, TheSessionCountdownRunsOnlyOnceStarted) {
  FrameDeltaMs = 16;
  statistics.UpdateCountdown();
  EXPECT_EQ(SessionCountdownMs, -1) << "idle";
  SessionCountdownMs = 100;
  statistics.UpdateCountdown();
  EXPECT_EQ(SessionCountdownMs, 84);
}

TEST_F(StatisticsTest, DroppingTheOldestSessionSavesWhatIsLeft) {
  statistics.SessionList.resize(2);
  statistics.SessionList[0].LevelName = "level001.lvl";
  statistics.SessionList[1].LevelName = "level002.lvl";
  statistics.DropOldestSession();
  ASSERT_EQ(statistics.SessionList.size(), 1u);
  EXPECT_EQ(statistics.SessionList[0].LevelName, "level002.lvl");
  EXPECT_EQ(SessionCountdownMs, 3000);
  EXPECT_NE(folders.ReadText("sessions.txt", true).find("LevelName=level002.lvl"), std::string::npos);
}

TEST_F(StatisticsTest, AHostOfItsOwnOnlyForgets) {
  SessionStatHost host;
  host.DropOldestSession();
  EXPECT_EQ(SessionCountdownMs, -1) << "nothing to drop";
  host.SessionList.resize(1);
  host.DropOldestSession();
  EXPECT_TRUE(host.SessionList.empty());
  EXPECT_EQ(SessionCountdownMs, 3000);
  EXPECT_EQ(folders.ReadText("sessions.txt", true), "");
}

TEST(Statistics, CountersSaturateInsteadOfWrapping) {
  struct Case {
    int Start;
    std::int64_t Amount;
    int Result;
  };
  // 2147483600 + 100 passes the int maximum by 53 and is held there. The minimum is written as
  // -2147483647 - 1 because 2147483648 does not fit an int literal.
  const Case cases[] = {
      {2147483600, 100, 2147483647},
      {-2147483600, -100, -2147483647 - 1},
      {5, -3, 2},
  };
  for (const Case& c : cases) {
    int counter = c.Start;
    AddToCounter(counter, c.Amount);
    EXPECT_EQ(counter, c.Result) << c.Start << " + " << c.Amount;
  }
}

}  // namespace
