/*
 * Fills and reads the single ShopCatalogueInstance: a reset restores the amounts and clears the
 * texts but leaves both id arrays alone, and the listings skip empty ids.
 */
#include "social/shop/ShopCatalogue.h"

#include "game/state/AnalyticsHub.h"
#include "social/SocialServices.h"

namespace {
constexpr int ProductChosenEvent = 6;
constexpr std::array<int, ShopCatalogue::AmountCount> DefaultShopAmounts = {
    50, 100, 200, 400, 60, 360, 840, 2400, 10000, 22000, 48000, 104000};
}  // namespace

void ResetShopCatalogue() {
  ShopCatalogueInstance.ShopAmounts = DefaultShopAmounts;
  ShopCatalogueInstance.ShopProductMap.clear();
}

std::vector<std::string> ListStoreProductIds() {
  std::vector<std::string> ids;
  for (const std::string& id : ShopCatalogueInstance.QueryProductIds) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

void ListStoreProductAmounts(std::vector<std::string>& ids, std::vector<int>& amounts) {
  ids.clear();
  amounts.clear();
  for (int i = 0; i < ShopCatalogue::ProductCount; ++i) {
    const std::string& id = ShopCatalogueInstance.ListedProductIds[i];
    if (id.empty()) continue;
    ids.push_back(id);
    // Taken by slot, not by position in ids: after a reset, with only slot 2 filled, the amount is
    // 200.
    amounts.push_back(ShopCatalogueInstance.ShopAmounts[i]);
  }
}

void LogProductChosen(const StoreProduct& product) {
  // Indexing the map inserts an empty text for an unknown id, which stays until the next reset.
  LogAnalyticsText(ProductChosenEvent, product.Id, ShopCatalogueInstance.ShopProductMap[product.Id]);
}
