/*
 * Shows the quit question over the scene beneath it, with two buttons that share one look and one
 * text size. Resume loads the layout and makes the buttons, and a later layout pass only moves
 * them. A release on either button closes the dialog, and yes first asks the main loop to end.
 * Deactivate deletes the buttons and clears their pointers, which tell CreateControls whether to
 * make or move.
 */
#include "meta/menus/QuitGameScene.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/ButtonWithText.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "engine/text/TextBox.h"
#include "game/shared/SceneText.h"

namespace {

constexpr const char* Mount = "ls_mount";
constexpr const char* Avatar = "ls_avatar";
constexpr const char* Message = "rect_ls_rate_message";
constexpr const char* YesControl = "button_ls_yes";
constexpr const char* YesLitControl = "button_ls_yes_hl";
constexpr const char* NoControl = "rect_button_ls_no";
constexpr const char* NoLitControl = "rect_button_ls_no_hl";
constexpr const char* ButtonTextControl = "rect_button_ls_yes_text";
constexpr int TextFont = 0;
// The message is sized for two lines, broken where it needs.
constexpr int MessageLines = 2;

}  // namespace

QuitGameScene::QuitGameScene() : MenuScene("QuitGameScene") { LayoutNames = {"levelgoal"}; }

void QuitGameScene::Resume() {
  LoadLayout(false);
  CreateControls();
  ControlsCreated = true;
}

void QuitGameScene::Deactivate() {
  DeleteAllElements();
  // DeleteAllElements has freed both buttons; a pointer left here would make the next
  // CreateControls move a deleted button.
  YesButton = NoButton = nullptr;
}

bool QuitGameScene::OnBack() { return BackToUnderlying(); }

void QuitGameScene::LoadLayout(bool skipTextures) { LoadLayoutCentredOn(Mount, skipTextures); }

void QuitGameScene::CreateControls() {
  // One existing button is enough to mean a repeated layout, and MoveButton passes over the other
  // if it is null.
  if (YesButton || NoButton) {
    MoveButton(YesButton, YesControl);
    MoveButton(NoButton, NoControl);
    return;
  }
  AddButtons();
}

void QuitGameScene::AddButtons() {
  YesButton = CreateButtonWithText(YesControl, YesLitControl);
  NoButton = CreateButtonWithText(NoControl, NoLitControl);
  // Both buttons look alike; only their texts differ.
  if (NoButton) {
    NoButton->NormalTexture = ControlTexture(YesControl);
    NoButton->HighlightedTexture = ControlTexture(YesLitControl);
  }
  std::u16string yes = LocalizationInstance.GetText("quit_yes");
  std::u16string no = LocalizationInstance.GetText("quit_no");
  Rect textRect;
  float scale = 1;
  if (ControlRect(ButtonTextControl, textRect)) {
    // The font is selected before the fits are measured, as FitScale is given only the text and
    // the area.
    FontManagerPtr->SelectFont(ButtonWithText::DefaultFont);
    Point size{textRect.Width(), textRect.Height()};
    // The smaller fit serves both texts, so that they match in size: fits of 1.0 and 0.8 give 0.8
    // for each.
    scale = std::min(FitScale(yes, size), FitScale(no, size));
  }
  for (auto [button, text] : {std::pair{YesButton, yes}, std::pair{NoButton, no}}) {
    if (!button) continue;
    button->Text = text;
    button->TextOffsetX = button->TextOffsetY = 0;
    button->TextColor = Color::White;
    button->TextScale = scale;
  }
}

void QuitGameScene::Draw() {
  DrawUnderlyingScene();
  // Painted from back to front, so that the dimmer covers the scene beneath but not the panel.
  DrawDimmer();
  DrawControl(Mount);
  DrawControl(Avatar);
  Rect message;
  if (!ControlRect(Message, message)) return;
  // Dark text, as on every plate of our panels.
  FontManagerPtr->SelectFont(TextFont);
  std::u16string header = LocalizationInstance.GetText("quit_header");
  TextBox::DrawCentred(header, message, TextBox::ScaleForLines(message.Height(), MessageLines));
}

void QuitGameScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (!clicked || (clicked != YesButton && clicked != NoButton)) return;
  // The loop ends at its next turn, after the dialog has gone back to the map.
  if (clicked == YesButton) QuitGame();
  OnBack();
}
