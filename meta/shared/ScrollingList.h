#pragma once

#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"
#include "meta/shared/ScrollPosition.h"

// A list of entries the size of a template, stacked from the top of a clip window and dragged up
// and down by a press inside the window. The scene draws the entries; the list only places them.
// An entry has X, Y (its top-left on screen, set every update), Width and Height. Screen pixels.
template <typename Entry>
class ScrollingList : public GUIElement {
 public:
  ScrollingList(const Rect& clipRect, const Rect& mountRect) : ClipRect(clipRect), MountRect(mountRect) {}

  // After a re-layout: the new rectangles, every entry the new template size, back at the top.
  void SetRects(const Rect& clipRect, const Rect& mountRect) {
    ClipRect = clipRect;
    MountRect = mountRect;
    for (Entry& entry : Entries) {
      entry.Width = MountRect.Width();
      entry.Height = MountRect.Height();
    }
    ScrollOffset = 0;
    ClampScroll();
  }

  void Update() override { PlaceEntries(); }

  // The touch goes on to the elements below, so every one of them returns false.
  bool TouchDown(float x, float y) override {
    LastTouch = {x, y};
    Pressed = IsInside(ClipRect, LastTouch);
    Moved = false;
    return false;
  }

  bool TouchMove(float x, float y) override {
    if (!Pressed || (x == LastTouch.x && y == LastTouch.y)) return false;
    ScrollOffset += y - LastTouch.y;
    ClampScroll();
    LastTouch = {x, y};
    Moved = true;
    return false;
  }

  bool TouchUp(float, float) override {
    Pressed = Moved = false;
    return false;
  }

  void ClampScroll() {
    ScrollPosition position = ::ClampScroll(ScrollOffset, ClipRect.Height(), EntriesHeight());
    ScrollOffset = position.Offset;
    ScrollFraction = position.Fraction;
  }

  float EntriesHeight() const { return MountRect.Height() * static_cast<float>(Entries.size()); }
  bool IsTallerThanClip() const { return EntriesHeight() > ClipRect.Height(); }

  Rect ClipRect;
  // The entry template: its size is every entry's.
  Rect MountRect;
  bool Pressed = false;
  Point LastTouch;
  bool Moved = false;
  float ScrollOffset = 0;
  float ScrollFraction = 0;
  std::vector<Entry> Entries;

 protected:
  void PlaceEntries() {
    float y = ClipRect.top + ScrollOffset;
    for (Entry& entry : Entries) {
      entry.X = ClipRect.left;
      entry.Y = y;
      y += MountRect.Height();
    }
  }

  // A new entry of the template's size.
  Entry& AddEntry() {
    Entry& entry = Entries.emplace_back();
    entry.Width = MountRect.Width();
    entry.Height = MountRect.Height();
    return entry;
  }
};
