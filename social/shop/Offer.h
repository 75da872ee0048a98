#pragma once

#include <cstdint>

// One timed bonus on a shop item, as "offers.desc" describes it. Times are seconds.
struct Offer {
  // Attempts at the furthest level before the offer may start.
  int FailsNum = 0;
  std::int64_t OfferTime = 0;
  std::int64_t CooldownTime = 0;
  int BonusGoldPctg = 0;
  // Kept as read; nothing uses it.
  int BonusBooster = 0;
  // The 1-based place among the gold items of the item the offer applies to.
  int PricePoint = 0;
};
