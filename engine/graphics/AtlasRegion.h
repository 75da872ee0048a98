#pragma once

#include <string>

class DescDocument;

// A named part of an atlas image, in pixels of the image with the origin top left.
struct AtlasRegion {
  // Reads "Texture", "OffsetX", "OffsetY", "Width" and "Height" of a "<Sprite>" block body.
  void Read(const DescDocument& block);

  std::string TextureName;
  int OffsetX = 0;
  int OffsetY = 0;
  int Width = 0;
  int Height = 0;
};
