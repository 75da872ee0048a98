/*
 * Tests six chain goals each time a chain is recorded. Two look at the length passed in; the
 * others read the global statistics, which must therefore already include the new chain.
 */
#include "meta/achievements/AchievementChainLength.h"

#include "meta/MetaServices.h"

namespace {

// Positions in the table below, not goal ids: Chips10k is position 4 but goal 11. Reordering the
// table means reordering these too.
enum Position { Chain8, Chain16, LongChains100, LongChainsInARow5, Chips10k, Chips100k };
// Chains from this length count as long.
constexpr int LongChain = 6;

std::int64_t LongestChain() { return StatisticsInstance.LongestChain(); }
std::int64_t LongChains() { return StatisticsInstance.LongChainCount(); }
std::int64_t LongChainsInARow() { return StatisticsInstance.ChainsInARow[LongChain]; }
std::int64_t ChipsInChains() { return StatisticsInstance.ChipsInChains(); }

}  // namespace

AchievementChainLength::AchievementChainLength()
    : GoalTableAchievement(
          {
              {0, 8, LongestChain},
              {1, 16, LongestChain},
              {2, 100, LongChains},
              {3, 5, LongChainsInARow},
              {11, 10000, ChipsInChains},
              {12, 100000, ChipsInChains},
          },
          Listing::Listed) {}

void AchievementChainLength::OnChain(int length) {
  // The length goals test the chain just made, not the longest one counted.
  AdvanceWhen(At(Chain8), length >= At(Chain8).Target);
  // A chain of 8 reaches goal 0 and leaves this one open; a chain of 16 reaches both at once.
  AdvanceWhen(At(Chain16), length >= At(Chain16).Target);
  if (length >= LongChain) {
    Advance(At(LongChains100));
    Advance(At(LongChainsInARow5));
  }
  // Chains of any length add chips, so these stand outside the length check.
  Advance(At(Chips10k));
  Advance(At(Chips100k));
}
