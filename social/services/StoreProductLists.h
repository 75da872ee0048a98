#pragma once

#include <string>
#include <vector>

#include "social/services/StoreProduct.h"

// The store's products as the shop offers them: the coin products and the offer products, each
// sorted by Id (bytewise), an equal id before the one already there. One instance, StoreProducts.
struct StoreProductLists {
  std::vector<StoreProduct> CoinProducts;
  std::vector<StoreProduct> OfferProducts;
};

// Empties both lists, asks the store (when there is one) for the products the shop queries, and
// lists the shop's own products with their amounts as prices.
void RefreshStoreProducts();
// Texts in UTF-8. An id holding "Offer" or "offer" goes to the offer products, any other to the
// coin products.
void AddStoreProduct(const std::string& id, const std::string& title, const std::string& price);
