/*
 * Drives the shop scene by clicking its buttons and checks which items it lists, where they stand,
 * what a click buys and what is drawn. A test fills the global product lists, opens the shop over
 * the map and alternates clicks with frames, because a change of tab or catalogue is looked at
 * only after a frame has run. Purchases are read from the fake store's log, refusals from the
 * recorded warning boxes, and pictures from the renderer's draw list. Store and network stay
 * unattached unless a test attaches them.
 */
#include "social/shop/AddMoneyScene.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "social/SocialServices.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/social/shop/TestCatalogue.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

class UsableNetwork : public NetworkLayer {
 public:
  bool IsAvailable() override { return true; }
};

class AddMoneySceneTest : public MenuSceneFixture {
 protected:
  // The asserts leave only this helper, not the test that called it. Settle comes before the scene
  // check so that the change from the map has finished.
  void OpenShopOver(bool goldTab) {
    ASSERT_TRUE(GameHandOvers->OpenShop(Map, goldTab));
    Settle();
    ASSERT_EQ(CurrentScene, &Shop);
  }

  // The global owns the fake, which writes into this object's Log by reference, so the store must
  // not be used once the test object is gone.
  void AttachStore() { StoreHostInstance = std::make_unique<FakeStoreHost>(Log); }

  std::vector<std::string> ItemIds() const {
    std::vector<std::string> ids;
    for (const ShopItem& item : Shop.Items) ids.push_back(item.Product.Id);
    return ids;
  }

  const ShopItem& Item(const std::string& id) {
    const ShopItem* item = Shop.FindItem(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
  }

  // Sets a single offer running without any attempts or losses: 1800 seconds long, with a pause of
  // 86400 seconds after it. pricePoint counts items from 1, so 2 puts the offer on the second gold
  // item.
  void StartOffer(int pricePoint, int bonusPercent) {
    OffersInstance.List = {{1, 1800, 86400, bonusPercent, 0, pricePoint}};
    OffersInstance.CurrentOffer = 0;
    OffersInstance.CurrentOfferStartTime = Start;
  }

  CallLog Log;
  RecordingWarningBox Boxes;
  RecordingAnalytics Analytics;
  // The same global object that the hand-over opens, which is why CurrentScene can be compared
  // with its address.
  AddMoneyScene& Shop = AddMoneySceneInstance;
};

TEST_F(AddMoneySceneTest, FiveGoldProductsGiveFourGoldItemsStackedOneItemLowerEach) {
  ListTestCatalogue();
  OpenShopOver(true);
  // The coin items come first although the catalogue adds them last, and gold_5_vault, the fifth
  // gold product, gets no item.
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"coins_1", "coins_2", "gold_1_small", "gold_2_bag", "gold_3_chest",
                                                 "gold_4_hoard"}));
  const GUIControl* buy = Shop.FindControl("button_buy");
  const GUIControl* row = Shop.FindControl("mount_item");
  ASSERT_TRUE(buy && row);
  float step = row->GetSize().y;
  const char* gold[] = {"gold_1_small", "gold_2_bag", "gold_3_chest", "gold_4_hoard"};
  // Item k stands k row heights from button_buy. gold_1_small is third in the list yet has k = 0,
  // so places are counted within a tab and not over the whole list.
  for (int k = 0; k < 4; ++k) {
    const Button& button = *Item(gold[k]).Button;
    EXPECT_FLOAT_EQ(button.CenterX, buy->GetCenter().x) << gold[k];
    EXPECT_FLOAT_EQ(button.CenterY, buy->GetCenter().y + static_cast<float>(k) * step) << gold[k];
    EXPECT_TRUE(button.Visible) << gold[k];
  }
  EXPECT_FLOAT_EQ(Item("coins_2").Button->CenterY, buy->GetCenter().y + step) << "the second tab counts its own";
  EXPECT_FALSE(Item("coins_1").Button->Visible) << "not on the open tab";
  EXPECT_FALSE(Shop.RequestButton->Visible);
}

TEST_F(AddMoneySceneTest, TheTabsShowTheirOwnItemsAndAnEmptyGoldTabOffersToAskAgain) {
  OpenShopOver(true);
  EXPECT_TRUE(Shop.Items.empty());
  EXPECT_TRUE(Shop.RequestButton->Visible);
  AttachStore();
  // Three of the four places are empty. The fake store would log an extra space for an empty id,
  // so the exact line below also shows that empty ids are left out of the request.
  ShopCatalogueInstance.QueryProductIds = {"gold_1_small", "", "", ""};
  Click(Shop.RequestButton);
  EXPECT_EQ(Log, (CallLog{"store request gold_1_small"}));
  // The fake store only logs the request, so the test fills the product lists itself. The next
  // frame lets the scene build its six items, two for coins and four for gold.
  ListTestCatalogue();
  RunFrames(1);
  EXPECT_EQ(Shop.Items.size(), 6u) << "the items follow the store's answer";
  EXPECT_FALSE(Shop.RequestButton->Visible);
  Click(Shop.SecondTabButton);
  RunFrames(1);
  EXPECT_FALSE(Shop.GoldTab);
  EXPECT_TRUE(Item("coins_1").Button->Visible);
  EXPECT_FALSE(Item("gold_1_small").Button->Visible);
  EXPECT_FALSE(Shop.RequestButton->Visible);
  Click(Shop.GoldTabButton);
  RunFrames(1);
  EXPECT_TRUE(Item("gold_1_small").Button->Visible);
}

// Both clicks fall in one frame and both warn, because neither led to a purchase that would block
// the other. AppliedOffer becomes 0, the index of the running offer, only for the item at its
// price point.
TEST_F(AddMoneySceneTest, WithNothingAttachedABuyOnlyWarnsAndNotesTheOffer) {
  ListTestCatalogue();
  StartOffer(2, 25);
  OpenShopOver(true);
  Click(Item("gold_1_small").Button);
  EXPECT_EQ(OffersInstance.AppliedOffer, Offers::NoOffer) << "the offer is on the second item";
  Click(Item("gold_2_bag").Button);
  EXPECT_EQ(OffersInstance.AppliedOffer, 0);
  EXPECT_EQ(Boxes.Boxes.size(), 2u);
  EXPECT_TRUE(Analytics.Events.empty());
}

TEST_F(AddMoneySceneTest, WithANetworkAndAStoreAGoldItemIsLoggedAndBought) {
  ListTestCatalogue();
  AttachStore();
  NetworkLayerInstance = std::make_unique<UsableNetwork>();
  OpenShopOver(true);
  Click(Item("gold_3_chest").Button);
  EXPECT_EQ(Log, (CallLog{"store purchase gold_3_chest"}));
  EXPECT_EQ(Analytics.Events, (std::vector<std::string>{"init", "text 6 'gold_3_chest' ''"}));
  EXPECT_TRUE(Boxes.Boxes.empty());
  // This frame separates the purchase from the click on coins_1. Without it that click could be
  // ignored for coming in the purchase's frame, and the last check would prove nothing about the
  // second tab.
  RunFrames(1);
  Click(Shop.SecondTabButton);
  RunFrames(1);
  ASSERT_FALSE(Shop.GoldTab);
  Click(Item("coins_1").Button);
  EXPECT_EQ(Log.size(), 1u) << "the second tab's items take no action";
}

// A purchase answers the click that made it: a second item clicked in the same frame, as a double
// click on a slow frame brings it, is not bought, while one clicked in a later frame is.
TEST_F(AddMoneySceneTest, AnItemClickedInTheFrameOfAPurchaseIsNotBought) {
  ListTestCatalogue();
  AttachStore();
  NetworkLayerInstance = std::make_unique<UsableNetwork>();
  OpenShopOver(true);
  Click(Item("gold_3_chest").Button);
  Click(Item("gold_1_small").Button);
  EXPECT_EQ(Log, (CallLog{"store purchase gold_3_chest"}));
  RunFrames(1);
  Click(Item("gold_1_small").Button);
  EXPECT_EQ(Log, (CallLog{"store purchase gold_3_chest", "store purchase gold_1_small"}));
}

TEST_F(AddMoneySceneTest, AVideoProductGetsTheVideoButtonAndBuysNothing) {
  AttachStore();
  NetworkLayerInstance = std::make_unique<UsableNetwork>();
  // The last field marks the product as a video. Network and store are both attached, so the empty
  // log at the end cannot come from the lack of either.
  StoreProducts.CoinProducts.push_back({"gold_video", u"20", u"", true});
  OpenShopOver(true);
  const Button& button = *Item("gold_video").Button;
  EXPECT_EQ(TextureName(button.NormalTexture), "button_video.png");
  EXPECT_EQ(TextureName(button.HighlightedTexture), "button_video_hl.png");
  Click(&button);
  EXPECT_TRUE(Log.empty());
}

TEST_F(AddMoneySceneTest, AnOfferRaisesTheItemsAmountByItsPercent) {
  struct Case {
    const char16_t* Title;
    int Percent;
    int Amount;
  };
  // The bonus is added and the fraction dropped: 99 with 25 percent is 123.75 and gives 123. A
  // title that is not wholly a number gives 0, so "12a" does not count as 12.
  const Case cases[] = {{u"100", 25, 125}, {u"250", 50, 375}, {u"99", 25, 123}, {u"1300", 100, 2600},
                        {u"Gold", 25, 0},   {u"", 25, 0},     {u"12a", 25, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AddMoneyScene::OfferAmount(c.Title, c.Percent), c.Amount) << WideToUtf8(c.Title);
  }
}

TEST_F(AddMoneySceneTest, TheOfferItemShowsItsMountStrikeAndTimer) {
  ListTestCatalogue();
  StartOffer(2, 25);
  OpenShopOver(true);
  Draw();
  // FirstDraw gives the number of draws when the picture was not drawn, so an index below end
  // means drawn and one equal to end means absent. end must be read again after each Draw.
  long end = static_cast<long>(Renderer->Draws.size());
  EXPECT_LT(FirstDraw("shop_item_offer.png"), end);
  EXPECT_LT(FirstDraw("offer_strike.png"), end);
  EXPECT_LT(FirstDraw("offer_timer_mount.png"), end);
  EXPECT_LT(FirstDraw("shop_badge.png"), end) << "never paid: the first purchase's badge";
  OffersInstance.CurrentOffer = Offers::NoOffer;
  Settings.LifetimeRevenue = 1;
  Draw();
  end = static_cast<long>(Renderer->Draws.size());
  EXPECT_EQ(FirstDraw("shop_item_offer.png"), end);
  EXPECT_EQ(FirstDraw("shop_badge.png"), end);
}

TEST_F(AddMoneySceneTest, TheGoldPanelShowsThePlayersGoldOverTheShop) {
  ListTestCatalogue();
  OpenShopOver(true);
  Draw();
  // Draws are listed in the order they are made, so a higher index lies on top. The check of panel
  // + 1 asks for at least one more draw after the mount.
  long panel = FirstDraw("res_mount.png");
  EXPECT_LT(panel, static_cast<long>(Renderer->Draws.size())) << "the resource bar's mount";
  EXPECT_GT(panel, FirstDraw("shop_item.png")) << "drawn over the items";
  EXPECT_LT(panel + 1, static_cast<long>(Renderer->Draws.size())) << "the gold on it";
}

TEST_F(AddMoneySceneTest, CloseGoesBackAndTheItemsAreDroppedWithTheButtons) {
  ListTestCatalogue();
  OpenShopOver(true);
  Click(Shop.CloseButton);
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
  // Items hold pointers to their buttons, so they have to go when the buttons do.
  EXPECT_TRUE(Shop.Items.empty());
  EXPECT_EQ(Shop.CloseButton, nullptr);
  EXPECT_TRUE(GUIRegistryInstance.Elements.empty());
}

}  // namespace

namespace {

TEST_F(AddMoneySceneTest, ProductsReplacedByAsManyOthersGetItemsOfTheirOwn) {
  AddStoreProduct("gold_a", "100", "1");
  AddStoreProduct("gold_b", "200", "2");
  OpenShopOver(true);
  ASSERT_EQ(ItemIds(), (std::vector<std::string>{"gold_a", "gold_b"}));
  // Two products give way to two others, so a comparison of counts alone would see no change and
  // keep the old items. Reload has to replace them, and a count of 6 elements shows that the old
  // buttons went too.
  StoreProducts = StoreProductLists();
  AddStoreProduct("gold_c", "300", "3");
  AddStoreProduct("gold_d", "400", "4");
  Shop.Reload();
  RunFrames(1);
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"gold_c", "gold_d"}));
  EXPECT_EQ(GUIRegistryInstance.Elements.size(), 6u) << "close, request, two tabs and the two items";
  // No store is attached here, so a click that reaches the buying code shows up as a warning box.
  Click(Item("gold_d").Button);
  EXPECT_EQ(Boxes.Boxes.size(), 1u) << "the new item buys";
}

}  // namespace
