/*
 * Fills the shop's two product lists, each kept sorted as it grows, so products may be added in
 * any order. A refresh empties both lists before it queries the store and adds the shop's own
 * products.
 */
#include "social/services/StoreProductLists.h"

#include <algorithm>

#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"

namespace {

bool IsOfferId(const std::string& id) {
  return id.find("Offer") != std::string::npos || id.find("offer") != std::string::npos;
}

void InsertSorted(std::vector<StoreProduct>& products, StoreProduct product) {
  // The first place whose Id is not below the new one, found by halving, so the list must be
  // sorted already.
  auto place = std::lower_bound(products.begin(), products.end(), product.Id,
                                [](const StoreProduct& listed, const std::string& id) { return listed.Id < id; });
  products.insert(place, std::move(product));
}

}  // namespace

void RefreshStoreProducts() {
  StoreProducts.CoinProducts.clear();
  StoreProducts.OfferProducts.clear();
  if (StoreHostInstance) StoreHostInstance->RequestProducts(ListStoreProductIds());
  std::vector<std::string> ids;
  std::vector<int> amounts;
  ListStoreProductAmounts(ids, amounts);
  // The shop's own products get an empty title; an amount of 500 becomes the price text "500".
  for (std::size_t i = 0; i < ids.size(); ++i) AddStoreProduct(ids[i], "", std::to_string(amounts[i]));
}

void AddStoreProduct(const std::string& id, const std::string& title, const std::string& price) {
  StoreProduct product{id, Utf8ToWide(title), Utf8ToWide(price), false};
  InsertSorted(IsOfferId(id) ? StoreProducts.OfferProducts : StoreProducts.CoinProducts, std::move(product));
}
