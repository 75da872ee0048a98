#pragma once

#include <vector>

#include "engine/graphics/Rect.h"
#include "engine/graphics/Texture.h"

class Field;
class FlyingBirds;

// The still part of a level's picture: its background, the field's outline and the cells as their
// tile layers show them, composed into a screen-sized texture once and again only when one of them
// changes. Each frame draws that texture unblended in their place (a screen of plain copies instead
// of a screen and a half of blending), then draws the still part again, the naive way, clipped to
// what lies on it and moves: the lit cells of a selection and the birds flying under the field. So
// the frame looks the same as one drawn whole. Without a renderer that can copy its frame into a
// texture, and while the cells turn at the level's end, everything is drawn the naive way.
class ComposedBoard {
 public:
  // The level's background pass: background, birds and the field's still part.
  void Draw(const Field& field, const FlyingBirds& birds);
  // Lets the composed texture go (the scene closes); the next Draw composes again.
  void Release();

 private:
  // What the composed picture shows; a change of any of it composes again.
  struct Contents {
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    // The background and the cells' textures, and the screen and texture rectangles of the
    // background, the outline and the cells.
    std::vector<const Texture*> Textures;
    std::vector<Rect> Quads;
    bool operator==(const Contents&) const = default;
  };

  static Contents ContentsOf(const Field& field);
  static bool CanCompose(const Field& field);
  // The still part, the naive way: background, birds, outline and cells.
  static void DrawNaive(const Field& field);
  void Compose(const Field& field, const Contents& contents);
  void DrawComposed();
  // The still part again where something moves over it or lights it.
  static void Redraw(const Field& field, const std::vector<Rect>& places);
  static std::vector<Rect> MovingPlaces(const Field& field, const FlyingBirds& birds);

  Texture Composed{"composed board"};
  Contents Shown;
  bool Valid = false;
};

// The in-level scene's (GameServices.cpp).
extern ComposedBoard LevelBoard;
