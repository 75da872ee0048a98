/*
 * Keeps the friends who have a score on the current level, a pair of request buttons for each, and
 * the drag that scrolls their panel. RefreshFriends rebuilds the list and grows the buttons to
 * match, and the touch methods then walk both by the same index. A press or move goes to the GUI
 * registry, then to the visible friend buttons, and only when none of these takes it to the drag,
 * whose offset ClampScroll bounds. Derived scenes also load their layout and make or move their
 * own buttons through the helpers here.
 */
#include "meta/road/FriendsOnLevelScene.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/shared/MissingControlLog.h"

namespace {

constexpr const char* PanelMount = "fol_mount";
constexpr const char* CommonMount = "common_mount";
constexpr const char* EnergyButtonImage = "fol_button_energy";
constexpr const char* WakeButtonImage = "fol_button_wake";
constexpr const char* FirstFriendPlace = "rect_fol_friend1";
constexpr const char* SecondFriendPlace = "rect_fol_friend2";

bool Inside(const Rect& rect, float x, float y) {
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

}  // namespace

FriendsOnLevelScene::FriendsOnLevelScene() { LayoutNames.push_back(LayoutName); }

Rect FriendsOnLevelScene::ControlRect(const std::string& name) {
  const GUIControl* control = FindLayoutControl(*this, name);
  return control ? control->GetRect() : Rect{};
}

void FriendsOnLevelScene::LoadLayoutOnMount(bool skipTextures) {
  // Loaded first, because the centring below reads the mount from the controls of this layout.
  BaseScene::LoadLayout(skipTextures);
  if (const GUIControl* mount = FindLayoutControl(*this, CommonMount)) {
    CenterOnMount(mount->GetCenter(), Graphics.ScreenHeight > Graphics.ScreenWidth);
  }
}

void FriendsOnLevelScene::CreateOrPlaceButton(Button*& button, const std::string& name, bool resize) {
  // The scene must leave ControlsCreated false until its buttons are made and set it afterwards:
  // each call while it is false adds another button to the registry.
  if (!ControlsCreated) {
    button = GUIRegistryInstance.Add(CreateButton(name, name + "_hl"));
    return;
  }
  const GUIControl* control = FindLayoutControl(*this, name);
  // A button the layout lacked at creation stays null and is passed over here, even when the
  // layout now has its control.
  if (button && control) PlaceButton(*button, control->GetRect(), resize);
}

void FriendsOnLevelScene::PlaceButton(Button& button, const Rect& place, bool resize) {
  button.CenterX = place.Center().x;
  button.CenterY = place.Center().y;
  if (!resize) return;
  button.Width = place.Width();
  button.Height = place.Height();
}

std::unique_ptr<Button> FriendsOnLevelScene::MakeFriendButton(const std::string& name) {
  const GUIControl* normal = FindLayoutControl(*this, name);
  const GUIControl* lit = FindLayoutControl(*this, name + "_hl");
  // A missing control gives a button of no size and no picture instead of null, so the loops over
  // the friend buttons need no null test.
  Rect place = normal ? normal->GetRect() : Rect{};
  return std::make_unique<Button>(place.Center(), Point{place.Width(), place.Height()},
                                  normal ? normal->Texture : nullptr, lit ? lit->Texture : nullptr);
}

void FriendsOnLevelScene::RefreshFriends() {
  std::vector<FriendScore> scores;
  LevelScoreTable.GetFriendScores(LevelFileName(CurrentLevelId), scores);
  Friends.clear();
  for (const FriendScore& score : scores) Friends.push_back({score.PlayerId, score.Score});
  // Stable, so friends with equal scores keep the order in which the score table gave them,
  // however often the list is rebuilt.
  std::stable_sort(Friends.begin(), Friends.end(),
                   [](const FriendEntry& a, const FriendEntry& b) { return a.Score > b.Score; });
  // Both lists grow in step and do not shrink here: when five friends become two, five pairs
  // remain and the loops reach the first two.
  while (EnergyButtons.size() < Friends.size()) {
    EnergyButtons.push_back(MakeFriendButton(EnergyButtonImage));
    WakeButtons.push_back(MakeFriendButton(WakeButtonImage));
  }
  // The panel is never shown, so neither are its buttons.
  for (std::size_t i = 0; i < Friends.size(); ++i) EnergyButtons[i]->Visible = WakeButtons[i]->Visible = false;
}

void FriendsOnLevelScene::DeleteFriendButtons() {
  EnergyButtons.clear();
  WakeButtons.clear();
}

void FriendsOnLevelScene::CreateControls() {
  // Before ClampScroll, whose limit depends on the number of friends.
  RefreshFriends();
  ClampScroll();
}

bool FriendsOnLevelScene::OfferToFriendButtons(bool (Button::*touch)(float, float), float x, float y) {
  // Bounded by both counts, because DeleteFriendButtons leaves the friends listed without buttons.
  // One button list is enough to test, as the two grow and empty together.
  for (std::size_t i = 0; i < Friends.size() && i < EnergyButtons.size(); ++i) {
    if (WakeButtons[i]->Visible && (WakeButtons[i].get()->*touch)(x, y)) return true;
    if (EnergyButtons[i]->Visible && (EnergyButtons[i].get()->*touch)(x, y)) return true;
  }
  return false;
}

void FriendsOnLevelScene::OnTouchDown(float x, float y) {
  GUIRegistryInstance.TouchDown(x, y);
  if (OfferToFriendButtons(&Button::TouchDown, x, y)) return;
  LastTouch = {x, y};
  const GUIControl* panel = FindLayoutControl(*this, PanelMount);
  Dragging = panel && Inside(panel->GetRect(), x, y);
  Moved = false;
}

void FriendsOnLevelScene::OnTouchMove(float x, float y) {
  GUIRegistryInstance.TouchMove(x, y);
  if (OfferToFriendButtons(&Button::TouchMove, x, y)) return;
  // A move that reports the same point again is no drag and leaves Moved as it was.
  if (!Dragging || (x == LastTouch.x && y == LastTouch.y)) return;
  ScrollOffset = {ScrollOffset.x + x - LastTouch.x, ScrollOffset.y + y - LastTouch.y};
  // The axis that does not scroll is zeroed on each move, so an offset left from before the screen
  // changed between tall and wide does not linger.
  if (ScrollsAcross()) {
    ScrollOffset.y = 0;
  } else {
    ScrollOffset.x = 0;
  }
  ClampScroll();
  LastTouch = {x, y};
  Moved = true;
}

bool FriendsOnLevelScene::ScrollsAcross() const { return Graphics.ScreenHeight > Graphics.ScreenWidth; }

void FriendsOnLevelScene::ClampScroll() {
  int count = static_cast<int>(Friends.size());
  if (count <= FriendsInView) {
    ScrollOffset = {};
    CanScrollBack = CanScrollForward = false;
    return;
  }
  Point spacing = GetFriendSpacing();
  float& offset = ScrollsAcross() ? ScrollOffset.x : ScrollOffset.y;
  // With 5 friends placed 120 pixels apart the limit is -(5 - 3) * 120 = -240. The offset then
  // runs from 0, where only forward is possible, to -240, where only back is. A spacing of 0 gives
  // a limit of 0 and both flags false.
  float limit = -static_cast<float>(count - FriendsInView) * (ScrollsAcross() ? spacing.x : spacing.y);
  // A layout may list the friends the other way round, which turns the limit's sign: the bounds
  // are ordered, and the flags follow the direction from 0 towards the limit.
  offset = std::clamp(offset, std::min(limit, 0.0f), std::max(limit, 0.0f));
  CanScrollBack = limit < 0 ? offset < 0 : offset > 0;
  CanScrollForward = limit < 0 ? offset > limit : offset < limit;
}

Point FriendsOnLevelScene::GetFriendSpacing() {
  Point first = ControlRect(FirstFriendPlace).Center();
  Point second = ControlRect(SecondFriendPlace).Center();
  return {second.x - first.x, second.y - first.y};
}

void FriendsOnLevelScene::OnTouchUp(float x, float y) {
  Moved = false;
  Dragging = false;
  for (std::size_t i = 0; i < Friends.size() && i < EnergyButtons.size(); ++i) {
    const std::string& friendId = Friends[i].PlayerId;
    // Visibility is tested first, so a hidden button never sees the release. Unlike a press, the
    // release does not stop at the first button that takes it but is offered to each visible one.
    if (EnergyButtons[i]->Visible && EnergyButtons[i]->TouchUp(x, y)) {
      GamePlayers->SendFriendRequest(friendId, SendEnergyRequest);
    }
    if (WakeButtons[i]->Visible && WakeButtons[i]->TouchUp(x, y)) {
      GamePlayers->SendFriendRequest(friendId, SendBoosterRequest);
    }
  }
}
