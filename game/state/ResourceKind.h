#pragma once

// The resources a player holds, indexing the settings' "Money" list and the statistics' earned and
// spent amounts.
enum ResourceKind : int {
  CoinsResource = 0,
  GoldResource = 1,
  EnergyResource = 2,
  FriendBoosterResource = 3,
};

constexpr int ResourceKindCount = 4;
