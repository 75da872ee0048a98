#pragma once

#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"

// One entry of the booster information: a booster (0..16) or an in-game action (0..5), placed on
// screen by the list.
struct BoosterInfoEntry {
  int Id = 0;
  bool IsBooster = true;
  // Top-left on screen, set every update; the size of the entry template.
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};

// The list of the booster information: entries the size of the template stacked from the top of
// the clip window, scrolled by dragging (no inertia). The scene draws them. Screen pixels.
class BoosterInfoControl : public GUIElement {
 public:
  // Boosters whose effect is plain on the field when the level starts; the level's own list
  // leaves them out.
  static constexpr int SelfEvidentBoosters[] = {1, 2, 3, 9, 15};

  BoosterInfoControl(const Rect& clipRect, const Rect& mountRect);

  // One booster entry per id of a non-empty list, in order. An empty list explains the current
  // level: each in-game action it enables (never the gravity change), then each booster it was
  // entered with, but the self-evident ones. Ids outside their tables are left out. Back at the
  // top.
  void Fill(const std::vector<int>& boosters);
  // After a re-layout: the new rectangles, every entry the new template size, back at the top.
  void SetRects(const Rect& clipRect, const Rect& mountRect);

  void Update() override;
  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  bool TouchUp(float x, float y) override;

  void ClampScroll();
  float EntriesHeight() const;
  bool IsTallerThanClip() const { return EntriesHeight() > ClipRect.Height(); }

  Rect ClipRect;
  Rect MountRect;
  bool Pressed = false;
  Point LastTouch;
  bool Moved = false;
  float ScrollOffset = 0;
  float ScrollFraction = 0;
  std::vector<BoosterInfoEntry> Entries;

 private:
  void AddEntry(int id, bool isBooster);
  void AddLevelEntries();
};
