/*
 * Checks the table of best scores per level and player: recording, the text form and its file, the
 * next score to beat, and the handling of scores at login and logout. Most tests use a table of
 * their own, while those about saving go through the global LevelScoreTable, whose
 * RecordCurrentPlayerScore also writes scores.txt. Who is playing and who is a friend comes from
 * the global GamePlayers, which TestPlayers replaces for as long as it lives. The file tests mount
 * their folders before the table loads or saves.
 */
#include "game/level/ScoreTable.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/NoKeepingAside.h"

namespace {

// A registry of one logged-in user and the friends who play.
class TestPlayers : public PlayerHooks {
 public:
  // Previous is set by its member initialiser, which runs before this body, so it still captures
  // the registry that was installed earlier. The destructor puts that one back, so instances must
  // end in the reverse order of their creation.
  TestPlayers() { GamePlayers = this; }
  ~TestPlayers() override { GamePlayers = Previous; }
  std::string CurrentPlayerId() override { return User; }
  bool IsFriendWhoPlays(const std::string& id) override { return Friends.count(id) > 0; }

  std::string User = OfflinePlayerId;
  std::set<std::string> Friends;

 private:
  PlayerHooks* Previous = GamePlayers;
};

// RecordScore returns true only when the score beats the best so far, and a missing record counts
// as 0. That is why a first score of 0 adds a record and still returns false.
TEST(ScoreTable, KeepsTheBestScore) {
  ScoreTable table;
  EXPECT_TRUE(table.RecordScore("p", "level001.lvl", 1200));
  EXPECT_FALSE(table.RecordScore("p", "level001.lvl", 900));
  EXPECT_EQ(table.GetBestScore("p", "level001.lvl"), 1200);
  EXPECT_TRUE(table.RecordScore("p", "level001.lvl", 1500));
  EXPECT_FALSE(table.RecordScore("q", "level002.lvl", 0)) << "a first score of 0 is kept but is no improvement";
  EXPECT_EQ(table.Records.size(), 2u);
  // Player q has a record on level002.lvl only; asking for another level gives 0 and not an error.
  EXPECT_EQ(table.GetBestScore("q", "level001.lvl"), 0);
}

TEST(ScoreTable, RecordsAreSortedByLevelThenPlayer) {
  ScoreTable table;
  table.RecordScore("zed", "level002.lvl", 1);
  table.RecordScore("amy", "level002.lvl", 2);
  table.RecordScore("zed", "level001.lvl", 3);
  table.RecordScore("amy", "level010.lvl", 4);
  std::vector<std::string> order;
  for (const ScoreRecord& r : table.Records) order.push_back(r.LevelKey + " " + r.PlayerId);
  EXPECT_EQ(order, (std::vector<std::string>{"level001.lvl zed", "level002.lvl amy", "level002.lvl zed",
                                             "level010.lvl amy"}));
}

TEST(ScoreTable, FileIsByteExactAndReadsBack) {
  ScoreTable table;
  table.RecordScore("OfflinePlayerId", "level002.lvl", 900);
  table.RecordScore("OfflinePlayerId", "level001.lvl", 1200);
  // Groups of level, player and score are joined by a comma, a space and a line break, with no
  // comma after the last. They come out in table order, so level001.lvl leads although it was
  // recorded second.
  const std::string text = "Scores={ \nlevel001.lvl,OfflinePlayerId,1200, \nlevel002.lvl,OfflinePlayerId,900 }\n";
  EXPECT_EQ(table.ScoresText(), text);
  ScoreTable reread;
  reread.ReadScores(text);
  EXPECT_EQ(reread.ScoresText(), text);
  EXPECT_EQ(reread.GetBestScore("OfflinePlayerId", "level002.lvl"), 900);
  EXPECT_EQ(ScoreTable().ScoresText(), "Scores={ }\n");
}

TEST(ScoreTable, IdsThatWouldNotReadBackAreNotSaved) {
  ScoreTable table;
  // Each of these ids holds something that would break up the list when it is read again. In
  // string order most of them sort before vk123 and the closing brace sorts after it, so the
  // expected text also shows that skipped records leave no stray separator at either end.
  for (const char* id : {"a,b", "a b", "a{", "}", "a//b", "tab\tid", "line\nid"}) table.RecordScore(id, "level001.lvl", 50);
  table.RecordScore("vk123", "level001.lvl", 60);
  EXPECT_EQ(table.ScoresText(), "Scores={ \nlevel001.lvl,vk123,60 }\n");
}

TEST(ScoreTable, ShortLastGroupIsIgnored) {
  ScoreTable table;
  // Five values make one full group of three; the remaining two, level002.lvl and q, lack a score
  // and are dropped.
  table.ReadScores("Scores={ \nlevel001.lvl,p,10, \nlevel002.lvl,q }\n");
  EXPECT_EQ(table.Records.size(), 1u);
}

TEST(ScoreTable, SavesScrambledIntoThePerUserFolder) {
  MountedFolders folders;
  folders.Mount();
  TestPlayers players;
  LevelScoreTable.RecordCurrentPlayerScore("level003.lvl", 700);
  EXPECT_EQ(folders.ReadText("scores.txt", true), "Scores={ \nlevel003.lvl,OfflinePlayerId,700 }\n");
  // The raw bytes on disk have to differ from the readable text, otherwise the scores were stored
  // plain.
  EXPECT_NE(folders.User.ReadFile("scores.txt"), folders.ReadText("scores.txt", true));
  ScoreTable reread;
  reread.LoadScores("scores.txt");
  EXPECT_EQ(reread.GetBestScore("OfflinePlayerId", "level003.lvl"), 700);
  EXPECT_EQ(reread.PlayerTotalScore(), 700);
}

const std::string Garbage = "\x01\x02 not a scores file \xff";

TEST(ScoreTable, AnUnreadableFileIsKeptAsideBeforeTheNextSave) {
  MountedFolders folders;
  folders.User.WriteFile("scores.txt", Garbage);
  folders.Mount();
  TestPlayers players;
  // The failed load has to come first: it is how the table learns that the existing file must be
  // preserved. The next save moves the old bytes to a numbered name before it writes scores.txt.
  LevelScoreTable.LoadScores("scores.txt");
  LevelScoreTable.RecordCurrentPlayerScore("level003.lvl", 700);
  EXPECT_EQ(folders.User.ReadFile("scores-unreadable-1.txt"), Garbage);
  EXPECT_EQ(folders.ReadText("scores.txt", true), "Scores={ \nlevel003.lvl,OfflinePlayerId,700 }\n");
}

TEST(ScoreTable, AnUnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
  MountedFolders folders;
  folders.User.WriteFile("scores.txt", Garbage);
  folders.Mount();
  NoKeepingAside operations;
  TestPlayers players;
  LevelScoreTable.LoadScores("scores.txt");
  LevelScoreTable.RecordCurrentPlayerScore("level003.lvl", 700);
  // Recording has already tried to save once. The refusal must hold for a repeated save too, and
  // be reported as false, so that the old bytes remain.
  EXPECT_FALSE(LevelScoreTable.SaveScores("scores.txt"));
  EXPECT_EQ(folders.User.ReadFile("scores.txt"), Garbage);
}

TEST(ScoreTable, FriendToBeat) {
  TestPlayers players;
  players.Friends = {"ann", "bob"};
  ScoreTable table;
  table.RecordScore("ann", "level001.lvl", 2500);
  table.RecordScore("bob", "level001.lvl", 800);
  table.RecordScore("eve", "level001.lvl", 9000);  // not a friend
  struct Case {
    int Best;
    FriendScore Expected;
    const char* Label;
  };
  // The candidates are the friends' scores on the level and the three limits 1000, 2000 and 3000,
  // the latter with an empty player id. The target is the lowest candidate above the player's
  // best: 900 gives 1000, and 2200 gives ann's 2500 before the limit of 3000. With nothing left
  // above, as for 3500, it stays at 3000; counting eve would make it 9000.
  const Case cases[] = {
      {0, {"bob", 800}, "no score yet: the lowest"},
      {900, {"", 1000}, "just above: the complete score"},
      {2200, {"ann", 2500}, "between silver and ann"},
      {2600, {"", 3000}, "above ann: the gold score"},
      {3500, {"", 3000}, "above all: the leader is the player"},
      {100, {"bob", 800}, "below everything: the lowest"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy because a table keeps the best score. In a shared one the
    // last case, 100, would still be judged by the earlier 3500.
    ScoreTable withBest = table;
    withBest.RecordScore(PlayerHooks::OfflinePlayerId, "level001.lvl", c.Best);
    FriendScore target = withBest.GetFriendToBeat("level001.lvl", 1000, 2000, 3000);
    EXPECT_EQ(target.PlayerId, c.Expected.PlayerId) << c.Label;
    EXPECT_EQ(target.Score, c.Expected.Score) << c.Label;
  }
}

TEST(ScoreTable, FriendToBeatWithoutFriends) {
  ScoreTable table;
  EXPECT_EQ(table.GetFriendToBeat("level001.lvl", 1000, 2000, 3000).Score, 1000);
  table.RecordScore(PlayerHooks::OfflinePlayerId, "level001.lvl", 2500);
  EXPECT_EQ(table.GetFriendToBeat("level001.lvl", 1000, 2000, 3000).Score, 3000);
  table.RecordScore(PlayerHooks::OfflinePlayerId, "level001.lvl", 3100);
  EXPECT_EQ(table.GetFriendToBeat("level001.lvl", 1000, 2000, 3000).Score, 3000);
}

TEST(ScoreTable, LoginMergesOfflineScoresAndLogoutKeepsTheUsersOnly) {
  MountedFolders folders;
  folders.Mount();
  TestPlayers players;
  ScoreTable table;
  table.RecordScore(PlayerHooks::OfflinePlayerId, "level001.lvl", 1000);
  table.RecordScore(PlayerHooks::OfflinePlayerId, "level002.lvl", 300);
  table.RecordScore("fb42", "level002.lvl", 500);
  table.RecordScore("friend", "level002.lvl", 700);
  EXPECT_FALSE(table.MergeOfflineScores()) << "still offline";
  players.User = "fb42";
  // Merging keeps the better score per level and removes the offline records. On level002.lvl the
  // user's 500 beats the offline 300, and level001.lvl brings its 1000 along, which gives the
  // total of 1500.
  EXPECT_TRUE(table.MergeOfflineScores());
  EXPECT_EQ(table.GetBestScore("fb42", "level001.lvl"), 1000);
  EXPECT_EQ(table.GetBestScore("fb42", "level002.lvl"), 500);
  EXPECT_EQ(table.GetBestScore(PlayerHooks::OfflinePlayerId, "level001.lvl"), 0);
  EXPECT_EQ(table.PlayerTotalScore(), 1500);
  // The reset runs while fb42 is still the reported player. That player's records go back under
  // the offline id, the friend's 700 is dropped, and the result is written to the file at once.
  table.ResetScoresOnLogout();
  EXPECT_EQ(table.ScoresText(),
            "Scores={ \nlevel001.lvl,OfflinePlayerId,1000, \nlevel002.lvl,OfflinePlayerId,500 }\n");
  EXPECT_EQ(folders.ReadText("scores.txt", true), table.ScoresText());
}

}  // namespace
