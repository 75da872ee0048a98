/*
 * Runs the dialog shown when a purchase fails for lack of gold or coins. The opener sets IsGold
 * and Reason; Draw then picks the header from the first and the middle part from the second.
 * Closing, by button or by back, leads to the scene underneath, which is also drawn as the
 * background. Text and pictures are placed by the layout's rectangles, and a part whose rectangle
 * is missing is left out.
 */
#include "social/dialogs/NotEnoughMoneyScene.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "game/shared/SceneText.h"
#include "meta/road/BoosterInfoScene.h"

namespace {

constexpr const char* MediumMount = "common_mount_medium";
constexpr const char* CloseControl = "common_button_close";
constexpr const char* CloseLitControl = "common_button_close_hl";
constexpr const char* HeaderRect = "rect_header";
constexpr const char* MessageRect = "rect_message";
constexpr int TextFont = 0;
constexpr float MessageShare = 0.9f;

}  // namespace

NotEnoughMoneyScene::NotEnoughMoneyScene() : MenuScene("NotEnoughMoneyScene") {
  LayoutNames = {"common", "levelgoal", "notenoughmoney", "boosterinfo"};
}

void NotEnoughMoneyScene::Resume() { ResumeDialog(); }

bool NotEnoughMoneyScene::OnBack() { return BackToUnderlying(); }

void NotEnoughMoneyScene::DrawBackground() { DrawUnderlyingScene(); }

// CloseButton must be nulled along with the elements, because CreateControls takes a non-null
// pointer for a live button and would only move it. IsGold keeps its last value, so an opener has
// to set it each time.
void NotEnoughMoneyScene::Deactivate() {
  GUIRegistryInstance.RemoveUnfrozen();
  CloseButton = nullptr;
  Reason = 0;
  ControlsCreated = false;
}

void NotEnoughMoneyScene::LoadLayout(bool skipTextures) { LoadLayoutCentredOn(MediumMount, skipTextures); }

void NotEnoughMoneyScene::CreateControls() {
  if (CloseButton) {
    MoveButton(CloseButton, CloseControl);
  } else {
    CloseButton = AddButton(CloseControl, CloseLitControl);
  }
}

void NotEnoughMoneyScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // The null test matters while CloseButton is still null: a tap on nothing would otherwise equal
  // it and close the dialog.
  if (clicked && clicked == CloseButton) OnBack();
}

void NotEnoughMoneyScene::Draw() {
  DrawDimmer();
  DrawControl(MediumMount);
  FontManagerPtr->SelectFont(TextFont);
  DrawHeader();
  DrawItem();
  DrawMessage();
}

void NotEnoughMoneyScene::DrawHeader() {
  Rect header;
  if (!ControlRect(HeaderRect, header)) return;
  std::u16string text = LocalizationInstance.GetText(HeaderKey());
  // The smaller scale wins, so the text fits both the width and the height.
  float scale = std::min(WidthFitScale(text, header.Width()), FontManagerPtr->ScaleToPixelHeight(header.Height()));
  DrawTextCentred(text, header.Center(), scale);
}

void NotEnoughMoneyScene::DrawItem() {
  // Reason 5 is booster 5 and reason 20 is action 3, while 0 or 18 matches neither and gets the
  // picture.
  bool booster = Reason >= FirstBoosterReason && Reason <= LastBoosterReason;
  bool action = Reason >= FirstActionReason && Reason <= LastActionReason && Reason != UndescribedActionReason;
  Rect header;
  Rect message;
  if (!booster && !action) {
    DrawPicture();
  } else if (ControlRect(HeaderRect, header) && ControlRect(MessageRect, message)) {
    // Between the header and the message, whichever way the layout's rectangles are written.
    Point centre{(header.Center().x + message.Center().x) / 2,
                 (std::max(header.top, header.bottom) + std::min(message.top, message.bottom)) / 2};
    // If the header ends at 120 and the message starts at 300, the entry is centred at height 210.
    DrawBoosterInfoEntry(booster ? Reason : Reason - FirstActionReason, booster, centre);
  }
}

// The image and its size come from one control, the position from another; if either or the
// texture is missing, nothing is drawn.
void NotEnoughMoneyScene::DrawPicture() {
  const GUIControl* picture = Control("ls_avatar");
  Rect place;
  if (!picture || !picture->Texture || !ControlRect("avatar", place)) return;
  Graphics.BindTexture(picture->Texture);
  Graphics.DrawQuadCentered(place.Center(), picture->GetSize(), WholeImage, Color::White);
}

void NotEnoughMoneyScene::DrawMessage() {
  Rect message;
  if (!ControlRect(MessageRect, message)) return;
  // Selected again because DrawItem has drawn since Draw chose the font.
  FontManagerPtr->SelectFont(TextFont);
  std::u16string text = LocalizationInstance.GetText("notenough_message_gold_freemium");
  float scale = MessageShare * std::min(WidthFitScale(text, message.Width()), FontManagerPtr->ScaleToPixelHeight(message.Height()));
  DrawTextCentred(text, message.Center(), scale);
}
