#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

struct StoreProduct;

// The products the game carries for the store: the ids the shop lists with their amounts of gold,
// and the ids it asks the store about. Every id is empty in this game, so no product is listed.
// One instance, ShopCatalogueInstance.
struct ShopCatalogue {
  static constexpr int ProductCount = 4;
  static constexpr int AmountCount = 12;

  std::array<std::string, ProductCount> ListedProductIds;
  std::array<std::string, ProductCount> QueryProductIds;
  // Entry i of the first ProductCount is the amount of ListedProductIds i.
  std::array<int, AmountCount> ShopAmounts{};
  // A text by product id for the analytics of a chosen product; empty in this game.
  std::map<std::string, std::string> ShopProductMap;
};

// Sets the shop's amounts and empties the product texts (start-up).
void ResetShopCatalogue();
// The non-empty ids the shop asks the store about, in order.
std::vector<std::string> ListStoreProductIds();
// The non-empty listed ids in order, each with its amount.
void ListStoreProductAmounts(std::vector<std::string>& ids, std::vector<int>& amounts);
// Analytics text event 6 with the product's id and its text (an unknown id gets an empty one).
void LogProductChosen(const StoreProduct& product);
