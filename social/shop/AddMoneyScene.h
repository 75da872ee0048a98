#pragma once

#include <string>
#include <vector>

#include "meta/menus/MenuScene.h"
#include "social/shop/ShopItem.h"

// The shop: a dialog over the scene it was opened from that sells gold through the outside store,
// in two tabs of at most four items each, the gold tab marking the item of a running offer with
// its bonus and countdown. One instance, AddMoneySceneInstance.
class AddMoneyScene : public MenuScene {
 public:
  static constexpr int ItemsPerTab = 4;

  AddMoneyScene();

  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // Gives every listed product of the coin list an item in its tab, at most ItemsPerTab a tab,
  // keeping the buttons of the items shown already.
  void RebuildItems();
  // The first item of that product, or null.
  ShopItem* FindItem(const std::string& productId);
  // Some listed product belongs on the gold tab.
  static bool HasGoldProduct();
  static bool IsGoldProduct(const StoreProduct& product);
  // The gold an offer item shows: the title's amount and the offer's percent of it on top; 0 when
  // the title is not a whole number.
  static int OfferAmount(const std::u16string& title, int bonusPercent);

  // Set by the opener before the switch.
  bool GoldTab = true;
  std::vector<ShopItem> Items;
  Button* CloseButton = nullptr;
  // Asks the store for the products again; shown while the gold tab has none.
  Button* RequestButton = nullptr;
  Button* GoldTabButton = nullptr;
  Button* SecondTabButton = nullptr;

 private:
  void AddButtons();
  void PlaceButtons();
  void ScaleBelowResourceBar();
  void ShowTabs();
  void Buy(const ShopItem& item, int position);
  // The 1-based place of the item among those of the open tab; 0 when it is not on it.
  int PositionOnOpenTab(const ShopItem& item) const;
  bool OnOpenTab(const ShopItem& item) const;
  std::vector<const ShopItem*> OpenTabItems() const;
  void DrawTabLabels();
  void DrawItems();
  void DrawItem(const ShopItem& item, int position, float referenceScale, float priceScale);
  void DrawOfferBonus(const ShopItem& item, const Point& offset, float referenceScale);
  void DrawRequestMessage();
  void DrawOfferText();
  float PriceScale(const std::vector<const ShopItem*>& items);
};
