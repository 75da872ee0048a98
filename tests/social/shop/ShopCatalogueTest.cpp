/*
 * Checks the shop's lists of product ids and the analytics event for a chosen product. Both use
 * the global ShopCatalogueInstance, so the first two tests reset it before they begin.
 */
#include "social/shop/ShopCatalogue.h"

#include <gtest/gtest.h>

#include "social/SocialServices.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

TEST(ShopCatalogue, TheGameCarriesNoProductIds) {
  ResetShopCatalogue();
  // Old entries in both lists show that they are emptied and not added to.
  std::vector<std::string> ids{"stale"};
  std::vector<int> amounts{1};
  ListStoreProductAmounts(ids, amounts);
  EXPECT_TRUE(ids.empty());
  EXPECT_TRUE(amounts.empty());
  EXPECT_TRUE(ListStoreProductIds().empty());
}

TEST(ShopCatalogue, ListedIdsKeepTheAmountOfTheirPlace) {
  ResetShopCatalogue();
  // Empty places are skipped without moving the rest: the second and fourth ids keep amounts 100
  // and 400.
  ShopCatalogueInstance.ListedProductIds = {"", "gold_2", "", "gold_4"};
  std::vector<std::string> ids;
  std::vector<int> amounts;
  ListStoreProductAmounts(ids, amounts);
  EXPECT_EQ(ids, (std::vector<std::string>{"gold_2", "gold_4"}));
  EXPECT_EQ(amounts, (std::vector<int>{100, 400}));
}

}  // namespace

namespace {

TEST(ShopCatalogue, AChosenProductIsLoggedWithItsTextAndTheResetEmptiesTheTexts) {
  RecordingAnalytics analytics;
  ShopCatalogueInstance.ShopProductMap["gold_2"] = "bag of gold";
  LogProductChosen(StoreProduct{"gold_2", u"100", u"1.99", false});
  // A product without a text is still logged, with an empty one.
  LogProductChosen(StoreProduct{"gold_9", u"", u"", false});
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "text 6 'gold_2' 'bag of gold'", "text 6 'gold_9' ''"}));
  ResetShopCatalogue();
  EXPECT_TRUE(ShopCatalogueInstance.ShopProductMap.empty());
}

}  // namespace
