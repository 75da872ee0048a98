// Pictures of the shop in a real window at each screen shape the layout is made for: the gold
// tab with four items, the second under a running offer, and the second tab; kept for a person
// to judge.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "social/SocialServices.h"
#include "tests/meta/window/SceneWindowTest.h"
#include "tests/social/shop/TestCatalogue.h"

namespace {

class ShopWindowTest : public SceneWindowTest {
 protected:
  void ShowShop(bool goldTab) {
    LeaveCurrentScene();
    Map.SwitchTo();
    ASSERT_TRUE(GameHandOvers->OpenShop(Map, goldTab));
    RunFrames(4);
    ASSERT_EQ(CurrentScene, &AddMoneySceneInstance);
  }
};

TEST_F(ShopWindowTest, TheGoldTabWithAnOfferAndTheSecondTabAtEveryScreenShape) {
  ListTestCatalogue();
  OffersInstance.List = {{3, 1800, 86400, 25, 0, 2}};
  OffersInstance.CurrentOffer = 0;
  OffersInstance.CurrentOfferStartTime = Start - 75;
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    ShowShop(true);
    Keep(std::string("shop-gold-") + shape.Name);
    int shown = 0;
    for (const ShopItem& item : AddMoneySceneInstance.Items) {
      if (!item.Button->Visible) continue;
      ++shown;
      int x = static_cast<int>(item.Button->CenterX);
      int y = static_cast<int>(item.Button->CenterY);
      EXPECT_GT(LitPixels(x - 4, y - 4, x + 4, y + 4), 40) << item.Product.Id;
    }
    EXPECT_EQ(shown, 4);
    ShowShop(false);
    Keep(std::string("shop-exchange-") + shape.Name);
  }
}

}  // namespace
