/*
 * Checks the two store lists, coins and offers. AddStoreProduct picks the list by the id and keeps
 * it sorted; RefreshStoreProducts empties both lists, asks the store host about the query ids and
 * lists the catalogue's products with their amounts as prices. ResetShopCatalogue supplies those
 * amounts, so it runs before the refresh, and it leaves the product ids alone.
 */
#include "social/services/StoreProductLists.h"

#include <gtest/gtest.h>

#include "engine/text/StringUtilities.h"
#include "tests/social/support/FakeServices.h"

namespace {

std::vector<std::string> Ids(const std::vector<StoreProduct>& products) {
  std::vector<std::string> ids;
  for (const StoreProduct& product : products) ids.push_back(product.Id);
  return ids;
}

// The search is for offer or Offer anywhere in the id; OFFER in capitals does not count and lands
// among the coins.
TEST(StoreProductLists, AnIdWithOfferAnywhereIsAnOffer) {
  struct Case {
    const char* Id;
    bool Offer;
  };
  const Case cases[] = {
      {"OfferGold", true}, {"gold_offer_2", true}, {"bigoffer", true}, {"goldOffer", true},
      {"OFFER_1", false},  {"gold_100", false},    {"", false},        {"offe", false},
  };
  for (const Case& c : cases) {
    StoreProducts = StoreProductLists();
    AddStoreProduct(c.Id, "", "1");
    EXPECT_EQ(StoreProducts.OfferProducts.size(), c.Offer ? 1u : 0u) << c.Id;
    EXPECT_EQ(StoreProducts.CoinProducts.size(), c.Offer ? 0u : 1u) << c.Id;
  }
}

TEST(StoreProductLists, ProductsStaySortedAndAnEqualIdGoesFirst) {
  AddStoreProduct("gold_b", "B", "2");
  AddStoreProduct("gold_a", "A", "1");
  // The second gold_b goes in front of the first, so the later title is at index 2 and the earlier
  // one at 3.
  AddStoreProduct("gold_b", "B again", "3");
  AddStoreProduct("Gold_c", "C", "4");
  EXPECT_EQ(Ids(StoreProducts.CoinProducts), (std::vector<std::string>{"Gold_c", "gold_a", "gold_b", "gold_b"}))
      << "bytewise: capitals first";
  EXPECT_EQ(StoreProducts.CoinProducts[2].Title, u"B again");
  EXPECT_EQ(StoreProducts.CoinProducts[3].Title, u"B");
}

TEST(StoreProductLists, TextsArriveAsUtf8) {
  AddStoreProduct("gold_a", "Gold \xE2\x80\x93 bag", "4,99 \xE2\x82\xAC");
  const StoreProduct& product = StoreProducts.CoinProducts.at(0);
  EXPECT_EQ(product.Title, u"Gold \u2013 bag");
  EXPECT_EQ(product.Price, u"4,99 \u20AC");
  EXPECT_FALSE(product.IsVideo);
}

TEST(StoreProductLists, WithNothingAttachedAndAnEmptyCatalogueBothListsStayEmpty) {
  // The refresh has to clear this entry even though no store is attached.
  AddStoreProduct("left_over", "", "1");
  ResetShopCatalogue();
  RefreshStoreProducts();
  EXPECT_TRUE(StoreProducts.CoinProducts.empty());
  EXPECT_TRUE(StoreProducts.OfferProducts.empty());
}

TEST(StoreProductLists, ARefreshAsksTheStoreAndListsTheCatalogueWithItsAmounts) {
  CallLog log;
  StoreHostInstance = std::make_unique<FakeStoreHost>(log);
  ShopCatalogueInstance.QueryProductIds = {"q1", "", "q3", ""};
  // A price comes from the slot, not from the rank among filled slots: the empty slot 1 is
  // skipped, and gold_offer in slot 2 still gets 200. gold_big in slot 3 gets 400 but sorts before
  // gold_small.
  ShopCatalogueInstance.ListedProductIds = {"gold_small", "", "gold_offer", "gold_big"};
  ResetShopCatalogue();
  AddStoreProduct("stale", "", "1");
  RefreshStoreProducts();
  EXPECT_EQ(log, (CallLog{"store request q1 q3"}));
  ASSERT_EQ(Ids(StoreProducts.CoinProducts), (std::vector<std::string>{"gold_big", "gold_small"}));
  EXPECT_EQ(StoreProducts.CoinProducts[0].Price, u"400");
  EXPECT_EQ(StoreProducts.CoinProducts[1].Price, u"50");
  EXPECT_EQ(StoreProducts.CoinProducts[1].Title, u"");
  ASSERT_EQ(Ids(StoreProducts.OfferProducts), (std::vector<std::string>{"gold_offer"}));
  EXPECT_EQ(StoreProducts.OfferProducts[0].Price, u"200");
}

}  // namespace
