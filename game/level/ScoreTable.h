#pragma once

#include <string>
#include <vector>

// One player's best score on one level.
struct ScoreRecord {
  std::string PlayerId;
  std::string LevelKey;  // the level's file name, "level007.lvl"
  int Score = 0;
};

// A friend's score (or a star score, with no player id) as the level screens show it.
struct FriendScore {
  std::string PlayerId;  // empty for a star score
  int Score = 0;
};

// The best score of every player on every level, saved in "scores.txt". Records are kept sorted by
// level key, then player id, so the records of one level lie together.
class ScoreTable {
 public:
  static constexpr const char* FileName = "scores.txt";

  std::vector<ScoreRecord> Records;
  // Set when the scores file could neither be read nor kept aside, so that no save of this run
  // overwrites the player's scores.
  bool SavingRefused = false;

  // Adds the records of the (scrambled) per-user file to the table; a missing file adds none. A
  // file that cannot be read is kept aside under another name before the table is saved again.
  void LoadScores(const std::string& fileName);
  void ReadScores(const std::string& text);
  // Writes the table scrambled into the per-user folder; false when the write failed or was
  // refused.
  bool SaveScores(const std::string& fileName) const;
  std::string ScoresText() const;

  // Keeps the better score; true when the score beat the stored one (or is a first score above 0).
  bool RecordScore(const std::string& playerId, const std::string& levelKey, int score);
  // For the current player, saving when the score improved.
  void RecordCurrentPlayerScore(const std::string& levelKey, int score);
  // 0 when the player has no score on the level.
  int GetBestScore(const std::string& playerId, const std::string& levelKey) const;
  int PlayerTotalScore() const;
  // The friends who play with a score on the level, in table order.
  void GetFriendScores(const std::string& levelKey, std::vector<FriendScore>& out) const;
  // The score to beat next: the friend or star score just above the player's best, the first of
  // all when the player leads, the lowest when the player has none.
  FriendScore GetFriendToBeat(const std::string& levelKey, int completeScore, int silverScore, int goldScore) const;
  // After a login: the offline player's records become the user's; true when one improved.
  bool MergeOfflineScores();
  // After a logout: the user's records become the offline player's; friends' scores are dropped.
  void ResetScoresOnLogout();

 private:
  const ScoreRecord* Find(const std::string& playerId, const std::string& levelKey) const;
};
