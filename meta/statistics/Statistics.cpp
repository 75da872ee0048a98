/*
 * Keeps the player's counters and derives totals from them. The queries only read the arrays,
 * whose index is a chain length or a band of 1000 points, and sum in 64 bits because several int
 * counters together can exceed an int.
 */
#include "meta/statistics/Statistics.h"

#include <algorithm>
#include <utility>

#include "game/state/SaturatedInt.h"
#include "game/state/SaveFiles.h"
#include "meta/statistics/StatisticsFile.h"

namespace {

constexpr int ShortestLongChain = 6;
constexpr int PointsPerScoreBand = 1000;

}  // namespace

void AddToCounter(int& counter, std::int64_t amount) {
  counter = SaturatedInt(static_cast<std::int64_t>(counter) + amount);
}

void AddToCounter(std::int64_t& counter, std::int64_t amount) { counter = SaturatedAdd(counter, amount); }

void Statistics::DropOldestSession() {
  // The record goes first, so that the file is written without it.
  SessionStatHost::DropOldestSession();
  WriteSessions(SessionsFileName);
}

void Statistics::ResetCounters() {
  // What must survive is moved into a fresh object, so a counter added later is reset without a
  // change here, but a new unsaved field has to be carried over by hand.
  Statistics fresh;
  fresh.LevelChainLengths = std::move(LevelChainLengths);
  fresh.LevelActionUses = LevelActionUses;
  fresh.SessionList = std::move(SessionList);
  // ReadStatistics may set this just before it resets; losing it would let a later save replace
  // the file.
  fresh.StatisticsSavingRefused = StatisticsSavingRefused;
  fresh.SessionsSavingRefused = SessionsSavingRefused;
  *this = std::move(fresh);
}

// For each least length, walks the level's chains in order and restarts the run at a shorter one.
// Lengths 5, 3, 6 give a run of 3 for least 3 but only 1 for least 5. The maximum keeps earlier
// levels' records, so repeating the call for the same chains changes nothing.
void Statistics::UpdateChainsInARow() {
  for (int least = 0; least < ChainLengths; ++least) {
    int run = 0;
    for (int length : LevelChainLengths) {
      if (length >= least) {
        ++run;
        ChainsInARow[least] = std::max(ChainsInARow[least], run);
      } else {
        run = 0;
      }
    }
  }
}

bool Statistics::WriteSessions(const std::string& fileName) const {
  if (SessionsSavingRefused) return false;
  return WriteSaveFile(fileName, SessionsWriter(SessionList));
}

int Statistics::LongestChain() const {
  for (int length = LongestCountedChain; length >= 0; --length) {
    if (Chains[length] >= 1) return length;
  }
  return 0;
}

std::int64_t Statistics::LongChainCount() const {
  std::int64_t count = 0;
  for (int length = ShortestLongChain; length < ChainLengths; ++length) count += Chains[length];
  return count;
}

std::int64_t Statistics::ChipsInChains() const {
  std::int64_t chips = 0;
  // Chains above the longest counted length add only that length, 16 chips each.
  for (int length = 1; length < ChainLengths; ++length) chips += static_cast<std::int64_t>(length) * Chains[length];
  return chips;
}

std::int64_t Statistics::TurnScoresAtLeast(int points) const {
  // Rounds down to a whole band: 2500 gives band 2, so gains from 2000 up are counted, and 11000
  // gives band 11, past the last.
  int band = points / PointsPerScoreBand;
  if (band >= ScoreBands) return 0;
  std::int64_t count = 0;
  for (int i = std::max(band, 0); i < ScoreBands; ++i) count += ScorePerTurn[i];
  return count;
}
