/*
 * Exercises the way the play counters and the session records go to the per-user folder and come
 * back. The tests share the global StatisticsInstance: a level's end adds a record to its list, a
 * save turns the list or the counters into scrambled text, and a load fills them again. A restart
 * is played by replacing the instance with an empty one, mounting the folder again and loading, in
 * that order. The later tests cover files that cannot be read, which must be set aside before a
 * save may replace them, and values the text format cannot carry.
 */
#include "meta/statistics/StatisticsFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/files/DescDocument.h"
#include "tests/meta/ProgressionTest.h"
#include "tests/support/NoKeepingAside.h"
#include "tests/support/ScrambledText.h"

namespace {

// Every counter away from 0, as a long-played game has them, in the file's order.
const char* const PlayedStatistics =
    "Chains={ 0, 0, 0, 120, 80, 40, 20, 10, 5, 2, 1, 0, 0, 0, 0, 0, 1 }\n"
    "ChainsInARow={ 9, 9, 9, 9, 7, 5, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 1 }\n"
    "Bonuses={ 0, 4, 3, 2, 1, 6, 0, 0, 1, 12 }\n"
    "BonusesInChain={ 5, 2, 0, 0, 0, 2, 0, 0, 0, 3 }\n"
    "ScorePerTurn={ 200, 50, 20, 9, 4, 2, 1, 0, 0, 0, 1 }\n"
    "ScorePerLevel=48200\n"
    "TotalScore=3000000000\n"
    "Obstacles={ 12, 7, 30 }\n"
    "InGameActions={ 3, 0, 1, 0, 2, 5 }\n"
    "InGameActionsPerLevel={ 2, 0, 1, 0, 1, 2 }\n"
    "MoneyEarned={ 500, 320, 14, 2 }\n"
    "MoneySpent={ 0, 150, 40, 1 }\n"
    "Boosters={ 0, 2, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0 }\n"
    "BoostersPerLevel={ 3, 2, 1, 0 }\n"
    "FBConnected=1\n"
    "OutscoredFriends=2\n"
    "SentRequests={ 4, 1, 0 }\n"
    "AcceptedRequests={ 3, 2, 0 }\n";

// Stored as it stands, without going through Scrambled, so unscrambling it yields no counters and
// no records.
const std::string Garbage = "\x01\x02 not a statistics file \xff";

// Adds to the shared progression fixture what these tests need to look at the saved files and to
// finish a level in one call.
class StatisticsFileTest : public ProgressionTest {
 protected:
  // The level names of the session records the file holds, in file order.
  std::vector<std::string> SavedLevelNames() const {
    // The true asks for the unscrambled text; User.ReadFile, used further down, gives the bytes as
    // they are stored.
    DescDocument document(folders.ReadText("sessions.txt", true));
    std::vector<std::string> names;
    for (const TextPair& block : document.Blocks) {
      // Declared inside the loop so that a record without a LevelName gives an empty name and not
      // the one before it. The block's body is itself parsed as a document, and its tag goes in
      // front of the name so that a wrong tag fails the comparison too.
      std::string name;
      DescDocument(block.Second).GetString("LevelName", name);
      names.push_back(block.First + " " + name);
    }
    return names;
  }

  // Looks for the mark that both statistics and session copies carry in their names, whatever
  // their number, so one call covers both files.
  bool KeptAFileAside() const {
    for (const std::string& name : folders.User.EntryNames()) {
      if (name.find("-unreadable-") != std::string::npos) return true;
    }
    return false;
  }

  // Ends a level as the game would: the name goes into the current session, the record is made
  // from it, and the whole list is saved. The result of the save is dropped, so a test that
  // expects a refusal has to look at the file or call WriteSessions itself.
  static void LeaveLevel(const std::string& name) {
    CurrentLevel.Session.LevelName = name;
    RecordLevelSession(100, true);
    StatisticsInstance.WriteSessions(SessionsFileName);
  }
};

TEST_F(StatisticsFileTest, AFreshGameCountsNothing) {
  // A count left over in memory, to show that loading clears the counters even when there is no
  // file to read.
  StatisticsInstance.Chains[5] = 9;
  LoadStatistics();
  EXPECT_TRUE(StatisticsInstance.SessionList.empty());
  EXPECT_EQ(StatisticsText(StatisticsInstance),
            "Chains={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "ChainsInARow={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "Bonuses={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "BonusesInChain={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "ScorePerTurn={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "ScorePerLevel=0\n"
            "TotalScore=0\n"
            "Obstacles={ 0, 0, 0 }\n"
            "InGameActions={ 0, 0, 0, 0, 0, 0 }\n"
            "InGameActionsPerLevel={ 0, 0, 0, 0, 0, 0 }\n"
            "MoneyEarned={ 0, 0, 0, 0 }\n"
            "MoneySpent={ 0, 0, 0, 0 }\n"
            "Boosters={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }\n"
            "BoostersPerLevel={ 0, 0, 0, 0 }\n"
            "FBConnected=0\n"
            "OutscoredFriends=0\n"
            "SentRequests={ 0, 0, 0 }\n"
            "AcceptedRequests={ 0, 0, 0 }\n");
}

// Loading and saving must be exact inverses for this text. That works because the positions the
// reader ignores, the first of Bonuses and the second of InGameActions and of
// InGameActionsPerLevel, already hold 0 in it.
TEST_F(StatisticsFileTest, ASavedFileReadsBackByteForByte) {
  folders.User.WriteFile("statistics.txt", Scrambled(PlayedStatistics));
  folders.Mount();
  LoadStatistics();
  EXPECT_EQ(StatisticsInstance.Chains[3], 120);
  EXPECT_EQ(StatisticsInstance.TotalScore, 3000000000) << "past the int range";
  EXPECT_EQ(StatisticsInstance.MoneySpent[1], 150);
  EXPECT_EQ(StatisticsInstance.AcceptedRequests[1], 2);
  EXPECT_EQ(StatisticsText(StatisticsInstance), PlayedStatistics);
  EXPECT_TRUE(WriteStatistics(StatisticsFileName));
  EXPECT_EQ(folders.ReadText("statistics.txt", true), PlayedStatistics);
}

// A list shorter than its counter leaves the rest at 0, and a longer one is cut: of the 19 numbers
// for Chains the first 17 are taken. An entry that is no number reads as 0 and still takes up its
// position, so { 4, x, 6 } puts 6 in the third place.
TEST_F(StatisticsFileTest, ListsFillTheirCounterFromTheFirstPosition) {
  struct Case {
    const char* Line;
    std::function<std::vector<int>()> Counter;
    std::vector<int> Read;
  };
  // A reference to the global, so the functions below copy the counters when they are called,
  // after the line was read, and not when the table is built.
  const Statistics& s = StatisticsInstance;
  auto chains = [&] { return std::vector<int>(s.Chains.begin(), s.Chains.end()); };
  auto obstacles = [&] { return std::vector<int>(s.Obstacles.begin(), s.Obstacles.end()); };
  auto bonuses = [&] { return std::vector<int>(s.Bonuses.begin(), s.Bonuses.end()); };
  auto actions = [&] { return std::vector<int>(s.InGameActions.begin(), s.InGameActions.end()); };
  auto mostActions = [&] { return std::vector<int>(s.InGameActionsPerLevel.begin(), s.InGameActionsPerLevel.end()); };
  auto spent = [&] { return std::vector<int>(s.MoneySpent.begin(), s.MoneySpent.end()); };
  auto levelScore = [&] { return std::vector<int>{s.ScorePerLevel}; };
  // Some positions are not taken from the file: the 5 at the start of Bonuses and the 2 in second
  // place of both action lists come back as 0.
  const Case cases[] = {
      {"Chains={ 1, 2 }\n", chains, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Chains={ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 }\n", chains,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"Obstacles={ 1, 2, 3, 4, 5 }\n", obstacles, {1, 2, 3}},
      {"Bonuses={ 5, 6, 7 }\n", bonuses, {0, 6, 7, 0, 0, 0, 0, 0, 0, 0}},
      {"InGameActions={ 1, 2, 3 }\n", actions, {1, 0, 3, 0, 0, 0}},
      {"InGameActionsPerLevel={ 1, 2, 3, 4, 5, 6 }\n", mostActions, {1, 0, 3, 4, 5, 6}},
      {"MoneySpent={ 4, x, 6 }\n", spent, {4, 0, 6, 0}},
      {"ScorePerLevel=\n", levelScore, {0}},
      {"ScorePerLevel=3100\n", levelScore, {3100}},
  };
  for (const Case& c : cases) {
    // Without this the counts of the previous case could pass for the zeros a short list should
    // leave.
    StatisticsInstance.ResetCounters();
    ReadStatisticsDocument(DescDocument(c.Line), StatisticsInstance);
    EXPECT_EQ(c.Counter(), c.Read) << c.Line;
  }
}

TEST_F(StatisticsFileTest, SessionsAreWrittenInTheOrderTheLevelsWereLeft) {
  CurrentLevel.Session.Boosters = {3};
  LeaveLevel("level001.lvl");
  // The exact layout of a record. An empty list is still written, as { }, and BuyExtraTime has two
  // zeros from the start. The score is 0 although 100 was passed to RecordLevelSession, so the
  // record does not take it from that argument.
  EXPECT_EQ(folders.ReadText("sessions.txt", true),
            "<SessionStat>\n"
            "{\n"
            "   TimeOfDay=2208988800\n"
            "   LevelName=level001.lvl\n"
            "   Boosters={ 3 }\n"
            "   Moves=0\n"
            "   Time=0\n"
            "   Score=0\n"
            "   PctgComplete=100\n"
            "   StarsNum=3\n"
            "   InGameActions={ }\n"
            "   BuyExtraTime={ 0, 0 }\n"
            "}\n");
  LeaveLevel("level002.lvl");
  LeaveLevel("level003.lvl");
  EXPECT_EQ(SavedLevelNames(), (std::vector<std::string>{"<SessionStat> level001.lvl", "<SessionStat> level002.lvl",
                                                         "<SessionStat> level003.lvl"}));
}

TEST_F(StatisticsFileTest, ARestartAppendsTheNextLevelToTheSavedOnes) {
  LeaveLevel("level001.lvl");
  LeaveLevel("level002.lvl");
  // Everything in memory is gone from here, so the two records found below can have come only from
  // the file.
  StatisticsInstance = Statistics();
  FileSystemInstance.Mount();
  LoadStatistics();
  ASSERT_EQ(StatisticsInstance.SessionList.size(), 2u);
  EXPECT_EQ(StatisticsInstance.SessionList[1].TimeOfDay.Seconds, Now);
  LeaveLevel("level003.lvl");
  EXPECT_EQ(SavedLevelNames(), (std::vector<std::string>{"<SessionStat> level001.lvl", "<SessionStat> level002.lvl",
                                                         "<SessionStat> level003.lvl"}));
}

// LoadSessions adds to the list and does not replace it: the one record already there stays at
// index 0, and a and c follow it. The block tagged <Session> is passed over without harm to the
// record after it.
TEST_F(StatisticsFileTest, ReadingSessionsKeepsTheListAndSkipsOtherBlocks) {
  folders.User.WriteFile("sessions.txt",
                         Scrambled("<SessionStat>\n{\n   LevelName=a\n}\n<Session>\n{\n   LevelName=b\n}\n"
                                   "<SessionStat>\n{\n   LevelName=c\n   BuyExtraTime={ 1, 0, 2 }\n}\n"));
  folders.Mount();
  StatisticsInstance.SessionList.resize(1);
  LoadSessions(SessionsFileName);
  ASSERT_EQ(StatisticsInstance.SessionList.size(), 3u);
  EXPECT_EQ(StatisticsInstance.SessionList[1].LevelName, "a");
  EXPECT_EQ(StatisticsInstance.SessionList[1].BuyExtraTime, (std::vector<int>{0, 0}));
  EXPECT_EQ(StatisticsInstance.SessionList[2].LevelName, "c");
  // Unlike the fixed counters, this list keeps the length it has in the file.
  EXPECT_EQ(StatisticsInstance.SessionList[2].BuyExtraTime, (std::vector<int>{1, 0, 2}));
}

// Two kinds of damage count: bytes that do not unscramble to anything usable, and readable text
// that holds nothing of the kind expected, such as a settings line or a LevelName outside a block.
TEST_F(StatisticsFileTest, ADamagedFileIsKeptAsideBeforeTheNextSave) {
  struct Case {
    const char* File;
    std::string Stored;
    const char* Aside;
  };
  const Case cases[] = {
      {"statistics.txt", Garbage, "statistics-unreadable-1.txt"},
      {"statistics.txt", Scrambled("Sound=1\n"), "statistics-unreadable-1.txt"},
      {"sessions.txt", Garbage, "sessions-unreadable-1.txt"},
      {"sessions.txt", Scrambled("LevelName=level001.lvl\n"), "sessions-unreadable-1.txt"},
  };
  for (const Case& c : cases) {
    // A folder of its own for each case, so the copy set aside gets number 1 each time.
    MountedFolders fresh;
    fresh.User.WriteFile(c.File, c.Stored);
    fresh.Mount();
    StatisticsInstance = Statistics();
    LoadStatistics();
    // Sessions are saved here and the counters on the next line, so whichever file the case
    // damaged has been replaced by the time the copy is compared.
    LeaveLevel("level001.lvl");
    EXPECT_TRUE(WriteStatistics(StatisticsFileName)) << c.File;
    EXPECT_EQ(fresh.User.ReadFile(c.Aside), c.Stored) << c.File;
    EXPECT_NE(fresh.ReadText(c.File, true), "") << c.File << " is saved anew";
  }
}

TEST_F(StatisticsFileTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
  folders.User.WriteFile("statistics.txt", Garbage);
  folders.User.WriteFile("sessions.txt", Garbage);
  folders.Mount();
  // While this object lives, setting a file aside fails. The save then has to give up, since
  // writing would destroy the single copy of the player's data.
  NoKeepingAside operations;
  LoadStatistics();
  LeaveLevel("level001.lvl");
  EXPECT_FALSE(WriteStatistics(StatisticsFileName));
  EXPECT_EQ(folders.User.ReadFile("statistics.txt"), Garbage);
  EXPECT_EQ(folders.User.ReadFile("sessions.txt"), Garbage);
}

TEST_F(StatisticsFileTest, DroppingTheLastRecordReachesTheFile) {
  LeaveLevel("level001.lvl");
  // Dropping a record saves the list by itself: nothing here calls WriteSessions before the file
  // is read. An emptied list leaves a comment line in the file, which the next load must accept as
  // whole and not set aside as damaged.
  StatisticsInstance.DropOldestSession();
  EXPECT_EQ(folders.ReadText("sessions.txt", true), "// No session records.\n");

  StatisticsInstance = Statistics();
  FileSystemInstance.Mount();
  LoadStatistics();
  EXPECT_TRUE(StatisticsInstance.SessionList.empty());
  EXPECT_FALSE(KeptAFileAside()) << "a file of no records is whole";
  LeaveLevel("level002.lvl");
  EXPECT_EQ(SavedLevelNames(), (std::vector<std::string>{"<SessionStat> level002.lvl"}));
}

// A record whose level name reads as "{": the file ends right at the block's brace.
const char* const OpeningBraceLevelName =
    "<SessionStat>\n{\n   TimeOfDay=2208988000\n   LevelName={\n   Score=10\n}";

// One bad value must not cost the player the record: the name becomes empty with a message, while
// the score that follows it in the same block is still read. The second load then proves that the
// repaired list was saved in a form that reads back.
TEST_F(StatisticsFileTest, ALevelNameTheFileCannotGiveBackIsCleanedAndTheRecordsStay) {
  folders.User.WriteFile("sessions.txt", Scrambled(OpeningBraceLevelName));
  folders.Mount();
  testing::internal::CaptureStderr();
  LoadStatistics();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Saves: the LevelName value \"{\" is read as \"\"\n");
  LeaveLevel("level002.lvl");

  StatisticsInstance = Statistics();
  FileSystemInstance.Mount();
  LoadStatistics();
  EXPECT_FALSE(KeptAFileAside());
  ASSERT_EQ(StatisticsInstance.SessionList.size(), 2u);
  EXPECT_EQ(StatisticsInstance.SessionList[0].LevelName, "");
  EXPECT_EQ(StatisticsInstance.SessionList[0].Score, 10);
  EXPECT_EQ(StatisticsInstance.SessionList[1].LevelName, "level002.lvl");
}

TEST_F(StatisticsFileTest, ASaveOfAValueThatWouldReadBackOtherwiseIsRefusedAndTheFileStays) {
  LeaveLevel("level001.lvl");
  std::string saved = folders.ReadText("sessions.txt", true);
  // Two slashes start a comment in this format, so the name could not come back complete. The save
  // is refused as a whole, and the file keeps level001 as it was.
  CurrentLevel.Session.LevelName = "level//002.lvl";
  // LeaveLevel would hide the result of the save, so its steps are done by hand.
  RecordLevelSession(100, true);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(StatisticsInstance.WriteSessions(SessionsFileName));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Saves: sessions.txt is not saved: its LevelName value would read back otherwise\n");
  EXPECT_EQ(folders.ReadText("sessions.txt", true), saved);
}

// A plain TEST without the fixture, so no folder is mounted for it. Both saves must report
// failure.
TEST(StatisticsFile, NothingIsWrittenBeforeThePerUserFolderIsMounted) {
  EXPECT_FALSE(WriteStatistics(StatisticsFileName));
  EXPECT_FALSE(StatisticsInstance.WriteSessions(SessionsFileName));
}

}  // namespace
