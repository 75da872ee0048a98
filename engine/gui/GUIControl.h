#pragma once

#include <string>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class BaseScene;
class DescDocument;
class Texture;

// One named, placed image of a scene layout. The rectangle is in screen pixels; the owning
// scene's draw offset moves it when it is placed or drawn.
struct GUIControl {
  // Layouts are designed on a square of this many units, mapped onto the smaller screen side.
  static constexpr float DesignSide = 1536;

  // Reads "Name", "Texture" and "Rect" of a "<GUIControl>" block body; what is missing stays empty.
  void Read(const DescDocument& block, BaseScene* owner);

  // The rectangle moved by the owner's draw offset.
  ::Rect GetRect() const;
  Point GetCenter() const;
  // Width and height.
  Point GetSize() const;
  // One white quad of the whole texture over the rectangle, moved by the offset.
  void DrawAt(const Point& offset) const;
  void Draw() const;

  std::string Name;
  // Null when the layout names none or the name is not found.
  ::Texture* Texture = nullptr;
  ::Rect Rect;
  BaseScene* Owner = nullptr;
};
