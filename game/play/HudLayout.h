#pragma once

#include <set>
#include <string>

#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class BaseScene;
class Texture;
struct GUIControl;

// The controls of a scene's layout as the in-level HUD draws them, by name. A control the layout
// lacks is logged once (the scene keeps the names already reported) and then draws nothing; its
// place reads as empty. Positions are screen pixels with the scene's draw offset.
class HudLayout {
 public:
  HudLayout(BaseScene& scene, std::set<std::string>& reported) : Scene(scene), Reported(reported) {}

  // Null when the layout has no control of that name.
  const GUIControl* Find(const std::string& name);
  bool Has(const std::string& name);
  // The control's rectangle, centre and size; all zero for a missing control.
  Rect RectOf(const std::string& name);
  Point CentreOf(const std::string& name);
  Point SizeOf(const std::string& name);

  // The control's texture over its rectangle.
  void Draw(const std::string& name);
  // The control's texture over its rectangle from the left edge to x, the texture cut at the same
  // share of its width: a bar filled that far.
  void DrawFilledTo(const std::string& name, float x);
  // The control's texture with the control's size, centred on a point.
  void DrawCentredAt(const std::string& name, Point centre, const Color& color = Color::White);

  BaseScene& Scene;

 private:
  std::set<std::string>& Reported;
};

// A texture into a rectangle, white; nothing for no texture.
void DrawTextureIn(Texture* texture, const Rect& rect);
// A rectangle of that size centred on a point.
Rect RectAround(Point centre, Point size);

// The scale at which a text fits a rectangle: as wide as the rectangle or as high as its line
// allows, whichever is smaller; 1 when the current font has nothing to measure.
float FitTextScale(const std::u16string& text, const Rect& rect);
// The current font's text centred on the rectangle's centre.
void DrawTextCentred(const std::u16string& text, const Rect& rect, float scale);
