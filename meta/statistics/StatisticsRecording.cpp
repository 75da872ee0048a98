/*
 * Adds play events to the counters and records of StatisticsInstance and then tells
 * AchievementManagerInstance, so the achievements are called with the new numbers in place. A
 * chain arrives through RecordChain, its points through RecordScoreGain and the end of a level
 * through RecordLevelSession, which notifies no achievement itself. Values used as an index are
 * clamped or checked first, since they come from the caller. Counters go up through AddToCounter,
 * while bests are kept with std::max and so never fall.
 */
#include "meta/statistics/StatisticsRecording.h"

#include <algorithm>
#include <numeric>

#include "game/GameServices.h"
#include "game/field/Field.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementSocial.h"

namespace {

constexpr int PointsPerScoreBand = 1000;

// Both ends are included, hence the + 1 on the end iterator.
int SumOfSlots(const std::array<int, BonusSlotCount>& counts, int first, int last) {
  return std::accumulate(counts.begin() + first, counts.begin() + last + 1, 0);
}

// Adds the chain's bonuses to the running totals by slot, then raises the bests for a single
// chain. Lines and areas are each kept under the first slot of their group, and slot 0 holds the
// best sum of all. A chain with 2 lines, 1 area and 1 wildcard offers 2, 1, 1 and the sum 4.
void RecordBonusesInChain(const std::array<int, BonusSlotCount>& bonusCounts) {
  Statistics& statistics = StatisticsInstance;
  for (int slot = RowLineBonus; slot < BonusSlotCount; ++slot) {
    AddToCounter(statistics.Bonuses[slot], bonusCounts[slot]);
  }
  int lines = SumOfSlots(bonusCounts, RowLineBonus, FirstFireballBonus - 1);
  int areas = SumOfSlots(bonusCounts, FirstFireballBonus, LastBonusKind);
  int wildcards = bonusCounts[WildcardSlot];
  auto& most = statistics.BonusesInChain;
  most[FirstFireballBonus] = std::max(most[FirstFireballBonus], areas);
  most[RowLineBonus] = std::max(most[RowLineBonus], lines);
  most[WildcardSlot] = std::max(most[WildcardSlot], wildcards);
  most[0] = std::max(most[0], lines + areas + wildcards);
}

// The boosters taken into the level, by id and by how many were taken.
void RecordBoostersTaken(const std::vector<int>& boosters) {
  Statistics& statistics = StatisticsInstance;
  int taken = 0;
  for (int booster : boosters) {
    if (booster <= BoosterNone || booster >= BoosterCount) continue;
    AddToCounter(statistics.Boosters[booster], 1);
    ++taken;
  }
  // With nothing taken the index below would be -1. Otherwise one booster counts in entry 0, two
  // in entry 1, and anything beyond the last band in the last entry.
  if (taken == 0) return;
  AddToCounter(statistics.BoostersPerLevel[std::min(taken, Statistics::BoosterCountBands) - 1], 1);
}

}  // namespace

// The clamped length serves the counter, the level's list and the achievements alike, so an
// overlong chain counts as the longest one. The length must be in the list before
// UpdateChainsInARow runs, and the bonuses recorded before OnBonusesInChain.
void RecordChain(int length, const std::array<int, BonusSlotCount>& bonusCounts) {
  Statistics& statistics = StatisticsInstance;
  int counted = std::clamp(length, 0, Statistics::LongestCountedChain);
  AddToCounter(statistics.Chains[counted], 1);
  statistics.LevelChainLengths.push_back(counted);
  statistics.UpdateChainsInARow();
  AchievementManagerInstance.OnChain(counted);
  RecordBonusesInChain(bonusCounts);
  AchievementManagerInstance.OnBonusesInChain();
}

void RecordScoreGain(int gain, int chainCells) {
  Statistics& statistics = StatisticsInstance;
  if (chainCells > 0) {
    // A negative gain would index before the first band.
    int band = std::clamp(gain / PointsPerScoreBand, 0, Statistics::ScoreBands - 1);
    // A gain of 2500 falls in band 2, and one too large for the bands in the last.
    AddToCounter(statistics.ScorePerTurn[band], 1);
  }
  AddToCounter(statistics.TotalScore, gain);
  AchievementManagerInstance.OnScore();
}

void RecordLevelSession(int score, bool playedOut) {
  Statistics& statistics = StatisticsInstance;
  // A level ended early leaves the best score alone, but its action uses below still count towards
  // their bests.
  if (playedOut) statistics.ScorePerLevel = std::max(statistics.ScorePerLevel, score);
  for (int action = 0; action < InGameActionCount; ++action) {
    statistics.InGameActionsPerLevel[action] =
        std::max(statistics.InGameActionsPerLevel[action], statistics.LevelActionUses[action]);
  }
  // A reference, so FillFromLevel changes the current level's own record, and the list then gets a
  // copy of the filled one. The boosters are read before the filling.
  SessionStat& session = CurrentLevel.Session;
  RecordBoostersTaken(session.Boosters);
  if (CurrentField) {
    session.FillFromLevel(CurrentLevel, CurrentField->Grid);
  } else {
    // Without a field the record is filled from an empty grid, so the session is still listed.
    session.FillFromLevel(CurrentLevel, TileGrid{});
  }
  statistics.SessionList.push_back(session);
}

void RecordRequestSent(int kind) {
  if (kind < 0 || kind >= Statistics::RequestKinds) return;
  AddToCounter(StatisticsInstance.SentRequests[kind], 1);
  AchievementManagerInstance.OnRequestSent();
  AchievementManagerInstance.CheckAchievement(AchievementManagerInstance.Social);
}
