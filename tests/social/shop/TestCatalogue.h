#pragma once

#include "social/SocialServices.h"

// A store's answer to the shop, as an attached store lists its products: five gold packs (one
// more than the gold tab shows), two coin exchanges and a video. Titles are the gold amounts.
inline void ListTestCatalogue() {
  AddStoreProduct("gold_1_small", "100", "0.99");
  AddStoreProduct("gold_2_bag", "250", "1.99");
  AddStoreProduct("gold_3_chest", "600", "4.99");
  AddStoreProduct("gold_4_hoard", "1300", "9.99");
  AddStoreProduct("gold_5_vault", "2800", "19.99");
  AddStoreProduct("coins_1", "500", "50");
  AddStoreProduct("coins_2", "1200", "100");
}
