/*
 * Runs the shop dialog: it turns the coin product list into items with a buy button each, draws
 * them row by row and starts purchases. RebuildItems creates the items from StoreProducts, and
 * Update calls it again when the list has outgrown them. Both tabs use the same rows, so ShowTabs
 * makes just the open tab's buttons visible, and drawing and touches go through the same filter.
 * An item's 1-based position on the open tab sets its row and decides whether the running offer
 * applies to it. The buttons are raw pointers into the GUI registry's elements, so Deactivate
 * drops them all together.
 */
#include "social/shop/AddMoneyScene.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/shared/ResourceBar.h"
#include "game/shared/SceneText.h"
#include "meta/shared/ScrollPosition.h"
#include "social/SocialServices.h"
#include "social/services/NetworkCheck.h"

namespace {

constexpr const char* CommonMount = "common_mount";
constexpr const char* ResourceBarMount = "res_mount";
constexpr const char* ResourceBarMark = "res_";
constexpr const char* BuyControl = "button_buy";
constexpr const char* BuyLitControl = "button_buy_hl";
constexpr const char* VideoControl = "button_video";
constexpr const char* VideoLitControl = "button_video_hl";
constexpr const char* ItemMount = "mount_item";
constexpr const char* OfferItemMount = "mount_item_offer";
constexpr int TextFont = 0;
// The widest amount an item's title shows sets the texts' reference scale.
constexpr const char16_t* WidestAmount = u"999999";
// Start value for the search of the smallest price scale; a fit below it replaces it.
constexpr float PriceScaleLimit = 9999.0f;
constexpr float TitleShare = 0.75f;
constexpr float BonusAmountShare = 1.25f;
// The art's light text colour, for the message that stands on the dark panel.
constexpr Color LightText{0.96f, 0.93f, 0.86f, 1.0f};
constexpr int PercentBase = 100;
constexpr float DesignSide = 1536;
constexpr std::array<const char*, 2> GoldMarks = {"Gold", "gold"};

Point SizeOf(const Rect& rect) { return {rect.Width(), rect.Height()}; }

// The title as a whole decimal number; 0 when it is not one.
std::int64_t TitleAmount(const std::u16string& title) {
  // At most nine digits are read, since every nine-digit number fits an int; a longer title gives
  // 0, as does one with a sign, space or separator such as "1 000".
  if (title.empty() || title.size() > std::numeric_limits<int>::digits10) return 0;
  std::int64_t amount = 0;
  for (char16_t unit : title) {
    if (unit < u'0' || unit > u'9') return 0;
    amount = amount * 10 + (unit - u'0');
  }
  return amount;
}

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int AddMoneyScene::OfferAmount(const std::u16string& title, int bonusPercent) {
  std::int64_t amount = TitleAmount(title);
  // Worked in 64 bits and held to the int range at the end. The division drops the fraction: "250"
  // with 25 percent gives 250 + 6250 / 100 = 250 + 62 = 312.
  return ClampToInt(amount + amount * bonusPercent / PercentBase);
}

AddMoneyScene::AddMoneyScene() : MenuScene("AddMoneyScene") { LayoutNames = {"common", "shop", "resources"}; }

// The test is case-sensitive: an id with "Gold" or "gold" anywhere in it counts, while "GOLD" puts
// the product on the second tab.
bool AddMoneyScene::IsGoldProduct(const StoreProduct& product) {
  return std::any_of(GoldMarks.begin(), GoldMarks.end(),
                     [&product](const char* mark) { return product.Id.find(mark) != std::string::npos; });
}

bool AddMoneyScene::HasGoldProduct() {
  const std::vector<StoreProduct>& products = StoreProducts.CoinProducts;
  return std::any_of(products.begin(), products.end(), IsGoldProduct);
}

void AddMoneyScene::Resume() { ResumeDialog(); }

bool AddMoneyScene::OnBack() { return BackToUnderlying(); }

void AddMoneyScene::Deactivate() {
  GUIRegistryInstance.RemoveUnfrozen();
  // The pointers go together with the registry's elements, so that none is used after the removal.
  // A null CloseButton also tells the next CreateControls to add new buttons instead of moving old
  // ones.
  CloseButton = RequestButton = GoldTabButton = SecondTabButton = nullptr;
  Items.clear();
  ControlsCreated = false;
}

void AddMoneyScene::LoadLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  CenterResourceBar(false);
  // Scaling comes before centring because it moves the mount, whose centre is read below.
  ScaleBelowResourceBar();
  bool tallScreen = Graphics.ScreenHeight > Graphics.ScreenWidth;
  if (const GUIControl* mount = Control(CommonMount)) CenterOnMount(mount->GetCenter(), !tallScreen);
}

// Shrinks the dialog when its mount is taller than the space under the resource bar. With a screen
// height of 1000, a bar ending at 100 and a mount 1200 high, the ratio is 900 / 1200 = 0.75, and a
// control spanning 400 to 800 then spans 300 to 600. Controls with "res_" in their name keep their
// size, so the bar the space was measured from stays put.
void AddMoneyScene::ScaleBelowResourceBar() {
  const GUIControl* bar = Control(ResourceBarMount);
  const GUIControl* mount = Control(CommonMount);
  if (!bar || !mount) return;
  float space = Graphics.ScreenHeight - bar->Rect.bottom;
  float mountHeight = mount->GetSize().y;
  if (space >= mountHeight) return;
  float ratio = space / mountHeight;
  // With no space at all the ratio would collapse every control to a point, so the shorter screen
  // side against the design side is used instead: 768 gives 0.5.
  if (ratio == 0) ratio = std::min(Graphics.ScreenWidth, Graphics.ScreenHeight) / DesignSide;
  for (GUIControl& control : Controls) {
    if (control.Name.find(ResourceBarMark) != std::string::npos) continue;
    control.Rect = {control.Rect.left * ratio, control.Rect.top * ratio, control.Rect.right * ratio,
                    control.Rect.bottom * ratio};
  }
}

void AddMoneyScene::CreateControls() {
  if (IsCoveredByCurrent()) return;
  if (CloseButton) {
    PlaceButtons();
  } else {
    AddButtons();
  }
  RebuildItems();
}

void AddMoneyScene::AddButtons() {
  CloseButton = AddButton("common_button_close", "common_button_close_hl");
  RequestButton = AddButton("button_request", "button_request_hl");
  Rect tab;
  // The tab buttons have no textures: they are touch areas only, and Draw shows the picture of the
  // open tab.
  if (ControlRect("tab1_hl", tab)) GoldTabButton = Button::Create(tab.Center(), SizeOf(tab), nullptr, nullptr);
  if (ControlRect("tab2_hl", tab)) SecondTabButton = Button::Create(tab.Center(), SizeOf(tab), nullptr, nullptr);
}

void AddMoneyScene::PlaceButtons() {
  MoveButton(CloseButton, "common_button_close");
  MoveButton(RequestButton, "button_request");
  MoveButton(GoldTabButton, "tab1_hl");
  MoveButton(SecondTabButton, "tab2_hl");
}

// The pointer leads into Items and holds only until the next RebuildItems or Deactivate.
ShopItem* AddMoneyScene::FindItem(const std::string& productId) {
  auto found = std::find_if(Items.begin(), Items.end(),
                            [&productId](const ShopItem& item) { return item.Product.Id == productId; });
  return found == Items.end() ? nullptr : &*found;
}

void AddMoneyScene::RebuildItems() {
  const GUIControl* buy = Control(BuyControl);
  const GUIControl* itemMount = Control(ItemMount);
  // Leaves before Items is touched, so a layout without these controls keeps the items as they
  // were.
  if (!buy || !itemMount) return;
  // The old items are set aside so their buttons can be handed on to the new ones.
  std::vector<ShopItem> shown = std::move(Items);
  Items.clear();
  std::array<int, 2> perTab{};
  for (const StoreProduct& product : StoreProducts.CoinProducts) {
    int& count = perTab[IsGoldProduct(product) ? 0 : 1];
    // A full tab skips the product but not the rest of the list, as later products may belong on
    // the other tab.
    if (count == ItemsPerTab) continue;
    // Each tab counts its own rows from the buy button down: with that button centred at y 300 and
    // a mount 120 high, a tab's third item stands at 300 + 2 * 120 = 540.
    Point place{buy->GetCenter().x, buy->GetCenter().y + static_cast<float>(count++) * itemMount->GetSize().y};
    // An item shown already keeps its button; each button serves one item.
    auto kept = std::find_if(shown.begin(), shown.end(), [&product](const ShopItem& item) {
      return item.Button && item.Product.Id == product.Id;
    });
    ShopItem& item = Items.emplace_back(ShopItem{product, nullptr});
    if (kept != shown.end()) {
      // Taking the button leaves null behind, so a second product with the same id cannot claim it
      // and the removal loop below passes it over.
      item.Button = std::exchange(kept->Button, nullptr);
      // The layout may have been scaled or moved since the button was made, so it takes the
      // current place and size.
      item.Button->CenterX = place.x;
      item.Button->CenterY = place.y;
      item.Button->Width = buy->GetSize().x;
      item.Button->Height = buy->GetSize().y;
      continue;
    }
    const GUIControl* look = product.IsVideo ? Control(VideoControl) : buy;
    const GUIControl* lit = Control(product.IsVideo ? VideoLitControl : BuyLitControl);
    // A layout without the video picture shows a video product with the plain buy button.
    if (!look) look = buy;
    item.Button = Button::Create(place, look->GetSize(), look->Texture, lit ? lit->Texture : nullptr);
  }
  // Buttons still here belong to products that left the list or no longer fit on their tab.
  for (const ShopItem& gone : shown) {
    if (gone.Button) GUIRegistryInstance.QueueRemoval(gone.Button);
  }
}

void AddMoneyScene::Update() {
  BaseScene::Update();
  if (Items.size() < StoreProducts.CoinProducts.size()) RebuildItems();
  // Runs after a possible rebuild so that new buttons get their visibility in the same frame.
  ShowTabs();
}

void AddMoneyScene::ShowTabs() {
  for (const ShopItem& item : Items) {
    if (item.Button) item.Button->Visible = OnOpenTab(item);
  }
  // The same condition under which Draw shows the request message instead of items.
  if (RequestButton) RequestButton->Visible = GoldTab && !HasGoldProduct();
}

bool AddMoneyScene::OnOpenTab(const ShopItem& item) const { return IsGoldProduct(item.Product) == GoldTab; }

// Keeps the order of Items, which is also the row order, so an index here plus one is the item's
// position. The pointers hold until Items changes.
std::vector<const ShopItem*> AddMoneyScene::OpenTabItems() const {
  std::vector<const ShopItem*> open;
  for (const ShopItem& item : Items) {
    if (OnOpenTab(item)) open.push_back(&item);
  }
  return open;
}

int AddMoneyScene::PositionOnOpenTab(const ShopItem& item) const {
  std::vector<const ShopItem*> open = OpenTabItems();
  // Compares addresses, so the item must be the element of Items itself; a copy would give 0.
  auto found = std::find(open.begin(), open.end(), &item);
  return found == open.end() ? 0 : static_cast<int>(found - open.begin()) + 1;
}

void AddMoneyScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // This also keeps buttons that were never created, and so are null, from matching below.
  if (!clicked) return;
  if (clicked == CloseButton) {
    OnBack();
  } else if (clicked == RequestButton) {
    RefreshStoreProducts();
  } else if (clicked == GoldTabButton) {
    GoldTab = true;
  } else if (clicked == SecondTabButton) {
    GoldTab = false;
  } else {
    auto item = std::find_if(Items.begin(), Items.end(), [clicked](const ShopItem& i) { return i.Button == clicked; });
    // Position 0 also stands for no item found; the test below checks it first, so the end
    // iterator is never dereferenced.
    int position = item == Items.end() ? 0 : PositionOnOpenTab(*item);
    // The second tab's items take no action.
    if (position > 0 && GoldTab && !item->Product.IsVideo) Buy(*item, position);
  }
}

void AddMoneyScene::Buy(const ShopItem& item, int position) {
  // Set before the purchase is requested, so the offer is already recorded when the result comes
  // back.
  if (OffersInstance.MatchesPricePoint(position)) OffersInstance.AppliedOffer = OffersInstance.CurrentOffer;
  // Without a network the choice is neither logged nor sent to the store.
  if (!IsNetworkAvailable()) return;
  LogProductChosen(item.Product);
  if (!StoreHostInstance) return;
  StoreHostInstance->Purchase(item.Product);
  AnswerWithoutSwitch();
}

void AddMoneyScene::Draw() {
  DrawMapBackground();
  DrawControl(CommonMount);
  DrawControl("mount");
  DrawControl(GoldTab ? "tab1_hl" : "tab2_hl");
  FontManagerPtr->SelectFont(TextFont);
  DrawTabLabels();
  // The second tab draws its items even when it has none; only an empty gold tab shows the
  // message.
  if (!GoldTab || HasGoldProduct()) {
    DrawItems();
  } else {
    DrawRequestMessage();
  }
  bool portrait = Graphics.ScreenWidth < Graphics.ScreenHeight;
  if (portrait && (Settings.LifetimeRevenue < 1 || OffersInstance.IsRunning())) DrawOfferText();
  DrawResourcesPanel(*this);
}

void AddMoneyScene::DrawTabLabels() {
  Rect first;
  Rect second;
  // The labels are drawn as a pair, so one missing rectangle leaves out both.
  if (!ControlRect("rect_tab1", first) || !ControlRect("rect_tab2", second)) return;
  ::DrawTabLabels({{LocalizationInstance.GetText("buy"), first}, {LocalizationInstance.GetText("exchange"), second}});
}

void AddMoneyScene::DrawRequestMessage() {
  Rect message;
  if (!ControlRect("rect_request_message", message)) return;
  std::u16string text = LocalizationInstance.GetText("shoprequest");
  FontManagerPtr->SetColor(LightText);
  DrawTextCentred(text, message.Center(), FitScale(text, SizeOf(message)));
  FontManagerPtr->SelectFont(TextFont);
}

// Gives all prices of the tab one size, the smallest that any of them needs: fits of 0.8, 1.1 and
// 0.9 give 0.8. Without the price rectangle the scale is 1.
float AddMoneyScene::PriceScale(const std::vector<const ShopItem*>& items) {
  Rect price;
  if (!ControlRect(GoldTab ? "rect_price_gold" : "rect_price_coins", price)) return 1;
  float scale = PriceScaleLimit;
  for (const ShopItem* item : items) scale = std::min(scale, FitScale(item->Product.Price, SizeOf(price)));
  return scale;
}

void AddMoneyScene::DrawItems() {
  Rect itemRect;
  if (!ControlRect("rect_item", itemRect)) return;
  std::vector<const ShopItem*> items = OpenTabItems();
  float referenceScale = FitScale(WidestAmount, SizeOf(itemRect));
  float priceScale = PriceScale(items);
  for (std::size_t k = 0; k < items.size(); ++k) {
    DrawItem(*items[k], static_cast<int>(k) + 1, referenceScale, priceScale);
  }
}

void AddMoneyScene::DrawItem(const ShopItem& item, int position, float referenceScale, float priceScale) {
  Rect mount;
  if (!ControlRect(ItemMount, mount)) return;
  // Rows step by the item mount's height, as the buttons do in RebuildItems: position 1 is not
  // shifted, position 3 with a height of 120 moves by 240.
  Point offset{0, static_cast<float>(position - 1) * mount.Height()};
  // Price points count gold items, so the second tab never shows an offer.
  bool offer = GoldTab && OffersInstance.MatchesPricePoint(position);
  DrawControl(offer ? OfferItemMount : ItemMount, offset);
  const char* icon = GoldTab ? "gold" : "coin";
  Rect iconPlace;
  const GUIControl* iconControl = Control(icon);
  if (offer && iconControl && ControlRect("rect_gold_offer", iconPlace)) {
    // The target already includes the row's offset, so the shift is simply centre to centre: an
    // icon at x 420 with a target at x 500 moves by 80.
    Point target = MovedBy(iconPlace, offset).Center();
    Point from = iconControl->GetCenter();
    iconControl->DrawAt({target.x - from.x, target.y - from.y});
  } else {
    DrawControl(icon, offset);
  }
  Rect goldPlace;
  if (!GoldTab && ControlRect("rect_gold2", goldPlace)) {
    Graphics.BindTexture(ControlTexture("gold"));
    Graphics.DrawQuadCentered(MovedBy(goldPlace, offset).Center(), SizeOf(goldPlace), WholeImage, Color::White);
  }
  FontManagerPtr->SelectFont(TextFont);
  Rect title;
  // An offer item's title moves to its own rectangle, leaving "rect_item_offer2" for the raised
  // amount.
  if (ControlRect(offer ? "rect_item_offer1" : "rect_item", title)) {
    DrawTextFromLeft(item.Product.Title, MovedBy(title, offset), TitleShare * referenceScale);
  }
  Rect price;
  if (ControlRect(GoldTab ? "rect_price_gold" : "rect_price_coins", price)) {
    if (GoldTab) {
      DrawTextCentred(item.Product.Price, MovedBy(price, offset).Center(), priceScale);
    } else {
      DrawTextFromLeft(item.Product.Price, MovedBy(price, offset), priceScale);
    }
  }
  if (GoldTab && Settings.LifetimeRevenue < 1) DrawControl("badge", offset);
  // Comes after the title, so the strike lies on top of it where the two overlap.
  if (offer) DrawOfferBonus(item, offset, referenceScale);
}

void AddMoneyScene::DrawOfferBonus(const ShopItem& item, const Point& offset, float referenceScale) {
  const Offer* running = OffersInstance.RunningOffer();
  if (!running) return;
  DrawControl("offer_strike", offset);
  FontManagerPtr->SelectFont(TextFont);
  Rect bonus;
  if (ControlRect("rect_item_offer2", bonus)) {
    std::u16string amount = WidenString(std::to_string(OfferAmount(item.Product.Title, running->BonusGoldPctg)));
    DrawTextFromLeft(amount, MovedBy(bonus, offset), BonusAmountShare * referenceScale);
  }
  DrawControl("offer_timer_mount", offset);
  Rect timer;
  if (!ControlRect("rect_offer_timer", timer)) return;
  FontManagerPtr->SelectFont(TextFont);
  // The seconds are 64-bit and are held to the int range instead of wrapping when narrowed.
  std::u16string timeLeft = FormatTime(ClampToInt(OffersInstance.TimeLeft()));
  DrawTextCentred(timeLeft, MovedBy(timer, offset).Center(), FitScale(timeLeft, SizeOf(timer)));
}

void AddMoneyScene::DrawOfferText() {
  Rect mount;
  Rect text;
  if (!ControlRect("offer_text_mount", mount) || !ControlRect("rect_offer_text", text)) return;
  // Centred across the screen, standing on its bottom edge.
  Point offset{Graphics.ScreenWidth / 2 - mount.Center().x, Graphics.ScreenHeight - std::max(mount.top, mount.bottom)};
  // On a 1080 by 1920 screen, a mount centred at x 500 with its lower edge at 1800 shifts by 40
  // and 120; the text takes the same shift to stay on it.
  DrawControl("offer_text_mount", offset);
  // The first-purchase text wins when an offer runs as well, with the configured bonus put in
  // place of the number in the localized line.
  std::u16string line = Settings.LifetimeRevenue < 1
                            ? ReplaceFirstNumber(LocalizationInstance.GetText("offer_firsttime"),
                                                 GameplaySettings.FirstTimePayerBonusGold)
                            : LocalizationInstance.GetText("offer_bonus");
  FontManagerPtr->SelectFont(TextFont);
  DrawTextCentred(line, MovedBy(text, offset).Center(), FitScale(line, SizeOf(text)));
}
