/*
 * Asks the player to rate the game, and keeps the answer in Settings.RateCount. Resume resets the
 * count and saves it as the dialog opens, and choosing to rate replaces it with Rated before the
 * dialog closes. Choosing later or going back leaves the count as Resume set it. Buttons are made
 * on the first layout and moved on later ones, with their labels drawn separately by the scene.
 */
#include "meta/menus/RateGameScene.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/TextBox.h"
#include "game/GameServices.h"
#include "game/shared/SceneText.h"
#include "game/state/SettingsFile.h"

namespace {

constexpr const char* Mount = "ls_mount";
constexpr const char* Avatar = "ls_avatar";
constexpr const char* Message = "rect_ls_rate_message";
constexpr const char* RateControl = "button_ls_rate";
constexpr const char* LaterControl = "button_ls_later";
constexpr const char* RateTextControl = "rect_ls_rate";
constexpr const char* LaterTextControl = "rect_ls_later";
constexpr int TextFont = 0;
// RateCount once the player chose to rate.
constexpr int Rated = -1;

// The message is sized for two lines, broken where it needs.
constexpr int MessageLines = 2;

}  // namespace

RateGameScene::RateGameScene() : MenuScene("RateGameScene") { LayoutNames = {"levelgoal"}; }

void RateGameScene::Resume() {
  Reload();
  // A player who chose to rate is not counted again.
  if (Settings.RateCount != Rated) Settings.RateCount = 0;
  // Written on each opening: a count of 7 is stored as 0, while Rated is stored unchanged.
  SaveSettings();
  BaseScene::Resume();
  ControlsCreated = true;
}

void RateGameScene::Deactivate() {
  DeleteAllElements();
  // Null pointers make the next CreateControls add new buttons instead of moving the deleted ones.
  RateButton = LaterButton = nullptr;
}

bool RateGameScene::OnBack() { return BackToUnderlying(); }

void RateGameScene::LoadLayout(bool skipTextures) { LoadLayoutCentredOn(Mount, skipTextures); }

void RateGameScene::CreateControls() {
  if (RateButton || LaterButton) {
    MoveButton(RateButton, RateControl);
    MoveButton(LaterButton, LaterControl);
    return;
  }
  // The lit image's control is named after the normal one, so button_ls_rate pairs with
  // button_ls_rate_hl.
  RateButton = AddButton(RateControl, std::string(RateControl) + "_hl");
  LaterButton = AddButton(LaterControl, std::string(LaterControl) + "_hl");
}

void RateGameScene::Draw() {
  if (UnderlyingScene) UnderlyingScene->Draw();
  DrawDimmer();
  DrawControl(Mount);
  DrawControl(Avatar);
  FontManagerPtr->SelectFont(TextFont);
  DrawTexts();
}

void RateGameScene::DrawTexts() {
  Rect message;
  if (ControlRect(Message, message)) {
    TextBox::DrawCentred(LocalizationInstance.GetText("rate_header"), message,
                         TextBox::ScaleForLines(message.Height(), MessageLines));
  }
  Rect rate;
  Rect later;
  // The shared scale needs both areas, so if either is missing neither label is drawn.
  if (!ControlRect(RateTextControl, rate) || !ControlRect(LaterTextControl, later)) return;
  std::u16string rateText = LocalizationInstance.GetText("rate_rate");
  std::u16string laterText = LocalizationInstance.GetText("rate_later");
  // The smallest of the three limits is used for both labels: widths allowing 0.9 and 0.7 with a
  // line height allowing 0.8 give 0.7. Only the rate area's height is considered.
  float scale = std::min({WidthFitScale(rateText, rate.Width()), WidthFitScale(laterText, later.Width()),
                          LineFitScale(rate.Height())});
  DrawTextCentred(rateText, rate.Center(), scale);
  DrawTextCentred(laterText, later.Center(), scale);
}

void RateGameScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // Past this test clicked is not null, so a button that was never made cannot match it below.
  if (!clicked) return;
  if (clicked == RateButton) {
    // Kept at once, so that neither a crash nor the next opening forgets the choice.
    Settings.RateCount = Rated;
    SaveSettings();
    OnBack();
  } else if (clicked == LaterButton) {
    OnBack();
  }
}
