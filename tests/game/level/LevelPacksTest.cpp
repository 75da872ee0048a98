/*
 * Checks how level packs are read, how progress is loaded into them, and how a win opens further
 * levels. The fixture reads two packs of ten levels, and tests then load progress for pack A as a
 * settings file would hold it. A level's progress is 0 while closed, 1 when open, and 2 to 4 when
 * finished with one to three stars. Loading may itself open the level after the last finished one,
 * so the values found afterwards can differ from those passed in.
 */
#include "game/level/LevelPacks.h"

#include <gtest/gtest.h>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"

namespace {

// Packs A (levels 1..10) and B (11..20), as "levelpacks.desc" writes them.
const char* const TwoPacks =
    "<LevelPack>\n{\n   Name=A\n   Type=0\n   Levels={1, 2, 3, 4, 5, 6, 7, 8, 9, 10}\n}\n"
    "<Other>\n{\n   Name=ignored\n}\n"
    "<LevelPack>\n{\n   Name=B\n   Levels={11, 12, 13, 14, 15, 16, 17, 18, 19, 20}\n}\n";

class LevelPacksTest : public testing::Test {
 protected:
  void SetUp() override { packs.ReadLevelPacks(TwoPacks); }

  // Progress of each level of pack A, as the settings file keeps it.
  void ProgressOfA(const std::string& progress) {
    // Just pack A gets a block, so B's progress comes from what loading opens. Two tries are given
    // for ten levels, which leaves the rest to be padded.
    packs.LoadLevelPackProgress(DescDocument("<LevelPackProgress>\n{\n   Name=A\n   ProgressMain={" + progress +
                                             "}\n   TriesMain={3, -2}\n}\n"));
  }

  std::vector<int> Progress(const LevelPack& pack) const {
    std::vector<int> values;
    for (const LevelEntry& level : pack.Levels) values.push_back(level.Progress);
    return values;
  }

  LevelPackList packs;
  // A() and B() look the pack up at each call, so they stay valid after a test assigns a new list
  // to packs. They need at least two packs.
  LevelPack& A() { return packs.Packs[0]; }
  LevelPack& B() { return packs.Packs[1]; }
};

TEST_F(LevelPacksTest, ReadsThePacksInFileOrder) {
  ASSERT_EQ(packs.Packs.size(), 2u);
  EXPECT_EQ(A().Name, "A");
  EXPECT_EQ(B().FirstLevelId(), 11);
  // The marker is one past the last level of the last pack: 20 + 1.
  EXPECT_EQ(packs.LastLevelMarker, (LevelId{21, 0}));
  EXPECT_EQ(packs.FindLevelPack(12), &B());
  EXPECT_EQ(packs.FindLevelPack(21), nullptr);
  EXPECT_EQ(packs.FindLevelPackByName("B"), &B());
  EXPECT_EQ(A().LevelName({7, 0}), "level007");
  EXPECT_EQ(A().LevelName({7, 1}), "") << "a level with a sub-number is never in a pack";
  // LevelNameAt takes a position counted from 0, unlike LevelName, which takes the level's number;
  // position 10 is therefore past the end.
  EXPECT_EQ(A().LevelNameAt(9), "level010");
  EXPECT_EQ(A().LevelNameAt(10), "");
}

TEST_F(LevelPacksTest, AFreshSaveOpensLevelOneOnly) {
  packs.LoadLevelPackProgress(DescDocument(""));
  EXPECT_EQ(Progress(A()), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(packs.LastOpenedLevel(), (LevelId{1, 0}));
}

TEST_F(LevelPacksTest, ASaveWithItsLastOpenedLevelFinishedOpensTheNext) {
  ProgressOfA("4, 3, 2, 2, 2, 2, 2");
  // Seven levels are finished, so loading opens the eighth by raising its 0 to 1.
  EXPECT_EQ(Progress(A()), (std::vector<int>{4, 3, 2, 2, 2, 2, 2, 1, 0, 0}));
  EXPECT_EQ(A().GetTries({1, 0}), 3);
  EXPECT_EQ(A().GetTries({2, 0}), -2);
  EXPECT_EQ(A().GetTries({3, 0}), 0) << "missing tries are padded";
  // Stars are progress less one: 4 gives 3, 3 gives 2, and the five levels at 2 give 5, which
  // makes 10.
  EXPECT_EQ(A().TotalStars(), 3 + 2 + 5);
  std::array<int, 3> counts{};
  A().CountStars(counts);
  // Entry 0 counts the levels with one star, entry 1 those with two, entry 2 those with three.
  EXPECT_EQ(counts, (std::array<int, 3>{5, 1, 1}));
}

TEST_F(LevelPacksTest, LongProgressListsKeepOnlyThePacksLevels) {
  // Twelve values are given for ten levels; the two 4s at the end must be dropped.
  ProgressOfA("2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4");
  EXPECT_EQ(A().Levels.size(), 10u);
  EXPECT_EQ(Progress(B())[0], 1) << "finishing all of A opened B";
}

TEST_F(LevelPacksTest, UnlockingAfterAWin) {
  struct Case {
    const char* ProgressOfA;
    int Won, Stars;
    LevelId Next;
    std::vector<int> ExpectedA;
    int FirstOfB;
    const char* Label;
  };
  const LevelId none;
  const Case cases[] = {
      {"2, 1", 2, 1, none, {2, 2, 1, 0, 0, 0, 0, 0, 0, 0}, 0, "the next level of the pack opens"},
      {"2, 2, 2, 2, 2, 1, 0", 5, 3, none, {2, 2, 2, 2, 4, 1, 0, 0, 0, 0}, 0, "a replay unlocks nothing"},
      {"2, 2, 2, 2, 2, 2, 2, 2, 2, 1", 10, 1, {11, 0}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1, "the last level opens B"},
      {"2, 2, 2, 2, 2, 2, 2, 2, 1, 1", 9, 2, none, {2, 2, 2, 2, 2, 2, 2, 2, 3, 1}, 0, "all open, 10 unfinished"},
  };
  for (const Case& c : cases) {
    LevelPackList fresh;
    fresh.ReadLevelPacks(TwoPacks);
    // Each case needs untouched packs because recording and unlocking change them. The new list
    // goes into the fixture's member, as ProgressOfA and A() work on that.
    packs = fresh;
    ProgressOfA(c.ProgressOfA);
    // Starts out equal to none, so it differs afterwards only if UnlockNextLevel wrote to it. That
    // happens when the win opens the next pack, not when it opens a level of the same pack.
    LevelId next;
    A().RecordStars({c.Won, 0}, c.Stars);
    packs.UnlockNextLevel({c.Won, 0}, next);
    EXPECT_EQ(next, c.Next) << c.Label;
    EXPECT_EQ(Progress(A()), c.ExpectedA) << c.Label;
    EXPECT_EQ(Progress(B())[0], c.FirstOfB) << c.Label;
  }
}

TEST_F(LevelPacksTest, WinningTheVeryLastLevelReportsTheMarker) {
  ProgressOfA("2, 2, 2, 2, 2, 2, 2, 2, 2, 2");
  // Loading has opened just the first level of B, so its levels are marked as finished by hand.
  for (LevelEntry& level : B().Levels) level.Progress = 2;
  LevelId next;
  packs.UnlockNextLevel({20, 0}, next);
  // No pack follows B, so the result is the marker past level 20.
  EXPECT_EQ(next, (LevelId{21, 0}));
}

TEST_F(LevelPacksTest, StarsNeverGoDown) {
  ProgressOfA("4");
  // One star would be progress 2, below the 4 already stored, so the higher value stays.
  A().RecordStars({1, 0}, 1);
  EXPECT_EQ(A().Levels[0].Progress, 4);
  // Level 99 is in neither pack; recording stars for it must leave the progress checked below
  // alone.
  A().RecordStars({99, 0}, 3);
  EXPECT_TRUE(A().IsLevelOpen({1, 0}));
  EXPECT_TRUE(A().IsLevelOpen({2, 0})) << "loading opened the successor of finished level 1";
  EXPECT_FALSE(A().IsLevelOpen({3, 0}));
  EXPECT_TRUE(A().IsLastCompletedLevel({1, 0}));
  EXPECT_FALSE(A().IsLastCompletedLevel({1, 1}));
}

TEST_F(LevelPacksTest, ProgressWritesOneBlockPerPackAndReadsBack) {
  ProgressOfA("4, 3, 1");
  DescWriter writer;
  packs.SaveLevelPackProgress(writer);
  // The lists are written at the full length of the pack. Level 3 of A is open but unfinished, so
  // loading opened nothing further and B is still all zeros.
  EXPECT_EQ(writer.Text(),
            "<LevelPackProgress>\n{\n"
            "   Name=A\n   ProgressMain={ 4, 3, 1, 0, 0, 0, 0, 0, 0, 0 }\n   TriesMain={ 3, -2, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "}\n"
            "<LevelPackProgress>\n{\n"
            "   Name=B\n   ProgressMain={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n   TriesMain={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "}\n");
  LevelPackList reread;
  reread.ReadLevelPacks(TwoPacks);
  reread.LoadLevelPackProgress(DescDocument(writer.Text()));
  EXPECT_EQ(Progress(reread.Packs[0]), Progress(A()));
}

TEST(LevelPackList, NoPacksOpenNothingAndDoNotFail) {
  LevelPackList packs;
  packs.ReadLevelPacks("");
  packs.LoadLevelPackProgress(DescDocument("<LevelPackProgress>\n{\n   Name=A\n}\n"));
  // With no levels, the position after the last one is level 1.
  EXPECT_EQ(packs.LastLevelMarker, (LevelId{1, 0}));
  EXPECT_EQ(packs.LastOpenedLevel(), LevelId());
  // Starts at 5 so that the check below can show the value is left untouched when there are no
  // packs.
  LevelId next{5, 0};
  packs.UnlockNextLevel({1, 0}, next);
  EXPECT_EQ(next, (LevelId{5, 0}));
}

}  // namespace
