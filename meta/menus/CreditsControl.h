#pragma once

#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"
#include "meta/menus/CreditsLine.h"

// The lines of the credits, laid out one under another in a rectangle of the screen and
// scrolled by dragging. It never takes a touch, so the scene's buttons still get every one; the
// scene draws the lines. Pixels.
class CreditsControl : public GUIElement {
 public:
  static constexpr const char* FileName = "credits.txt";
  // Every text line, whatever its scale, takes this share of a tile's height.
  static constexpr float TextLineTiles = 0.75f;
  // The width the lines take at loading, of the rectangle's.
  static constexpr float LoadedWidthShare = 0.99f;

  explicit CreditsControl(const ::Rect& rect);

  // Places each line under the one before, from the top moved by the scroll.
  void Update() override;
  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  bool TouchUp(float x, float y) override;

  // Reads the lines of the file (the language's first, UTF-16 as written); none when it is absent.
  void Load();
  // After a change of screen size: the lines take the rectangle's full width, from the top.
  void SetRect(const ::Rect& rect);
  // Keeps the scroll between 0 and the place where the last line ends at the bottom; 0 when the
  // lines fit.
  void ClampScroll();

  ::Rect Rect;
  bool Dragging = false;
  Point LastTouch;
  bool Moved = false;
  // Pixels, 0 or less.
  float ScrollOffset = 0;
  std::vector<CreditsLine> Lines;

 private:
  void SizeLine(CreditsLine& line, float width);
};
