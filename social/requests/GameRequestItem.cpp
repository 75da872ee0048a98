/*
 * Handles one row of the request list: its decline and accept buttons, their images and what a
 * click does. CreateButtons must run first, since the other methods use both buttons without a
 * check. The request belongs to the store; HandleRelease acts on it and returns true, upon which
 * GameRequestControl removes a received one.
 */
#include "social/requests/GameRequestItem.h"

#include <string>

#include "engine/EngineServices.h"
#include "game/state/GameplaySettings.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "social/requests/GameRequestAcceptance.h"
#include "social/requests/RequestKindNames.h"
#include "social/services/NetworkCheck.h"

namespace {

constexpr const char* SendEnergyImage = "button_send_energy";
constexpr const char* AskEnergyImage = "button_ask_energy";

std::unique_ptr<Button> ButtonAt(const Rect& rect, Texture* normal, Texture* highlighted) {
  return std::make_unique<Button>(rect.Center(), Point{rect.Width(), rect.Height()}, normal, highlighted);
}

void Place(Button& button, float x, float y, const Rect& rect) {
  Point centre = rect.Center();
  button.CenterX = x + centre.x;
  button.CenterY = y + centre.y;
}

// The stem "button_send_energy" with "_hl" gives "button_send_energy_hl.png".
Texture* Image(const std::string& stem, const char* suffix) {
  return TextureManagerInstance.FindTexture(stem + suffix + ".png");
}

}  // namespace

GameRequestItem::GameRequestItem(GameRequest* request, float width, float height)
    : Request(request), Width(width), Height(height) {}

void GameRequestItem::CreateButtons(const Rect& declineRect, const Rect& acceptRect, Texture* declineNormal,
                                    Texture* declineHighlighted) {
  DeclineButton = ButtonAt(declineRect, declineNormal, declineHighlighted);
  // The game's own asks have no id and nothing at the service to delete. The touch methods skip
  // the button while it is hidden.
  DeclineButton->Visible = !Request->Id.empty();
  AcceptButton = ButtonAt(acceptRect, nullptr, nullptr);
  ChooseAcceptImages();
}

void GameRequestItem::Layout(float x, float y, const Rect& declineRect, const Rect& acceptRect) {
  X = x;
  Y = y;
  Place(*DeclineButton, x, y, declineRect);
  Place(*AcceptButton, x, y, acceptRect);
}

void GameRequestItem::ChooseAcceptImages() {
  bool answersAsk = !Request->Id.empty() && RequestKindIndex(Request->Data) == AskEnergyRequest;
  std::string stem = answersAsk ? SendEnergyImage : AskEnergyImage;
  if (IsGreyed()) {
    // The same image for both states, so a press on a greyed button shows no change.
    AcceptButton->NormalTexture = AcceptButton->HighlightedTexture = Image(stem, "_gray");
    return;
  }
  AcceptButton->NormalTexture = Image(stem, "");
  AcceptButton->HighlightedTexture = Image(stem, "_hl");
}

bool GameRequestItem::OfferTouchDown(float x, float y) {
  bool declined = DeclineButton->Visible && DeclineButton->TouchDown(x, y);
  // A separate statement, because "||" on the calls themselves would skip this button whenever the
  // first took the touch.
  bool accepted = AcceptButton->TouchDown(x, y);
  return declined || accepted;
}

bool GameRequestItem::OfferTouchMove(float x, float y) {
  bool declined = DeclineButton->Visible && DeclineButton->TouchMove(x, y);
  bool accepted = AcceptButton->TouchMove(x, y);
  return declined || accepted;
}

bool GameRequestItem::HandleRelease(float x, float y) {
  // Both buttons get the release before any return, whichever was pressed.
  bool declineClicked = DeclineButton->Visible && DeclineButton->TouchUp(x, y);
  bool acceptClicked = AcceptButton->TouchUp(x, y);
  if (declineClicked && IsNetworkAvailable()) {
    if (FacebookClient* client = GameFacebookInstance.Client.get()) client->DeleteRequest(*Request);
    return true;
  }
  if (IsGreyed()) return false;
  // Without a network the click has no effect, and false keeps the item listed for another try.
  if (!acceptClicked || !IsNetworkAvailable()) return false;
  AcceptGameRequest(*Request);
  return true;
}

// Received requests are never greyed. An ask is greyed during its cooldown and also when its
// addressee is not registered.
bool GameRequestItem::IsGreyed() const {
  return Request->Id.empty() && !PlayerRegistryInstance.CanSendGameRequest(Request->To, Request->Data);
}
