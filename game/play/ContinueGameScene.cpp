/*
 * Offers the player more moves or time when a level has run out, and fails the level if the offer
 * is turned down. Open shows the scene, CreateControls makes or re-places its two buttons, and
 * OnTouchUp leads to a purchase or to GiveUp, which the back action also uses. Wording, images,
 * price and analytics codes all depend on whether the level is timed. The button pointers double
 * as the sign that the buttons exist, so they must be cleared whenever the buttons are removed.
 */
#include "game/play/ContinueGameScene.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/GoalPanel.h"
#include "game/play/LevelStanding.h"
#include "game/shared/ResourceBar.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/SoundCues.h"

namespace {

constexpr int TextFont = 0;
constexpr const char* CloseControl = "common_button_close";
constexpr const char* CloseHighlight = "common_button_close_hl";
constexpr const char* MovesButton = "button_play_moves";
constexpr const char* MovesHighlight = "button_play_moves_hl";
constexpr const char* TimeButton = "button_play_time";
constexpr const char* TimeHighlight = "button_play_time_hl";
constexpr const char* HeaderPlace = "rect_header";
constexpr const char* ProgressHeaderPlace = "rect_progress_header";
constexpr const char* ProgressPlace = "rect_progress";
constexpr const char* BuyHeaderPlace = "rect_buy_header";
constexpr const char* PricePlace = "rect_buy_cost";
constexpr const char* GoldIcon = "gold";
constexpr float HeaderShare = 0.8f;
constexpr float ProgressHeaderShare = 0.9f;
constexpr float PriceIndentShare = 0.1f;
// Giving up: analytics by moves or time, then by how near the goal the level came (percent).
constexpr int GaveUpMovesEvent = 16;
constexpr int GaveUpTimeEvent = 17;
struct NearGoalEvent {
  int Percent;
  int Code;
};
constexpr NearGoalEvent NearGoalEvents[] = {{80, 13}, {85, 12}, {90, 11}, {95, 10}};

// An empty text measures 0, and the scale is then 1 instead of a division by zero.
float Ratio(float wanted, float measured) { return measured > 0 ? wanted / measured : 1.0f; }

// As large as the rectangle allows both ways, measured at scale 1.
float FitMeasured(const std::u16string& text, const Rect& rect) {
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(1, text, width, height);
  // The smaller ratio wins, so the text fits both ways: 200 by 20 in a place of 300 by 40 gives
  // min(2, 1.5) = 1.5.
  return std::min(Ratio(rect.Height(), height), Ratio(rect.Width(), width));
}

// Font and colour are shared state of the font manager, so this is called again after other
// drawing may have changed them.
void SelectTextFont() {
  FontManagerPtr->SelectFont(TextFont);
  FontManagerPtr->SetColor(Color::Black);
}

// Used for display only; the purchase itself is left to GameSceneInstance.
int LevelFailedPrice() {
  return CurrentLevel.IsTimed() ? GameplaySettings.ExtraTimeLevelFailedPrice : GameplaySettings.ExtraMovesLevelFailedPrice;
}

void LogGivingUp(const Field& field) {
  std::vector<int> standing = LevelStandingValues(field, CurrentLevelId.Id);
  SendAnalyticsValues(CurrentLevel.IsTimed() ? GaveUpTimeEvent : GaveUpMovesEvent, standing);
  // The second standing value is taken as the percentage, so the list must hold at least two.
  int percent = standing[1];
  // The events add up: 92 percent sends codes 13, 12 and 11, 95 or more sends all four, and 79
  // sends none.
  for (const NearGoalEvent& near : NearGoalEvents) {
    if (percent >= near.Percent) SendAnalyticsEvent(near.Code, CurrentLevelId.Id, 0);
  }
}

}  // namespace

ContinueGameScene::ContinueGameScene() { LayoutNames = {"common", LayoutName, "resources"}; }

// The sound belongs to the first showing; a return through Resume alone does not repeat it.
void ContinueGameScene::Open() {
  Resume();
  PlaySoundCue(SceneOutOfMovesCue);
}

void ContinueGameScene::Deactivate() {
  // Under the dialog it opened the offer stays on screen, buttons and all, dimmed beneath it.
  if (FreezeUnderDialog()) return;
  GUIRegistryInstance.RemoveUnfrozen();
  // CreateControls reads a set CloseButton as "already made" and would only move it, so the
  // pointers are cleared along with the removed buttons.
  CloseButton = nullptr;
  PlayButton = nullptr;
  AddGoldButton = nullptr;
  AddCoinsButton = nullptr;
  AddEnergyButton = nullptr;
  ControlsCreated = false;
}

void ContinueGameScene::LoadLayout(bool skipTextures) {
  GameDialogScene::LoadLayout(skipTextures);
  CenterResourceBar(false);
}

void ContinueGameScene::CreateControls() {
  // Also beneath a dialog, where the buttons it kept are drawn frozen: they follow a new screen size.
  if (CloseButton) {
    PlaceButton(CloseButton, CloseControl);
  } else {
    CloseButton = GUIRegistryInstance.Add(CreateButton(CloseControl, CloseHighlight));
    bool timed = CurrentLevel.IsTimed();
    // Image and highlight are chosen once, when the button is made; later calls only place it.
    PlayButton = GUIRegistryInstance.Add(CreateButton(timed ? TimeButton : MovesButton, timed ? TimeHighlight : MovesHighlight));
  }
  // The time button stands where the moves button does.
  PlaceButton(PlayButton, MovesButton);
}

void ContinueGameScene::Draw() {
  DrawDimmedPanel();
  DrawHeaders();
  HudLayout layout = Layout();
  DrawGoalPanel(layout, layout.RectOf(ProgressPlace), GoalPanelForm::Row);
  // Selected anew because the goal panel draws in between and may leave another font or colour.
  SelectTextFont();
  std::u16string buy = LocalizationInstance.GetText("continuecommon");
  Rect buyPlace = layout.RectOf(BuyHeaderPlace);
  DrawTextCentred(buy, buyPlace, FitMeasured(buy, buyPlace));
  layout.Draw(GoldIcon);
  DrawPrice();
  // The gold the player has, beside the price of playing on.
  DrawResourcesPanel(*this);
}

void ContinueGameScene::DrawHeaders() {
  HudLayout layout = Layout();
  SelectTextFont();
  std::u16string header = LocalizationInstance.GetText(CurrentLevel.IsTimed() ? "outoftime" : "outofmoves");
  Rect headerPlace = layout.RectOf(HeaderPlace);
  DrawTextCentred(header, headerPlace, HeaderShare * FitMeasured(header, headerPlace));
  Rect progressPlace = layout.RectOf(ProgressHeaderPlace);
  // Scaled by height alone, unlike the header above, which is fitted both ways.
  DrawTextCentred(LocalizationInstance.GetText("progress"), progressPlace,
                  ProgressHeaderShare * FontManagerPtr->ScaleToPixelHeight(progressPlace.Height()));
}

void ContinueGameScene::DrawPrice() {
  Rect place = Layout().RectOf(PricePlace);
  std::u16string price = WidenString(std::to_string(LevelFailedPrice()));
  // A tenth of the width is kept free on the left: a place starting at 50 and 200 wide puts the
  // price at 70.
  Point at{place.left + PriceIndentShare * place.Width(), place.Center().y};
  FontManagerPtr->DrawText(FontManagerPtr->ScaleToPixelHeight(place.Height()), price, at, false, true);
}

void ContinueGameScene::OnTouchUp(float x, float y) {
  // The registry decides which element the release counts for; null means none, and elements other
  // than the two buttons below have no effect here.
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (!clicked) return;
  if (clicked == CloseButton) {
    GiveUp();
  } else if (clicked == PlayButton) {
    // The offer closes only when the purchase succeeds; otherwise it stays open and the player can
    // still choose.
    if (GameSceneInstance.BuyExtraMovesOrTime(*this)) BackToUnderlying();
  }
}

bool ContinueGameScene::OnBack() { return GiveUp(); }

bool ContinueGameScene::GiveUp() {
  // Without a field there is nothing to fail, so the scene stays as it is and the call still
  // returns true.
  if (!CurrentField) return true;
  Field& field = *CurrentField;
  // The state is set before going back, so the underlying scene returns to a field already in
  // FailPause. The field must outlive that change, because LogGivingUp reads it afterwards.
  field.SetState(FailPause);
  BackToUnderlying();
  LogGivingUp(field);
  return true;
}
