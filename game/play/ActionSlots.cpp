/*
 * Decides which actions a level offers, then places, prices and draws their slots. Placing the
 * buttons, drawing the prices and drawing the gold each ask OfferedActions afresh, so a slot
 * number is an index into the same list in all three as long as the level and the price data stay
 * unchanged. Layout controls are found by a name prefix followed by that number. An action whose
 * price is hidden for the moment keeps its number, so the others do not shift.
 */
#include "game/play/ActionSlots.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/gui/StateButton.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/InGameActions.h"
#include "game/field/TutorialSteps.h"
#include "game/play/HudLayout.h"
#include "game/state/GameTextures.h"
#include "game/state/ResourceKind.h"

namespace {

constexpr int PriceFont = 4;
constexpr int GoldFont = 0;
constexpr const char* SlotPrefix = "rect_ingame";
constexpr const char* PricePrefix = "rect_ingame_cost";
constexpr const char* PricePlate = "ingame_mount";
constexpr const char* FreeKey = "price0";
// A price the player cannot pay: the chips' ember red, lightened to read on the navy plate.
constexpr Color UnaffordableColor{1.0f, 0.48f, 0.43f, 1.0f};
constexpr const char* GoldPlate = "mount_down_coins";
constexpr const char* GoldPlace = "rect_money";
constexpr const char* Coin = "money_gold";
// The coin and the amount stand this far apart, in coin widths.
constexpr float CoinSpacing = 0.55f;

std::string Slot(int slot) { return SlotPrefix + std::to_string(slot); }

// Tells only whether the price is drawn: a hidden action is still in the offered list and still
// counts as a slot.
bool SlotShown(const Field& field, int action) {
  if (action == ActionDetonate && !HasAnyBonus(field)) return false;
  return !(action == ActionAddFireball && field.ActionTutorialStep == ActionTutorialDetonateStep);
}

std::unique_ptr<Button> MakeActionButton(int action, Point centre, Point size, int gravity) {
  ActionTextures textures = LoadInGameActionTextures(action, gravity);
  if (action != ActionAddFireball) {
    return std::make_unique<Button>(centre, size, textures.Normal, textures.Highlight);
  }
  // The fireball gets its textures by assignment, since a StateButton is built from its place and
  // size alone.
  auto toggle = std::make_unique<StateButton>(centre, size);
  toggle->NormalTexture = textures.Normal;
  toggle->HighlightedTexture = textures.Highlight;
  return toggle;
}

// Expects the caller to have selected the font and worked out the scale. ActionPrice matters here
// only when it is 0, which makes the action free; otherwise the listed price is both the text and
// the limit. With a listed price of 5, 5 gold gives yellow and 4 gold gives the unaffordable
// colour.
void DrawPrice(HudLayout& layout, const Field& field, int action, int slot, float scale) {
  std::optional<int> price = ActionPrice(field, action);
  std::optional<int> listed = GameplaySettings.InGameActionPriceOf(action);
  bool free = price && *price == 0;
  bool affordable = free || (listed && Settings.Money[GoldResource] >= *listed);
  FontManagerPtr->SetColor(affordable ? Color::Yellow : UnaffordableColor);
  std::u16string text = free ? LocalizationInstance.GetText(FreeKey) : WidenString(std::to_string(listed.value_or(0)));
  Rect place = layout.RectOf(PricePrefix + std::to_string(slot));
  FontManagerPtr->DrawText(scale, text, place.LeftCenter(), false, true);
}

}  // namespace

// Skipped actions leave no gap: if 0, 2 and 3 are offered, action 2 gets slot 1 and action 3 gets
// slot 2.
std::vector<int> OfferedActions() {
  std::vector<int> offered;
  for (int action = 0; action < InGameActionCount; ++action) {
    if (action == ActionChangeGravity || !CurrentLevel.InGameActions[action]) continue;
    if (GameplaySettings.InGameActionPriceOf(action)) offered.push_back(action);
  }
  return offered;
}

// The array is indexed by action, not by slot, and entries of actions that are not offered are
// left as they are. Without create only centre and size change: the images stay and gravity has no
// effect.
void PlaceActionButtons(HudLayout& layout, int gravity, std::array<Button*, InGameActionCount>& buttons, bool create) {
  std::vector<int> offered = OfferedActions();
  for (std::size_t slot = 0; slot < offered.size(); ++slot) {
    int action = offered[slot];
    const GUIControl* place = layout.Find(Slot(static_cast<int>(slot)));
    // The slot number is used up all the same, so later actions keep their own places.
    if (!place) continue;
    if (create) {
      buttons[action] = GUIRegistryInstance.Add(MakeActionButton(action, place->GetCenter(), place->GetSize(), gravity));
    } else if (Button* button = buttons[action]) {
      button->CenterX = place->GetCenter().x;
      button->CenterY = place->GetCenter().y;
      button->Width = place->GetSize().x;
      button->Height = place->GetSize().y;
    }
  }
}

void DrawActionPrices(HudLayout& layout, const Field& field) {
  std::vector<int> offered = OfferedActions();
  if (offered.empty()) return;
  FontManagerPtr->SelectFont(PriceFont);
  FontManagerPtr->SetColor(Color::Yellow);
  // One scale, taken from the place of slot 0, keeps all prices equally tall. It is asked for
  // after SelectFont because it depends on the font.
  float scale = FontManagerPtr->ScaleToLineHeight(layout.SizeOf(PricePrefix + std::string("0")).y);
  Point slot0 = layout.CentreOf(Slot(0));
  Point plate = layout.CentreOf(PricePlate);
  // The layout places the plate for slot 0 only. With slot 0 at (100, 500) and the plate at (100,
  // 560) the offset is (0, 60), so a slot at (300, 500) gets its plate at (300, 560).
  Point plateOffset{plate.x - slot0.x, plate.y - slot0.y};
  for (std::size_t slot = 0; slot < offered.size(); ++slot) {
    int action = offered[slot];
    if (!SlotShown(field, action)) continue;
    layout.DrawCentredAt(PricePlate, layout.CentreOf(Slot(static_cast<int>(slot))) + plateOffset);
    DrawPrice(layout, field, action, static_cast<int>(slot), scale);
  }
}

void DrawGold(HudLayout& layout) {
  if (OfferedActions().empty()) return;
  layout.Draw(GoldPlate);
  FontManagerPtr->SelectFont(GoldFont);
  FontManagerPtr->SetColor(Color::Black);
  Rect place = layout.RectOf(GoldPlace);
  // Only the height is fitted; a long amount may grow wider than its place.
  float scale = FontManagerPtr->ScaleToLineHeight(place.Height());
  std::u16string amount = WidenString(std::to_string(Settings.Money[GoldResource]));
  float textWidth = 0;
  float textHeight = 0;
  FontManagerPtr->MeasureText(scale, amount, textWidth, textHeight);
  float coinWidth = layout.SizeOf(Coin).x;
  Point centre = place.Center();
  // For a coin 40 wide, a text 60 wide and a centre at 200, coinX is 200 - 55 + 20 = 165. The coin
  // then ends at 185 and the amount is drawn from 165 + 22 = 187, which leaves a gap of 2.
  float coinX = centre.x - CoinSpacing * (coinWidth + textWidth) + coinWidth / 2;
  layout.DrawCentredAt(Coin, {coinX, centre.y});
  FontManagerPtr->DrawText(scale, amount, {coinX + CoinSpacing * coinWidth, centre.y}, false, true);
}
