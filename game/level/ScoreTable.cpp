/*
 * Holds best scores in one vector sorted by level key, then player id, and saves them as a flat
 * list of three items per record. Loading, a new result, a login merge and a logout all add
 * records through RecordScore, which keeps the order that the binary searches need and the higher
 * of two scores. GamePlayers supplies the current player and the friends, and login and logout
 * move records between the offline id and the user's.
 */
#include "game/level/ScoreTable.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/state/SaveFiles.h"

namespace {

const std::string ScoresKey = "Scores";
constexpr std::size_t ItemsPerRecord = 3;

// The first record not ordered before (levelKey, playerId), in a const or a mutable table.
template <typename RecordList>
auto LowerBoundIn(RecordList& records, const std::string& levelKey, const std::string& playerId) {
  return std::partition_point(records.begin(), records.end(), [&](const ScoreRecord& record) {
    return std::tie(record.LevelKey, record.PlayerId) < std::tie(levelKey, playerId);
  });
}

// A text the scores list gives back unchanged: no item separator, brace, comment or white space.
bool ReadsBack(const std::string& text) {
  if (text.find("//") != std::string::npos) return false;
  return std::none_of(text.begin(), text.end(), [](char c) {
    // The cast keeps bytes from 0x80 up, which are negative where char is signed, from counting as
    // control characters.
    return c == ',' || c == '{' || c == '}' || IsSpace(c) || static_cast<unsigned char>(c) < 0x20;
  });
}

}  // namespace

void ScoreTable::LoadScores(const std::string& fileName) {
  std::string text;
  // Nothing here clears the flag again, so one failed load makes SaveScores refuse from then on.
  if (!ReadSaveFile(fileName, ScoresKey, text)) SavingRefused = true;
  ReadScores(text);
}

void ScoreTable::ReadScores(const std::string& text) {
  std::vector<std::string> items;
  DescDocument(text).GetStringList(ScoresKey, items);
  // Items come in threes: level key, player id, score; a short group at the end is dropped.
  for (std::size_t i = 0; i + ItemsPerRecord <= items.size(); i += ItemsPerRecord) {
    // The file puts the level key first, RecordScore the player first, hence the swapped indexes.
    // Recording one by one also sorts an unordered file and reduces duplicates to the best score;
    // a score that is no number counts as 0.
    RecordScore(items[i + 1], items[i], std::atoi(items[i + 2].c_str()));
  }
}

std::string ScoreTable::ScoresText() const {
  std::vector<std::string> items;
  for (const ScoreRecord& record : Records) {
    if (!ReadsBack(record.PlayerId) || !ReadsBack(record.LevelKey)) {
      DebugLog("Scores: the record of \"%s\" on \"%s\" would not read back; it is not saved\n",
               record.PlayerId.c_str(), record.LevelKey.c_str());
      // The record is left out of the text only; it stays in the table for this run.
      continue;
    }
    // Each record starts a line of its own.
    items.push_back("\n" + record.LevelKey + "," + record.PlayerId + "," + std::to_string(record.Score));
  }
  DescWriter writer;
  writer.WriteStringList(ScoresKey, items);
  return writer.Text();
}

bool ScoreTable::SaveScores(const std::string& fileName) const {
  return !SavingRefused && WriteSaveFile(fileName, ScoresText());
}

const ScoreRecord* ScoreTable::Find(const std::string& playerId, const std::string& levelKey) const {
  auto record = LowerBoundIn(Records, levelKey, playerId);
  if (record == Records.end() || record->PlayerId != playerId || record->LevelKey != levelKey) return nullptr;
  return &*record;
}

bool ScoreTable::RecordScore(const std::string& playerId, const std::string& levelKey, int score) {
  // This is either the matching record or the place where a new one belongs, so inserting there
  // keeps the table sorted.
  auto record = LowerBoundIn(Records, levelKey, playerId);
  if (record != Records.end() && record->PlayerId == playerId && record->LevelKey == levelKey) {
    // Has to be worked out before the next line overwrites the old score.
    bool improved = record->Score < score;
    record->Score = std::max(record->Score, score);
    return improved;
  }
  Records.insert(record, {playerId, levelKey, score});
  // A first score of 0 is stored but is no improvement, so RecordCurrentPlayerScore does not save
  // for it.
  return score > 0;
}

void ScoreTable::RecordCurrentPlayerScore(const std::string& levelKey, int score) {
  if (RecordScore(GamePlayers->CurrentPlayerId(), levelKey, score)) SaveScores(FileName);
}

int ScoreTable::GetBestScore(const std::string& playerId, const std::string& levelKey) const {
  const ScoreRecord* record = Find(playerId, levelKey);
  return record ? record->Score : 0;
}

int ScoreTable::PlayerTotalScore() const {
  std::string player = GamePlayers->CurrentPlayerId();
  int total = 0;
  for (const ScoreRecord& record : Records) {
    if (record.PlayerId == player) total += record.Score;
  }
  return total;
}

void ScoreTable::GetFriendScores(const std::string& levelKey, std::vector<FriendScore>& out) const {
  out.clear();
  for (const ScoreRecord& record : Records) {
    if (record.LevelKey == levelKey && GamePlayers->IsFriendWhoPlays(record.PlayerId)) {
      out.push_back({record.PlayerId, record.Score});
    }
  }
}

FriendScore ScoreTable::GetFriendToBeat(const std::string& levelKey, int completeScore, int silverScore,
                                        int goldScore) const {
  std::vector<FriendScore> ranking;
  GetFriendScores(levelKey, ranking);
  // The three star scores also guarantee that front() and back() below have an entry, even without
  // friends.
  ranking.push_back({"", completeScore});
  ranking.push_back({"", silverScore});
  ranking.push_back({"", goldScore});
  // Highest first. The stable sort leaves a friend ahead of a star score of equal value, because
  // the star scores were added last.
  std::stable_sort(ranking.begin(), ranking.end(), [](const FriendScore& a, const FriendScore& b) { return a.Score > b.Score; });
  int best = GetBestScore(GamePlayers->CurrentPlayerId(), levelKey);
  if (best == 0) return ranking.back();
  if (best >= ranking.front().Score) return ranking.front();
  // The first entry the best score reaches ends the scan, and the one above it is the goal: with
  // 900, 600, 300 a best of 600 gives 900, and a best of 450 gives 600.
  for (std::size_t i = 1; i < ranking.size(); ++i) {
    if (best >= ranking[i].Score) return ranking[i - 1];
  }
  return ranking.back();
}

bool ScoreTable::MergeOfflineScores() {
  std::string player = GamePlayers->CurrentPlayerId();
  if (player == PlayerHooks::OfflinePlayerId) return false;
  // Collected first, because RecordScore inserts into Records and would invalidate an iterator
  // walking over it.
  std::vector<ScoreRecord> offline;
  // Walks from the end, so erasing shifts only records already visited; erase returns the position
  // behind the removed one, and the next decrement steps to the one before it.
  for (auto record = Records.end(); record != Records.begin();) {
    --record;
    if (record->PlayerId == PlayerHooks::OfflinePlayerId) {
      offline.push_back(*record);
      record = Records.erase(record);
    }
  }
  bool improved = false;
  for (const ScoreRecord& record : offline) {
    improved = GetBestScore(player, record.LevelKey) < record.Score || improved;
    RecordScore(player, record.LevelKey, record.Score);
  }
  if (improved) SaveScores(FileName);
  return improved;
}

void ScoreTable::ResetScoresOnLogout() {
  std::string player = GamePlayers->CurrentPlayerId();
  std::vector<ScoreRecord> kept;
  for (const ScoreRecord& record : Records) {
    // The id is part of the sort order, so the records are rebuilt through RecordScore below
    // instead of being renamed in place.
    if (record.PlayerId == player) kept.push_back({PlayerHooks::OfflinePlayerId, record.LevelKey, record.Score});
  }
  Records.clear();
  for (const ScoreRecord& record : kept) RecordScore(record.PlayerId, record.LevelKey, record.Score);
  SaveScores(FileName);
}
