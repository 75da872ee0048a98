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
  Settings.Money[kind] = static_cast<int>(std::max<long long>(0, static_cast<long long>(Settings.Money[kind]) - amount));
  GameStatistics->AddMoneySpent(kind, amount);
  GameAchievements->OnResourceSpent(kind);
  SaveSettings();
}

void TopUpFriendBooster() {
  std::int64_t held =
      static_cast<std::int64_t>(BoosterFromFriendsRefillTimers.size()) + Settings.Money[FriendBoosterResource];
  if (held >= 1) return;
  AddResource(FriendBoosterResource, SaturatedInt(1 - held));
  SaveSettings();
}
