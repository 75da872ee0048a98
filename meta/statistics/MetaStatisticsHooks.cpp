/*
 * Passes game events on to the shared StatisticsInstance. Plain counts go through CountAt into its
 * arrays, while scores, chains and level sessions go to the free recording functions.
 */
#include "meta/statistics/MetaStatisticsHooks.h"

#include <cstddef>

#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsFile.h"
#include "meta/statistics/StatisticsRecording.h"

namespace {

// An index outside the array is ignored instead of writing past its end. The cast keeps the
// comparison signed, so a negative index is not turned into a huge one.
template <std::size_t N>
void CountAt(std::array<int, N>& counters, int index, int amount) {
  if (index >= 0 && index < static_cast<int>(N)) AddToCounter(counters[index], amount);
}

}  // namespace

void MetaStatisticsHooks::AddMoneyEarned(int kind, int amount) {
  CountAt(StatisticsInstance.MoneyEarned, kind, amount);
}

void MetaStatisticsHooks::AddMoneySpent(int kind, int amount) {
  CountAt(StatisticsInstance.MoneySpent, kind, amount);
}

void MetaStatisticsHooks::AddObstacleDestroyed(int type) { CountAt(StatisticsInstance.Obstacles, type, 1); }

// The leading :: selects the free function; without it the method would call itself.
void MetaStatisticsHooks::RecordScoreGain(int gain, int chainCells) { ::RecordScoreGain(gain, chainCells); }

void MetaStatisticsHooks::RecordChain(int length, const std::array<int, BonusSlotCount>& bonusCounts) {
  ::RecordChain(length, bonusCounts);
}

void MetaStatisticsHooks::CountPaidAction(int action) {
  CountAt(StatisticsInstance.InGameActions, action, 1);
  // Counted a second time for the current level alone, which ResetLevelCounters zeroes.
  CountAt(StatisticsInstance.LevelActionUses, action, 1);
}

void MetaStatisticsHooks::ResetLevelCounters() {
  StatisticsInstance.LevelChainLengths.clear();
  StatisticsInstance.LevelActionUses.fill(0);
}

void MetaStatisticsHooks::RecordLevelSession(int score, bool playedOut) { ::RecordLevelSession(score, playedOut); }

void MetaStatisticsHooks::SaveStatistics() {
  // The two files are independent: a refused or failed write of the first does not stop the
  // second.
  WriteStatistics(StatisticsFileName);
  StatisticsInstance.WriteSessions(SessionsFileName);
}
