#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "game/shared/ResourceBar.h"
#include "game/state/GameplaySettings.h"
#include "meta/road/FriendsOnLevelScene.h"

class Button;
class StateButton;

// The booster selection before a level (CurrentLevelId), which it loads: the level number, the
// score to beat, the stars earned, two paid booster slots offered by the level's tries and the
// friends' free booster, the booster tutorial balloon and Play. Only Play's close pays for the
// selected boosters and hands them to the level through its session record. The one instance is
// SelectBoosterSceneInstance (MetaServices.h). Times are milliseconds.
class SelectBoosterScene : public FriendsOnLevelScene {
 public:
  static constexpr int SlotCount = 3;
  static constexpr int FriendSlot = 2;
  static constexpr int NoSlot = -1;
  static constexpr float TutorialShowMs = 6000;
  static constexpr float TutorialSlideMs = 600;

  SelectBoosterScene();

  // Loads the level and its textures, clears the selection, starts the tutorial balloon.
  void Open() override;
  // Pays for the selection after Play, then the base close.
  void Close(bool returning) override;
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void Reload() override;
  // Centred on "common_mount", lowered by the resource bar on a screen taller than wide.
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // Keeps the slots' on states while their buttons exist.
  void SaveSlotStates();
  // The price of the selected paid slots by resource kind.
  ResourceAmounts GetSelectionCost() const;
  bool CanAffordSelection() const;
  void UpdateDescribedSlot(int slot);
  // The booster a slot offers for the level and its tries; none when it would change nothing in
  // the level.
  BoosterOffer SlotOffer(int slot) const;
  bool IsBoosterSlotEmpty(int slot) const;
  // The friends' booster: only on the score, tile and collect goals, from its tutorial level on.
  bool IsFriendBoosterSlotOpen() const;
  bool IsAnyBoosterOffered() const;
  // The paid boosters offered, in slot order, then the friends' booster when its slot is open.
  std::vector<int> GetOfferedBoosters() const;
  void GetTutorialBalloon(Point& centre, Point& size);
  void DrawDescription(int costLines);
  void DrawTutorialBalloon();

  bool IsSlotOn(int slot) const;

  Button* PlayButton = nullptr;
  Button* CloseButton = nullptr;
  Button* InfoButton = nullptr;
  std::array<StateButton*, SlotCount> SlotButtons{};
  std::array<bool, SlotCount> SavedSlotStates{};
  int DescribedSlot = NoSlot;
  bool StartPressed = false;
  float TutorialTimeLeft = 0;

 private:
  int LevelNumber() const;
  int SlotBoosterId(int slot) const;
  void CreateOrPlaceButtons();
  void CreateOrPlaceSlots();
  void PressPlay();
  void ToggleSlot(int slot);
  void TurnSlotOff(int slot);
  void PaySelection();
  void PayPaidSlot(int slot);
  void PayFriendSlot();
  void StartFriendBoosterRefill();
  void DrawTarget();
  void DrawStars();
  // The slots' mounts and cost lines; returns the number of cost lines.
  int DrawSlots();
  void DrawFriendBoosterCount();

  // The scene Play switched to: Close pays only on the way there, not when a later switch
  // replaced it before this scene had faded out.
  BaseScene* PlayTarget = nullptr;
};
