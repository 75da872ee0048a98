#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"

// The base of the scenes before and after a level (booster selection, level end): the friends
// with a score on the level (CurrentLevelId), each with a pair of request buttons (send energy,
// send a booster), and a drag that scrolls their panel "fol_mount" of the layout
// "friendsonlevel_h"/"_v". The panel is not drawn and its buttons stay hidden, so they take no
// touch; the drag still follows presses inside the panel. Positions are screen pixels.
class FriendsOnLevelScene : public BaseScene {
 public:
  static constexpr const char* LayoutName = "friendsonlevel";
  // The panel shows this many friends without scrolling.
  static constexpr int FriendsInView = 3;

  struct FriendEntry {
    std::string PlayerId;
    int Score = 0;
  };

  FriendsOnLevelScene();

  // Friends with their scores, best first, and a button pair for each (the lists only grow), all
  // hidden.
  void RefreshFriends();
  // Every request button deleted; the friends stay listed.
  void DeleteFriendButtons();
  void CreateControls() override;
  void OnTouchDown(float x, float y) override;
  void OnTouchMove(float x, float y) override;
  // The derived scenes call it last in their own release, with the same point: a request to a
  // friend goes only when its cooldown is over and the network check passes (PlayerHooks).
  void OnTouchUp(float x, float y) override;
  // Keeps ScrollOffset within the friends beyond the first three, and sets the two flags.
  void ClampScroll();
  // From the first friend's place to the second's ("rect_fol_friend1" to "rect_fol_friend2").
  Point GetFriendSpacing();

  bool Dragging = false;
  Point LastTouch;
  bool Moved = false;
  // Only x is used on a screen taller than wide, only y otherwise.
  Point ScrollOffset;
  bool CanScrollBack = false;
  bool CanScrollForward = false;
  std::vector<FriendEntry> Friends;
  // One pair per friend, same index; owned here, not by the GUI registry.
  std::vector<std::unique_ptr<Button>> EnergyButtons;
  std::vector<std::unique_ptr<Button>> WakeButtons;

 protected:
  // The rect of a layout control with the scene's draw offset; empty, logged once, when missing.
  Rect ControlRect(const std::string& name);
  // The layout of the scenes around a level: centred on "common_mount", lowered by the resource
  // bar on a screen taller than wide.
  void LoadLayoutOnMount(bool skipTextures);
  // Before the controls exist: a new button of the control and its "_hl" form, in the GUI
  // registry (null when the layout lacks them). After: the button moves to the control again,
  // taking its size too when asked.
  void CreateOrPlaceButton(Button*& button, const std::string& name, bool resize);
  static void PlaceButton(Button& button, const Rect& place, bool resize);

 private:
  std::unique_ptr<Button> MakeFriendButton(const std::string& name);
  bool OfferToFriendButtons(bool (Button::*touch)(float, float), float x, float y);
  bool ScrollsAcross() const;
};
