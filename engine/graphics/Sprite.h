#pragma once

#include <string>

#include "engine/graphics/Color.h"
#include "engine/graphics/Rect.h"

class DescDocument;
class Texture;

// A named animation: a texture cut into SizeX columns and SizeY rows of frames, played row by row
// over Time milliseconds, drawn in a colour.
class Sprite {
 public:
  static constexpr int DefaultTime = 500;

  // Reads "Name", "Texture", "SizeX", "SizeY", "Time" and "Color" of a "<Sprite>" block body.
  void Read(const DescDocument& block);
  // The texture of the size variant when there is one, else the plain texture.
  void ResolveTexture(const std::string& suffix);
  // The texture rectangle of the frame shown at the time (ms, counted from the start); out is
  // unchanged when the sprite has no texture.
  void FrameUV(int timeMs, Rect& out) const;

  std::string Name;
  int SizeX = 1;
  int SizeY = 1;
  int Time = DefaultTime;
  std::string TextureName;
  Texture* SpriteTexture = nullptr;
  Color SpriteColor = Color::White;
};
