/*
 * Takes a session record through its text form and back, and fills one from a level. Text goes in
 * by DescDocument and Read and comes out by Write and DescWriter, and the two ends are compared as
 * whole strings, so key order and spacing count as well as values.
 */
#include "game/state/SessionStat.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/level/Level.h"

namespace {

const char* const SavedSession =
    "TimeOfDay=4102444800\n"
    "LevelName=level007.lvl\n"
    "Boosters={ 2, 15 }\n"
    "Moves=18\n"
    "Time=95\n"
    "Score=12450\n"
    "PctgComplete=124\n"
    "StarsNum=2\n"
    "InGameActions={ 0, 4, 4 }\n"
    "BuyExtraTime={ 1, 0 }\n";

TEST(SessionStat, ASavedRecordReadsBackByteForByte) {
  SessionStat session;
  session.Read(DescDocument(SavedSession));
  EXPECT_EQ(session.TimeOfDay.Seconds, 4102444800) << "a time past 2038";
  EXPECT_EQ(session.LevelName, "level007.lvl");
  EXPECT_EQ(session.Boosters, (std::vector<int>{2, 15}));
  EXPECT_EQ(session.Score, 12450);
  EXPECT_EQ(session.InGameActions, (std::vector<int>{0, 4, 4}));
  DescWriter writer;
  session.Write(writer);
  EXPECT_EQ(writer.Text(), SavedSession);
}

TEST(SessionStat, KeysTheBlockLacksKeepTheirValues) {
  struct Case {
    const char* Block;
    std::vector<int> BuyExtraTime;
    int Moves;
  };
  // An absent list keeps its default of two zeros, while a list that is present but empty clears
  // it. A longer list is taken whole, so the size is not fixed at two. Moves= with nothing after
  // it leaves 0.
  const Case cases[] = {
      {"Moves=4\n", {0, 0}, 4},
      {"BuyExtraTime={ 1, 2, 3 }\n", {1, 2, 3}, 0},
      {"Moves=\nBuyExtraTime={ }\n", {}, 0},
  };
  for (const Case& c : cases) {
    SessionStat session;
    session.Read(DescDocument(c.Block));
    EXPECT_EQ(session.BuyExtraTime, c.BuyExtraTime) << c.Block;
    EXPECT_EQ(session.Moves, c.Moves) << c.Block;
    EXPECT_EQ(session.TimeOfDay.Seconds, 0) << c.Block;
  }
}

TEST(SessionStat, ANewRecordWritesItsDefaults) {
  DescWriter writer;
  SessionStat().Write(writer);
  EXPECT_EQ(writer.Text(),
            "TimeOfDay=0\nLevelName=\nBoosters={ }\nMoves=0\nTime=0\nScore=0\nPctgComplete=0\nStarsNum=0\n"
            "InGameActions={ }\nBuyExtraTime={ 0, 0 }\n");
}

TEST(SessionStat, FilledFromTheLevelAsItStands) {
  FakeClock clock;
  clock.Set(4102444800, 250000);
  GameClock = &clock;
  Level level;
  level.Mode = ScoreGoal;
  // Progress is measured against CompleteScore: 2605 of 1000 is 260.5 percent, cut to 260. The
  // same score lies past SilverScore but short of GoldScore, hence two stars.
  level.CompleteScore = 1000;
  level.SilverScore = 2000;
  level.GoldScore = 3000;
  level.Score = 2605;
  level.MovesUsed = 12;
  level.Elapsed = 75.9f;
  SessionStat session;
  session.FillFromLevel(level, TileGrid{});
  EXPECT_EQ(session.TimeOfDay.Seconds, 4102444800);
  EXPECT_EQ(session.Moves, 12);
  EXPECT_EQ(session.Time, 75) << "seconds, cut";
  EXPECT_EQ(session.Score, 2605);
  EXPECT_EQ(session.PctgComplete, 260) << "above 100 in score mode";
  EXPECT_EQ(session.StarsNum, 2);
}

}  // namespace
