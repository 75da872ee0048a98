/*
 * Shows the boosters offered for the current level, lets the player switch slots on within what
 * they hold, and charges for them in Close, once the level or its comic is the pending scene.
 * Offers aren't stored: drawing, cost, toggling and payment each ask SlotOffer again. A slot
 * button's highlight is the selection itself, and SavedSlotStates carries it over new layouts and
 * dialogs. Open loads the level before it builds the controls, since the offers, the friend slot
 * and the target score read CurrentLevel.
 */
#include "meta/road/SelectBoosterScene.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/gui/StateButton.h"
#include "engine/text/StringUtilities.h"
#include "engine/text/TextBox.h"
#include "game/GameServices.h"
#include "game/level/LevelMode.h"
#include "game/level/LevelNames.h"
#include "game/shared/MissingControlLog.h"
#include "game/shared/SceneText.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/AnalyticsValues.h"
#include "game/state/BoosterRefillTimers.h"
#include "game/state/BoosterTextKeys.h"
#include "game/state/Resources.h"
#include "game/state/SettingsFile.h"
#include "game/state/SoundCues.h"
#include "meta/road/ReturnReminders.h"
#include "meta/shared/ScrollPosition.h"
#include "meta/shared/TextureQuads.h"

namespace {

// Texts chosen by a number: the selection's line by how many slots offer a booster, the balloon's
// by the tutorial's step.
constexpr const char* DefaultTextPrefix = "selectbooster_default";
constexpr const char* TutorialTextPrefix = "booster_Tutorial";
constexpr const char* LayoutNamesAfterBase[] = {"common", "selectbooster", "resources", "levelgoal"};
constexpr int TextFont = 0;
constexpr int BeginComic = 0;
constexpr int PaidSlots = 2;
constexpr int FirstBooster = 1;
constexpr int FriendBooster = 15;
constexpr int FriendBoosterUsedEvent = 51;
constexpr int GoldPurchaseEvent = 26;
constexpr int GoldPurchaseEventToo = 23;
constexpr int OtherCurrencyPurchaseEvent = 24;
constexpr int FreeBoosterEvent = 25;
// Booster ids are logged above the other values the purchase events carry.
constexpr int BoosterIdBase = 100;
constexpr float HeaderHeightShare = 0.7f;
constexpr float QuantityScale = 2.0f;
constexpr int DescriptionLines = 2;
constexpr int TutorialLines = 4;
// The cost line: the icon's centre and the text's start, in icon widths from the line's left.
constexpr float CostIconAt = 0.45f;
constexpr float CostTextAt = 0.55f;
// The balloon hangs this many of its heights above the first slot, and slides from and to this
// many of its widths off the screen.
constexpr float BalloonLift = 0.55f;
constexpr float BalloonSlideOut = 0.6f;
// Part of TutorialShowMs each slide takes: the first tenth brings the balloon in, the last tenth
// takes it out.
constexpr float SlideShare = 0.1f;

// Id 0 marks an empty slot and fails here, as does any id from BoosterCount on.
bool IsPaidBooster(int id) { return id >= FirstBooster && id < BoosterCount; }

// The edges count as inside: a box 100 wide centred at 200 takes x from 150 to 250.
bool Inside(const Point& centre, const Point& size, float x, float y) {
  return x >= centre.x - size.x / 2 && x <= centre.x + size.x / 2 && y >= centre.y - size.y / 2 &&
         y <= centre.y + size.y / 2;
}

// Layout names count slots from 1, so slot 0 with "rect_booster" gives "rect_booster1".
std::string SlotControl(const char* prefix, int slot) { return prefix + std::to_string(slot + 1); }

// Values of a booster purchase: what a price weighs by its currency, 0 for a free one.
int PurchaseValue(int currency, int price) {
  if (price <= 0) return 0;
  return currency == GoldResource ? GoldPoints(price) : CoinPoints(price);
}

// The price is tested first, so a free booster goes out as event 25 whatever its currency. A gold
// purchase is sent twice, as 26 and as 23. Booster 3 on level 40 carries 40, 103 and the value of
// its price.
void LogBoosterPurchase(int currency, int levelNumber, int boosterId, int price) {
  std::vector<int> values = {levelNumber, boosterId + BoosterIdBase, PurchaseValue(currency, price)};
  if (price <= 0) {
    SendAnalyticsValues(FreeBoosterEvent, values);
  } else if (currency == GoldResource) {
    SendAnalyticsValues(GoldPurchaseEvent, values);
    SendAnalyticsValues(GoldPurchaseEventToo, values);
  } else {
    SendAnalyticsValues(OtherCurrencyPurchaseEvent, values);
  }
}

Point Difference(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

SelectBoosterScene::SelectBoosterScene() {
  for (const char* name : LayoutNamesAfterBase) LayoutNames.push_back(name);
}

int SelectBoosterScene::LevelNumber() const { return CurrentLevelId.Id; }

// Depends on the level number, the tries so far and the slot, so an offer can change when the
// tries do. A level found in no pack counts as 0 tries. CurrentLevel must already be loaded for
// the check below.
BoosterOffer SelectBoosterScene::SlotOffer(int slot) const {
  const LevelPack* pack = LevelPacks.FindLevelPack(LevelNumber());
  int tries = pack ? pack->GetTries(CurrentLevelId) : 0;
  BoosterOffer offer = GameplaySettings.GetBoosterOffer(LevelNumber(), tries, slot);
  // A booster that changes nothing in this level (a start or earned bonus on a clear-the-chips
  // goal) would take the player's gold for nothing: its slot stays empty.
  if (IsPaidBooster(offer.Id) && !CurrentLevel.BoosterTakesEffect(offer.Id)) return {};
  return offer;
}

bool SelectBoosterScene::IsBoosterSlotEmpty(int slot) const {
  return slot > FriendSlot || SlotOffer(slot).Id == 0;
}

// The mode comes from CurrentLevel, so the level must be loaded. The slot opens on
// BoosterFromFriendsTutorialLevel itself, not one level later.
bool SelectBoosterScene::IsFriendBoosterSlotOpen() const {
  bool modeTakesIt = CurrentLevel.Mode == ScoreGoal || CurrentLevel.Mode == TileLayersGoal ||
                     CurrentLevel.Mode == CollectGoal;
  return modeTakesIt && LevelNumber() >= GameplaySettings.BoosterFromFriendsTutorialLevel;
}

bool SelectBoosterScene::IsAnyBoosterOffered() const {
  for (int slot = 0; slot < PaidSlots; ++slot) {
    if (IsPaidBooster(SlotOffer(slot).Id)) return true;
  }
  return false;
}

// Keeps slot order, with the friend booster last.
std::vector<int> SelectBoosterScene::GetOfferedBoosters() const {
  std::vector<int> boosters;
  for (int slot = 0; slot < PaidSlots; ++slot) {
    int id = SlotOffer(slot).Id;
    if (IsPaidBooster(id)) boosters.push_back(id);
  }
  if (IsFriendBoosterSlotOpen()) boosters.push_back(FriendBooster);
  return boosters;
}

// A slot without a button counts as off, so cost and selection can be asked for before the buttons
// exist.
bool SelectBoosterScene::IsSlotOn(int slot) const { return SlotButtons[slot] && SlotButtons[slot]->Highlighted; }

// Sums by resource kind: two gold boosters at 5 and 7 need 12 gold together. The friend slot is
// left out, as PayFriendSlot takes its booster from a resource of its own. The kind is checked
// before it is used as an index.
ResourceAmounts SelectBoosterScene::GetSelectionCost() const {
  ResourceAmounts cost{};
  for (int slot = 0; slot < PaidSlots; ++slot) {
    if (!IsSlotOn(slot)) continue;
    BoosterOffer offer = SlotOffer(slot);
    if (IsPaidBooster(offer.Id) && IsResourceKind(offer.Currency)) cost[offer.Currency] += offer.Price;
  }
  return cost;
}

bool SelectBoosterScene::CanAffordSelection() const {
  ResourceAmounts cost = GetSelectionCost();
  for (int kind = 0; kind < ResourceKindCount; ++kind) {
    if (GetResource(kind) < cost[kind]) return false;
  }
  return true;
}

// The slot given wins while it is on; otherwise the lowest slot that is on is described, or
// NoSlot. With slots 0 and 1 on, switching 1 off moves the description to 0.
void SelectBoosterScene::UpdateDescribedSlot(int slot) {
  if (slot >= 0 && slot < SlotCount && IsSlotOn(slot)) {
    DescribedSlot = slot;
    return;
  }
  DescribedSlot = NoSlot;
  for (int candidate = 0; candidate < SlotCount; ++candidate) {
    if (IsSlotOn(candidate)) {
      DescribedSlot = candidate;
      return;
    }
  }
}

// A slot without a button keeps its saved state. Deactivate saves and then drops the buttons, and
// the Reload on return saves again: without the test that second save would have no highlight to
// read.
void SelectBoosterScene::SaveSlotStates() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SlotButtons[slot]) SavedSlotStates[slot] = SlotButtons[slot]->Highlighted;
  }
}

void SelectBoosterScene::Open() {
  TopUpFriendBooster();
  // Must come before Resume, which builds the slots from the offers of the loaded level.
  CurrentLevel.LoadLevel(LevelFileName(CurrentLevelId));
  UnloadLevelTextures();
  LoadLevelTextures(LevelNumber());
  SavedSlotStates = {};
  DescribedSlot = NoSlot;
  LevelScoreTable.MergeOfflineScores();
  // Only a level with a tutorial index above 0 gets the balloon. The time is set here and not in
  // Resume, so coming back from a dialog doesn't start it again.
  TutorialTimeLeft = GameplaySettings.BoosterTutorialIndex(LevelFileName(CurrentLevelId)) > 0 ? TutorialShowMs : 0;
  Resume();
  PlayMusicCue(MusicMenuCue);
}

void SelectBoosterScene::Resume() {
  Reload();
  BaseScene::Resume();
  PushReturnReminders();
  // An earlier press of the play button stops counting here, so Close charges only after a new
  // one.
  StartPressed = false;
  PlayTarget = nullptr;
  // After a Deactivate that cleared this flag, the Reload above has made new slot buttons; from
  // now on a Reload only moves them.
  ControlsCreated = true;
}

// The highlights are saved first because CreateControls writes the saved states back to each slot
// button, moved or new. The scene beneath, when there is one, is reloaded last.
void SelectBoosterScene::Reload() {
  SaveSlotStates();
  LoadLayout(false);
  CreateControls();
  if (UnderlyingScene) UnderlyingScene->Reload();
}

void SelectBoosterScene::LoadLayout(bool skipTextures) { LoadLayoutOnMount(skipTextures); }

void SelectBoosterScene::CreateControls() {
  FriendsOnLevelScene::CreateControls();
  // Also beneath a dialog, where the buttons it kept are drawn frozen: they follow a new screen size.
  CreateOrPlaceButtons();
  CreateOrPlaceSlots();
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SlotButtons[slot]) SlotButtons[slot]->Highlighted = SavedSlotStates[slot];
  }
}

void SelectBoosterScene::CreateOrPlaceButtons() {
  CreateOrPlaceButton(PlayButton, "button_play", true);
  CreateOrPlaceButton(CloseButton, "common_button_close", true);
  // The info button only moves; it keeps the size it was made with.
  CreateOrPlaceButton(InfoButton, "booster_info_button", false);
}

// Used to pick the slot's picture. The friend slot shows its booster only beside at least one paid
// offer; otherwise it gets 0, the empty picture, even on a level where it is open.
int SelectBoosterScene::SlotBoosterId(int slot) const {
  if (slot != FriendSlot) return SlotOffer(slot).Id;
  return IsFriendBoosterSlotOpen() && IsAnyBoosterOffered() ? FriendBooster : 0;
}

void SelectBoosterScene::CreateOrPlaceSlots() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    Rect place = ControlRect(SlotControl("rect_booster", slot));
    Point size{place.Width(), place.Height()};
    // A kept button is moved and resized but not given a new picture, so a changed offer shows
    // only once the buttons are made anew.
    if (ControlsCreated && SlotButtons[slot]) {
      PlaceButton(*SlotButtons[slot], place, true);
      continue;
    }
    // An id outside the booster table shows the empty slot's picture.
    int id = SlotBoosterId(slot);
    std::size_t picture = IsPaidBooster(id) ? static_cast<std::size_t>(id) : 0;
    StateButton* button = StateButton::Create(place.Center(), size);
    // Each table is checked by its own size, so a picture beyond the end of one leaves only that
    // texture unassigned.
    if (picture < GameTextures.BoosterTextures.size()) button->NormalTexture = GameTextures.BoosterTextures[picture];
    if (picture < GameTextures.BoosterHighlightTextures.size()) {
      button->HighlightedTexture = GameTextures.BoosterHighlightTextures[picture];
    }
    SlotButtons[slot] = button;
  }
}

void SelectBoosterScene::Deactivate() {
  // The friend buttons go in both cases, and the highlights are saved while the slot buttons still
  // exist.
  DeleteFriendButtons();
  SaveSlotStates();
  // Under a dialog the selection stays on screen whole, dimmed beneath it, and comes back as it was.
  if (FreezeUnderDialog()) return;
  GUIRegistryInstance.ClearRemovalQueue();
  GUIRegistryInstance.DeleteAll();
  // The registry has just deleted its elements, so the pointers to them are cleared. The cleared
  // flag makes the next CreateControls build the slots again.
  PlayButton = CloseButton = InfoButton = nullptr;
  SlotButtons = {};
  FacebookButton = VKontakteButton = nullptr;
  AddGoldButton = AddCoinsButton = AddEnergyButton = nullptr;
  ControlsCreated = false;
}

void SelectBoosterScene::Update() {
  // Left to run below zero; the balloon's code tests for more than 0.
  TutorialTimeLeft -= FrameDeltaMs;
  if (InfoButton) InfoButton->Visible = IsAnyBoosterOffered();
  BaseScene::Update();
  RefreshFriends();
  UpdateEnergyButton(*this);
  HideSocialButtons();
}

bool SelectBoosterScene::OnBack() { return BackToMap(); }

// A resource button ends the touch at once, so neither the described slot nor the friends' part of
// the scene sees it. Other touches go on to the base class at the end, even after a button was
// clicked.
void SelectBoosterScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (HandleResourceButton(*this, clicked)) return;
  if (clicked && clicked == PlayButton) {
    PressPlay();
  } else if (clicked && clicked == CloseButton) {
    OnBack();
  } else if (clicked && clicked == InfoButton) {
    GameHandOvers->OpenBoosterInformation(*this, GetOfferedBoosters());
  } else {
    // A touch that hits no paid slot passes FriendSlot, which is then described if it is on.
    // Toggling comes before the description is chosen, so a slot that was refused is not
    // described.
    int matched = FriendSlot;
    for (int slot = 0; slot < SlotCount; ++slot) {
      if (clicked && clicked == SlotButtons[slot]) {
        ToggleSlot(slot);
        if (slot != FriendSlot) matched = slot;
      }
    }
    UpdateDescribedSlot(matched);
  }
  if (TutorialTimeLeft > 0) {
    Point centre;
    Point size;
    GetTutorialBalloon(centre, size);
    // A tap on the balloon cuts its remaining time to the slide's length. Taking the smaller value
    // keeps a later tap from making it stay longer.
    if (Inside(centre, size, x, y)) TutorialTimeLeft = std::min(TutorialTimeLeft, TutorialSlideMs);
  }
  FriendsOnLevelScene::OnTouchUp(x, y);
}

// The comic is tried first, and the level scene only when the comic doesn't open. The scene then
// pending is kept for Close to compare. When neither opens, PlayTarget keeps its value, which is
// null after Resume.
void SelectBoosterScene::PressPlay() {
  if (GameHandOvers->OpenComicsScene(BeginComic) || GameHandOvers->OpenLevelScene()) PlayTarget = PendingScene;
  StartPressed = true;
}

void SelectBoosterScene::TurnSlotOff(int slot) {
  if (SlotButtons[slot]) SlotButtons[slot]->Highlighted = false;
}

// This method only ever switches a slot off: the click itself has changed the highlight, so the
// cost already includes a slot just switched on. With 10 gold and slot 0 on at 6, switching on
// slot 1 at 5 makes 11, so slot 1 goes off again and the not-enough-money dialog opens. The friend
// slot needs one booster in hand and has no dialog.
void SelectBoosterScene::ToggleSlot(int slot) {
  if (slot == FriendSlot) {
    if (GetResource(FriendBoosterResource) < 1 || !IsFriendBoosterSlotOpen()) TurnSlotOff(slot);
    return;
  }
  if (IsBoosterSlotEmpty(slot)) TurnSlotOff(slot);
  if (CanAffordSelection()) return;
  TurnSlotOff(slot);
  BoosterOffer offer = SlotOffer(slot);
  GameHandOvers->OpenNotEnoughMoney(*this, offer.Currency == GoldResource, offer.Id);
}

void SelectBoosterScene::Close(bool returning) {
  // Leaving for any scene other than the one the play button opened costs nothing. Payment comes
  // before the base class closes, while the highlights can still be read.
  if (StartPressed && PlayTarget && PendingScene == PlayTarget) PaySelection();
  BaseScene::Close(returning);
}

void SelectBoosterScene::PaySelection() {
  // Slots pay in turn, each out of what the one before left. With 8 gold and two boosters at 5,
  // the first is bought and the second dropped.
  for (int slot = 0; slot < PaidSlots; ++slot) {
    if (IsSlotOn(slot)) PayPaidSlot(slot);
  }
  if (IsSlotOn(FriendSlot)) PayFriendSlot();
}

void SelectBoosterScene::PayPaidSlot(int slot) {
  BoosterOffer offer = SlotOffer(slot);
  // A slot the player cannot pay for is left out without a word.
  if (GetResource(offer.Currency) < offer.Price) return;
  if (IsPaidBooster(offer.Id)) CurrentLevel.Session.Boosters.push_back(offer.Id);
  // A currency that is no resource kind has nothing to spend, so the settings are saved directly.
  if (IsResourceKind(offer.Currency)) {
    SpendResource(offer.Currency, offer.Price);
  } else {
    SaveSettings();
  }
  LogBoosterPurchase(offer.Currency, LevelNumber(), offer.Id, offer.Price);
}

// Expects at least one friend booster in hand; ToggleSlot checks that when the slot is touched.
void SelectBoosterScene::PayFriendSlot() {
  CurrentLevel.Session.Boosters.push_back(FriendBooster);
  SpendResource(FriendBoosterResource, 1);
  LogAnalyticsEvent(FriendBoosterUsedEvent, LevelNumber(), 0);
  // Counted after the spend: boosters in hand plus those already coming back. Using the only one
  // with no timer running gives 0 and starts a refill; with two held, one is left and none is
  // started here.
  int held = static_cast<int>(BoosterFromFriendsRefillTimers.size()) + GetResource(FriendBoosterResource);
  if (held < 1) StartFriendBoosterRefill();
  GameNotices->ScheduleBoostersFull();
}

void SelectBoosterScene::StartFriendBoosterRefill() {
  // The last one is gone: one starts coming back now, and the saved settings must know it.
  GameTimer& timer = BoosterFromFriendsRefillTimers.emplace_back();
  timer.Update();
  if (timer.Time <= 0) timer.Time = timer.Now.Seconds;
  SaveSettings();
}

void SelectBoosterScene::Draw() {
  // Chosen before the scales are asked for, since they come from the font manager.
  FontManagerPtr->SelectFont(TextFont);
  if (!GameTextures.Backgrounds.empty() && GameTextures.Backgrounds[0]) {
    Graphics.BindTexture(GameTextures.Backgrounds[0]);
    Graphics.DrawFullScreen();
  }
  if (const GUIControl* mount = FindLayoutControl(*this, "common_mount")) mount->Draw();
  Rect header = ControlRect("rect_header");
  DrawTextCentred(TextAndNumber("level", LevelNumber()), header.Center(),
                  FontManagerPtr->ScaleToPixelHeight(HeaderHeightShare * header.Height()));
  DrawTarget();
  DrawStars();
  // Must run before the description, which picks its text by the number of cost lines.
  int costLines = DrawSlots();
  if (IsFriendBoosterSlotOpen()) DrawFriendBoosterCount();
  DrawDescription(costLines);
  DrawTutorialBalloon();
  ResourceAmounts cost = GetSelectionCost();
  DrawResourcesPanel(*this, &cost);
}

// A target without a player id is one of the level's own scores, and its star is the icon. The
// scores are compared from gold down, so when two are equal the higher star is shown; a score
// matching neither gold nor silver gets star1. A friend without a picture gets the common avatar.
void SelectBoosterScene::DrawTarget() {
  if (const GUIControl* mount = FindLayoutControl(*this, "target_mount")) mount->Draw();
  FriendScore target = LevelScoreTable.GetFriendToBeat(LevelFileName(CurrentLevelId), CurrentLevel.CompleteScore,
                                                       CurrentLevel.SilverScore, CurrentLevel.GoldScore);
  Texture* icon = nullptr;
  if (!target.PlayerId.empty()) {
    icon = GamePlayers->PictureOf(target.PlayerId);
    if (!icon) icon = GameTextures.Avatar;
  } else {
    const char* star = target.Score == CurrentLevel.GoldScore     ? "star3"
                       : target.Score == CurrentLevel.SilverScore ? "star2"
                                                                  : "star1";
    const GUIControl* starControl = FindLayoutControl(*this, star);
    icon = starControl ? starControl->Texture : nullptr;
  }
  DrawTextureOver(icon, ControlRect("rect_target_icon"));
  Rect box = ControlRect("rect_target");
  std::u16string text = TextAndNumber("target", target.Score);
  DrawTextCentred(text, box.Center(), FontManagerPtr->ScaleToWidth(box.Width(), text));
}

void SelectBoosterScene::DrawStars() {
  const GUIControl* mount = FindLayoutControl(*this, "star_mount");
  const GUIControl* firstStar = FindLayoutControl(*this, "star1");
  int best = LevelScoreTable.GetBestScore(GamePlayers->CurrentPlayerId(), LevelFileName(CurrentLevelId));
  const int starScores[] = {CurrentLevel.CompleteScore, CurrentLevel.SilverScore, CurrentLevel.GoldScore};
  for (int star = 0; star < 3; ++star) {
    const GUIControl* control = FindLayoutControl(*this, "star" + std::to_string(star + 1));
    if (!control) continue;
    if (mount && firstStar) {
      // The layout has one star mount, placed for star1; its offset from that star is used for
      // each. With the mount at x 104, star1 at 100 and star2 at 150, the second mount is drawn at
      // 154.
      Point offset = Difference(mount->GetCenter(), firstStar->GetCenter());
      DrawTextureCentred(mount->Texture, control->GetCenter() + offset, mount->GetSize());
    }
    // Reaching a score exactly earns its star, while the mount above is drawn either way. With
    // scores 1000, 2000 and 3000, a best of 2000 shows two stars.
    if (best >= starScores[star]) control->Draw();
  }
}

// Returns how many slots have a cost line, the friend slot included. The layout holds one mount
// and one icon of each currency; their offsets from the first slot and its cost line, the gold
// icon's for both currencies, place the copies in the other slots.
int SelectBoosterScene::DrawSlots() {
  Rect firstCost = ControlRect("rect_booster_cost_1");
  float costScale = FontManagerPtr->ScaleToPixelHeight(firstCost.Height());
  const GUIControl* mount = FindLayoutControl(*this, "booster_mount");
  const GUIControl* goldIcon = FindLayoutControl(*this, "money_gold");
  const GUIControl* coinIcon = FindLayoutControl(*this, "money_coin");
  Point mountOffset = mount ? Difference(mount->GetCenter(), ControlRect("rect_booster1").Center()) : Point{};
  Point iconOffset;
  if (goldIcon) {
    iconOffset = {goldIcon->GetRect().left - firstCost.left, goldIcon->GetCenter().y - firstCost.Center().y};
  }
  int costLines = 0;
  for (int slot = 0; slot < SlotCount; ++slot) {
    BoosterOffer offer = SlotOffer(slot);
    bool hasCost = slot == FriendSlot ? IsFriendBoosterSlotOpen() : IsPaidBooster(offer.Id);
    // The friend slot is drawn with a price of 0, so its line shows the "price0" text instead of a
    // number.
    if (slot == FriendSlot) offer = {FriendBooster, 0, GoldResource};
    if (mount) {
      DrawTextureCentred(mount->Texture, ControlRect(SlotControl("rect_booster", slot)).Center() + mountOffset,
                         mount->GetSize());
    }
    // Skipped only after the mount is drawn, so an empty slot keeps its frame.
    if (!hasCost) continue;
    ++costLines;
    const GUIControl* icon = offer.Currency == CoinsResource ? coinIcon : goldIcon;
    float iconWidth = icon ? icon->GetSize().x : 0;
    // With the line's left at 100, an icon 40 wide and no icon offset, the icon is centred at 118
    // and the price starts at 140. Without an icon the width is 0 and both shifts vanish.
    Point start = ControlRect(SlotControl("rect_booster_cost_", slot)).LeftCenter() + Point{CostIconAt * iconWidth, 0};
    if (icon) DrawTextureCentred(icon->Texture, start + iconOffset, icon->GetSize());
    std::u16string price = offer.Price < 1 ? LocalizationInstance.GetText("price0") : NumberText(offer.Price);
    DrawLeftAlignedText(price, start + Point{CostTextAt * iconWidth + iconOffset.x, 0}, costScale);
  }
  return costLines;
}

void SelectBoosterScene::DrawFriendBoosterCount() {
  // The countdown shows only while a refill timer runs, and gives the shortest wait in whole
  // seconds. The count below is drawn in either case.
  if (!BoosterFromFriendsRefillTimers.empty()) {
    Rect refill = ControlRect("rect_bff_refill");
    std::u16string text = LocalizationInstance.GetText("refillplus1") + u" " +
                          FormatTime(static_cast<int>(MinBoosterRefillSecondsLeft()));
    DrawTextCentred(text, refill.Center(), FontManagerPtr->ScaleToWidth(refill.Width(), text));
  }
  Rect quantity = ControlRect("rect_booster_quantity3");
  DrawTextCentred(NumberText(GetResource(FriendBoosterResource)), quantity.Center(),
                  QuantityScale * FontManagerPtr->ScaleToLineHeight(quantity.Height()));
}

// A described slot's own text comes first. Without one, the number of cost lines decides: 0 gives
// "selectbooster_none", 2 gives "selectbooster_default2".
void SelectBoosterScene::DrawDescription(int costLines) {
  std::u16string text;
  if (DescribedSlot == FriendSlot) {
    text = LocalizationInstance.GetText(BoosterDescKeys[FriendBooster]);
  } else if (DescribedSlot >= 0 && IsPaidBooster(SlotOffer(DescribedSlot).Id)) {
    text = LocalizationInstance.GetText(BoosterDescKeys[SlotOffer(DescribedSlot).Id]);
  } else if (costLines <= 0) {
    text = LocalizationInstance.GetText("selectbooster_none");
  } else {
    text = LocalizationInstance.GetText(DefaultTextPrefix + std::to_string(costLines));
  }
  FontManagerPtr->SelectFont(TextFont);
  Rect box = ControlRect("rect_booster_description");
  TextBox::DrawCentred(text, box, TextBox::ScaleForLines(box.Height(), DescriptionLines));
}

// Serves both the drawing and the tap test in OnTouchUp, so the balloon answers where it is seen,
// even while sliding. Without the layout's balloon both results are zero.
void SelectBoosterScene::GetTutorialBalloon(Point& centre, Point& size) {
  const GUIControl* balloon = FindLayoutControl(*this, "ls_tutorial_mount");
  Rect slot = ControlRect("rect_booster_mount_1");
  if (!balloon) {
    centre = size = {};
    return;
  }
  Rect place = balloon->GetRect();
  size = balloon->GetSize();
  float screenWidth = Graphics.ScreenWidth;
  centre.x = slot.Center().x + (place.left - slot.left) + size.x / 2;
  // Keeps the right edge on the screen: 300 wide and centred at 900 on a 1000 wide screen, it
  // moves to 850.
  if (centre.x + size.x / 2 > screenWidth) centre.x = screenWidth - size.x / 2;
  centre.y = slot.top - BalloonLift * size.y;
  // Runs from 0 when the time is full to 1 when it is spent; the cap holds it there once the timer
  // is below zero.
  float progress = std::min(1.0f, 1.0f - TutorialTimeLeft / TutorialShowMs);
  // Enters from the right and leaves to the left. On a screen 1000 wide, a balloon 200 wide
  // resting at 600 starts at 1120 and is at 860 when progress is 0.05; at 0.95 it is at 240,
  // halfway to -120.
  if (progress < SlideShare) {
    float from = screenWidth + BalloonSlideOut * size.x;
    centre.x = from + (centre.x - from) * progress / SlideShare;
  } else if (progress > 1.0f - SlideShare) {
    centre.x += (-BalloonSlideOut * size.x - centre.x) * (progress - (1.0f - SlideShare)) / SlideShare;
  }
}

void SelectBoosterScene::DrawTutorialBalloon() {
  if (TutorialTimeLeft <= 0) return;
  Point centre;
  Point size;
  GetTutorialBalloon(centre, size);
  const GUIControl* balloon = FindLayoutControl(*this, "ls_tutorial_mount");
  if (!balloon) return;
  DrawTextureCentred(balloon->Texture, centre, size);
  // How far the balloon is from its place in the layout. The guide and the text box move by the
  // same amount, so all three slide as one.
  Point shift = Difference(centre, balloon->GetCenter());
  if (const GUIControl* guide = FindLayoutControl(*this, "ls_avatar")) {
    DrawTextureCentred(guide->Texture, guide->GetCenter() + shift, guide->GetSize());
  }
  FontManagerPtr->SelectFont(TextFont);
  int index = GameplaySettings.BoosterTutorialIndex(LevelFileName(CurrentLevelId));
  // The text follows the level's tutorial index: 2 gives "booster_Tutorial2".
  std::u16string text = LocalizationInstance.GetPlatformText(TutorialTextPrefix + std::to_string(index));
  Rect box = MovedBy(ControlRect("rect_ls_tutorial"), shift);
  TextBox::DrawCentred(text, box, TextBox::ScaleForLines(box.Height(), TutorialLines));
}
