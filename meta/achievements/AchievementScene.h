#pragma once

#include "engine/graphics/Point.h"
#include "engine/gui/BaseScene.h"
#include "meta/shared/ControlLookup.h"

class AchievementControl;
struct AchievementEntry;

// Where the achievement scene's back leads.
enum class AchievementBack { Map, LevelEnd, EndComic };

// Every listed achievement goal in a scrolling list inside a dialog frame, with its progress and
// its reward or done mark. While some goal is reached and not paid, the scene pays the claimable
// entries one after another, each 350 ms after its sparks and sound. Opened from the map, or after
// a level with FromLevelEnd set. The one instance is AchievementSceneInstance (MetaServices.h).
class AchievementScene : public BaseScene {
 public:
  static constexpr float ClaimIntervalMs = 700;
  // Each claim's sparks and sound come when its timer crosses this, its payment when it crosses 0.
  static constexpr float ClaimShowMs = 350;
  static constexpr int ClaimSoundCount = 4;

  AchievementScene();

  // Plays the scene's cue when something is new, and keeps every reached goal claimable.
  void Open() override;
  void Resume() override;
  // Evaluates every achievement and forgets the list.
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchDown(float x, float y) override;
  void OnTouchMove(float x, float y) override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // After a level: the end comic when the level was won and has one, else the level-end scene.
  // Otherwise the map.
  AchievementBack BackDestination() const;
  // The knob and the track of the scroll bar, in screen pixels.
  Rect ScrollKnobRect();
  Rect ScrollTrackRect();
  // A press on a lit arrow moves the list by half a tile.
  void ClickScrollArrows(const Point& point);
  // A press on the track moves the list to that fraction of its travel.
  void ClickScrollTrack(const Point& point);
  void DragScrollKnob(float dy);

  Button* CloseButton = nullptr;
  AchievementControl* List = nullptr;
  float ClaimTimerMs = ClaimIntervalMs;
  bool FromLevelEnd = false;
  int ClaimSoundIndex = 0;
  // The scene pays by itself; nothing turns this off.
  bool AutoClaim = true;
  bool DraggingKnob = false;
  Point LastTouch;

 private:
  void UpdateClaims();
  void ShowClaim();
  void ScrollToFraction(float fraction);
  void DrawHeader();
  void DrawEntry(const AchievementEntry& entry);
  void DrawEntryTexts(const AchievementEntry& entry, const Point& offset);
  void DrawProgressBar(const AchievementEntry& entry, const Point& offset);
  void DrawReward(const AchievementEntry& entry, const Point& offset);
  void DrawRewardAmount(const char* icon, const std::u16string& amount, float startX, const Rect& area, float scale);
  Rect TemplateRect(const std::string& name, const Point& offset);
  Point EntryOffset(const AchievementEntry& entry);

  ControlLookup Lookup{"AchievementScene"};
};
