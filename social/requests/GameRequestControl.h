#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"
#include "social/requests/GameRequestItem.h"

class Texture;

// The scrolling list of stored requests on the messages screen, in one of three modes: received
// requests, asks to friends who play, asks to friends who do not. Its geometry comes from the
// scene's layout: the list rectangle of mode 0, the one of modes 1 and 2, the item rectangle (its
// height is the distance between items) and the two button rectangles of an item. It draws
// nothing itself: the scene draws Items. Screen pixels; items hold pointers into the request
// store, so the list is rebuilt whenever the store changes.
class GameRequestControl : public GUIElement {
 public:
  enum ListMode : int { ReceivedMode = 0, FriendAskMode = 1, OtherAskMode = 2 };
  // The scroll speed of a drag in pixels per frame per pixel per ms, and its loss per frame once
  // the drag ends.
  static constexpr float SpeedFactor = 25.0f;
  static constexpr float SpeedDecay = 10.0f;

  GameRequestControl(const Rect& receivedList, const Rect& askList, const Rect& item);

  // Scrolls by the drag's speed, while held and running on after it ends, and places the items and
  // their buttons.
  void Update() override;
  // The buttons of an item inside the list take the press first; otherwise a press inside the
  // list starts a drag. Never takes the touch from the elements below.
  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  // An item that handled the release logs the action, and a received request it handled leaves
  // the store and the list. True when an item handled it.
  bool TouchUp(float x, float y) override;

  // The items of the mode from the store, asks to friends who play best score first, scrolled to
  // the top. In mode 2 the asks to friends who do not play are drawn anew first while VKontakte
  // is logged in.
  void Rebuild();
  // One request to every listed friend who can be sent one now.
  void SendToAll();
  // Keeps the offset between the end of the items and the top; 0 when they fit.
  void ClampScroll();

  // The scene's layout changed.
  void SetRects(const Rect& receivedList, const Rect& askList, const Rect& item);
  // Relative to an item's top-left corner; used by the next Rebuild.
  void SetItemButtonRects(const Rect& decline, const Rect& accept);
  void SetDeclineTextures(Texture* normal, Texture* highlighted);
  // The list rectangle of the current mode.
  const Rect& ListRect() const;

  int Mode = ReceivedMode;
  std::vector<std::unique_ptr<GameRequestItem>> Items;
  // Pixels, 0 at the top and negative when scrolled down.
  float ScrollOffset = 0;
  // 0 at the top to 1 at the end.
  float ScrollFraction = 0;

 private:
  void UpdateScrolling();
  void PlaceItems();
  bool Keeps(const GameRequest& request) const;
  void SortByScore();
  void LogAction() const;

  Rect ReceivedList;
  Rect AskList;
  Rect Item;
  Rect DeclineRect;
  Rect AcceptRect;
  Texture* DeclineNormal = nullptr;
  Texture* DeclineHighlighted = nullptr;
  Point TouchPoint;
  float PreviousFrameTouchY = 0;
  bool Dragging = false;
  float Speed = 0;
  bool FirstFrame = true;
};
