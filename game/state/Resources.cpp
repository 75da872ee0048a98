/*
 * Changes the balances in Settings.Money and reports each change to the statistics and the
 * achievements. A kind is range-checked before it indexes the list, and sums are made in 64 bits,
 * then clamped to int.
 */
#include "game/state/Resources.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"

bool IsResourceKind(int kind) { return kind >= 0 && kind < ResourceKindCount; }

int GetResource(int kind) { return IsResourceKind(kind) ? Settings.Money[kind] : 0; }

void AddResource(int kind, int amount) {
  if (!IsResourceKind(kind)) return;
  // Balances have no ceiling, but must not wrap round.
  Settings.Money[kind] = SaturatedInt(static_cast<std::int64_t>(Settings.Money[kind]) + amount);
  GameStatistics->AddMoneyEarned(kind, amount);
  GameAchievements->OnResourceAdded(kind);
}

void SpendResource(int kind, int amount) {
  if (!IsResourceKind(kind)) return;
  // A negative price from the data gives back, and must not wrap round either.
  Settings.Money[kind] = SaturatedInt(std::max<std::int64_t>(0, static_cast<std::int64_t>(Settings.Money[kind]) - amount));
  // With 30 held and 50 spent the balance stops at 0, yet 50 is counted.
  GameStatistics->AddMoneySpent(kind, amount);
  GameAchievements->OnResourceSpent(kind);
  SaveSettings();
}

void TopUpFriendBooster() {
  // A booster on a refill timer counts as held: one timer and a balance of 0 make 1, so nothing is
  // added.
  std::int64_t held =
      static_cast<std::int64_t>(BoosterFromFriendsRefillTimers.size()) + Settings.Money[FriendBoosterResource];
  if (held >= 1) return;
  AddResource(FriendBoosterResource, SaturatedInt(1 - held));
  SaveSettings();
}
