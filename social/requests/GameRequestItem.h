#pragma once

#include <memory>

#include "engine/graphics/Rect.h"
#include "engine/gui/Button.h"

struct GameRequest;
class Texture;

// One entry of a request list: where it stands, and its decline and accept buttons. The buttons
// are the item's own, not the GUI registry's: the list offers them the touches and the scene draws
// them. Positions are screen pixels; the button rectangles are relative to the item's top-left
// corner and shared by every item of a list.
class GameRequestItem {
 public:
  GameRequestItem(GameRequest* request, float width, float height);

  // Decline shows only for a received request (one with an id).
  void CreateButtons(const Rect& declineRect, const Rect& acceptRect, Texture* declineNormal,
                     Texture* declineHighlighted);
  // The item's top-left corner at (x, y); its buttons move with it.
  void Layout(float x, float y, const Rect& declineRect, const Rect& acceptRect);
  // Send energy to a friend who asked, ask for energy otherwise; grey while the cooldown of the
  // user's ask runs.
  void ChooseAcceptImages();
  // Every visible button is offered the touch; true when one took it.
  bool OfferTouchDown(float x, float y);
  bool OfferTouchMove(float x, float y);
  // A click on decline deletes the request at the service, one on accept accepts it; each asks for
  // the network first. True when the release did either.
  bool HandleRelease(float x, float y);

  // Not owned: an entry of the request store.
  GameRequest* Request;
  float X = 0;
  float Y = 0;
  float Width;
  float Height;
  std::unique_ptr<Button> DeclineButton;
  std::unique_ptr<Button> AcceptButton;

 private:
  bool IsGreyed() const;
};
