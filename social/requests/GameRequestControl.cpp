/*
 * Runs the scrolling request list: Rebuild picks the store's entries for the mode, touches drag
 * the list or reach the item buttons, and Update moves and places the items each frame. The touch
 * methods record the finger's position and shift ScrollOffset, while UpdateScrolling derives Speed
 * from it and lets it run out after release. Whatever changes the offset, the item count or the
 * rectangles ends in ClampScroll, which also sets ScrollFraction. Items hold raw pointers into the
 * store, so they have to go before the entries they point to.
 */
#include "social/requests/GameRequestControl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/EngineServices.h"
#include "game/state/AnalyticsHub.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "social/requests/GameRequestSending.h"
#include "social/requests/RequestKindNames.h"
#include "social/services/SocialClients.h"

namespace {

// Analytics text events of an action, by list mode.
constexpr int ActionEvents[] = {36, 35, 37};
// Below the least scored friend: players who are not registered have no score.
constexpr int NoScore = INT_MIN;
// With less scroll range than this the scroll bar stays at the top: the fraction would divide by
// almost nothing.
constexpr float LeastScrollRange = 1.0f;

// Takes the edges in either order, so a rectangle with top greater than bottom works too; points
// on an edge count as inside.
bool Inside(const Rect& rect, float x, float y) {
  return x >= std::min(rect.left, rect.right) && x <= std::max(rect.left, rect.right) &&
         y >= std::min(rect.top, rect.bottom) && y <= std::max(rect.top, rect.bottom);
}

// The player a listed entry is about: the sender of a received request, else the addressee.
int ScoreOf(const GameRequest& request) {
  const Player* player = PlayerRegistryInstance.FindFriend(request.Id.empty() ? request.To : request.From);
  return player ? player->Score : NoScore;
}

}  // namespace

GameRequestControl::GameRequestControl(const Rect& receivedList, const Rect& askList, const Rect& item)
    : ReceivedList(receivedList), AskList(askList), Item(item) {}

void GameRequestControl::Update() {
  UpdateScrolling();
  PlaceItems();
}

void GameRequestControl::UpdateScrolling() {
  if (Dragging) {
    // The first frame of a drag has no earlier position of its own to compare with. After that, 8
    // pixels in 16 ms give 8 / 16 * 25 = 12.5 pixels per frame.
    if (!FirstFrame && FrameDeltaMs > 0) Speed = (TouchPoint.y - PreviousFrameTouchY) / FrameDeltaMs * SpeedFactor;
    FirstFrame = false;
    PreviousFrameTouchY = TouchPoint.y;
  } else {
    // Shrinks the size and keeps the direction without crossing zero: -25 becomes -15, then -5,
    // then -0, which the test below treats as stopped.
    Speed = std::copysign(std::max(0.0f, std::fabs(Speed) - SpeedDecay), Speed);
  }
  // Also while held, on top of the drag itself: the list scrolls as the map and the achievements do.
  if (Speed == 0) return;
  ScrollOffset += Speed;
  ClampScroll();
}

void GameRequestControl::PlaceItems() {
  const Rect& list = ListRect();
  float pitch = Item.Height();
  for (std::size_t i = 0; i < Items.size(); ++i) {
    // With the list's top at 100, an offset of -50 and a pitch of 80, item 2 lies at 100 - 50 +
    // 160 = 210.
    Items[i]->Layout(list.left, list.top + ScrollOffset + pitch * static_cast<float>(i), DeclineRect, AcceptRect);
    // Chosen anew each frame, because a cooldown can run out while the item is on show.
    Items[i]->ChooseAcceptImages();
  }
}

bool GameRequestControl::TouchDown(float x, float y) {
  if (Frozen) return false;
  // Items scrolled out of the list are hidden by its clip: a press there belongs to what is drawn.
  bool inside = Inside(ListRect(), x, y);
  if (inside) {
    for (const auto& item : Items) {
      if (item->OfferTouchDown(x, y)) return false;
    }
  }
  TouchPoint = {x, y};
  Dragging = inside;
  // Keeps UpdateScrolling from measuring speed against the position of an earlier drag.
  FirstFrame = true;
  return false;
}

bool GameRequestControl::TouchMove(float x, float y) {
  if (Frozen) return false;
  for (const auto& item : Items) {
    if (item->OfferTouchMove(x, y)) return false;
  }
  if (Dragging && y != TouchPoint.y) {
    ScrollOffset += y - TouchPoint.y;
    ClampScroll();
  }
  TouchPoint = {x, y};
  return false;
}

bool GameRequestControl::TouchUp(float x, float y) {
  // Comes before the Frozen test, so a list frozen in mid-drag still lets go.
  Dragging = false;
  if (Frozen) return false;
  for (auto item = Items.begin(); item != Items.end(); ++item) {
    if (!(*item)->HandleRelease(x, y)) continue;
    LogAction();
    // Copied out because erasing the item destroys its pointer. The item goes before the store
    // entry, so no listed item refers to a removed request. The erase also invalidates the
    // iterator, hence the return without another step.
    GameRequest* request = (*item)->Request;
    if (!request->Id.empty()) {
      Items.erase(item);
      GameRequestStoreInstance.RemoveGameRequest(request);
      ClampScroll();
    }
    return true;
  }
  return false;
}

void GameRequestControl::Rebuild() {
  // Emptied before the refresh below changes the store entries that the old items point to.
  Items.clear();
  if (Mode == OtherAskMode && IsVKontakteLoggedIn()) GameRequestStoreInstance.RefreshAskEntriesForOthers();
  for (const auto& request : GameRequestStoreInstance.Requests) {
    if (!Keeps(*request)) continue;
    auto& item = Items.emplace_back(std::make_unique<GameRequestItem>(request.get(), Item.Width(), Item.Height()));
    item->CreateButtons(DeclineRect, AcceptRect, DeclineNormal, DeclineHighlighted);
  }
  if (Mode == FriendAskMode) SortByScore();
  ScrollOffset = 0;
  ClampScroll();
  Dragging = false;
  Speed = 0;
}

bool GameRequestControl::Keeps(const GameRequest& request) const {
  if (Mode == ReceivedMode) return !request.Id.empty();
  // Comparing the two booleans splits the game's own asks: mode 2 keeps those to friends who do
  // not play, mode 1 the rest.
  return request.Id.empty() && IsNotPlayingFriend(request.To) == (Mode == OtherAskMode);
}

void GameRequestControl::SortByScore() {
  // Stable, so equal scores keep the store's order.
  std::stable_sort(Items.begin(), Items.end(), [](const auto& a, const auto& b) {
    return ScoreOf(*a->Request) > ScoreOf(*b->Request);
  });
}

void GameRequestControl::SendToAll() {
  std::vector<std::string> friendIds;
  std::string kindName;
  for (const auto& item : Items) {
    const GameRequest& request = *item->Request;
    if (request.Id.empty() && !PlayerRegistryInstance.CanSendGameRequest(request.To, request.Data)) continue;
    // The whole batch is sent under one kind, the last one seen here, so the listed asks are
    // expected to share it.
    kindName = request.Data;
    if (!request.To.empty()) friendIds.push_back(request.To);
  }
  if (friendIds.empty()) return;
  SendGameRequestToFriends(friendIds, RequestKindIndex(kindName));
  LogAction();
}

void GameRequestControl::ClampScroll() {
  float content = Item.Height() * static_cast<float>(Items.size());
  float view = ListRect().Height();
  // Ten items of 80 in a view of 300 allow offsets from -500 to 0, and -250 gives the fraction
  // -250 / -500 = 0.5. The comparison also keeps the clamp's lower bound below its upper one.
  ScrollOffset = content > view ? std::clamp(ScrollOffset, view - content, 0.0f) : 0.0f;
  float range = view - content;
  ScrollFraction = std::fabs(range) > LeastScrollRange ? ScrollOffset / range : 0.0f;
}

void GameRequestControl::LogAction() const {
  // Mode is a public int, so it is checked before it indexes the table.
  if (Mode >= ReceivedMode && Mode <= OtherAskMode) LogAnalyticsText(ActionEvents[Mode], "", "");
}

void GameRequestControl::SetRects(const Rect& receivedList, const Rect& askList, const Rect& item) {
  ReceivedList = receivedList;
  AskList = askList;
  Item = item;
  ClampScroll();
}

void GameRequestControl::SetItemButtonRects(const Rect& decline, const Rect& accept) {
  DeclineRect = decline;
  AcceptRect = accept;
}

void GameRequestControl::SetDeclineTextures(Texture* normal, Texture* highlighted) {
  DeclineNormal = normal;
  DeclineHighlighted = highlighted;
}

const Rect& GameRequestControl::ListRect() const { return Mode == ReceivedMode ? ReceivedList : AskList; }
