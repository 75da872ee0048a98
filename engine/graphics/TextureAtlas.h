#pragma once

#include <string>
#include <vector>

#include "engine/graphics/AtlasRegion.h"

class DescDocument;
class Texture;

// An atlas image cut into named regions. Each region is drawn as a texture of its own name whose
// offsets point into the atlas image.
class TextureAtlas {
 public:
  // Reads the atlas file of the size set, else the plain file, else the one of the fallback set.
  TextureAtlas(const std::string& fileName, const std::string& set, const std::string& fallback);

  // Sets the offset and scale of every region's texture from its place in the atlas image.
  void ApplyRegionUVs();
  // Takes the "<Sprite>" blocks of a "<TextureAtlas>" body; the first region of a name wins.
  void ReadRegions(const DescDocument& body);
  // The region of a texture name, null when none.
  const AtlasRegion* FindRegion(const std::string& textureName) const;

  std::string Name;
  std::string TextureName;
  Texture* ImageTexture = nullptr;
  // Sorted by texture name, bytewise.
  std::vector<AtlasRegion> Regions;

 private:
  void Load(const std::string& fileName, const std::string& set, const std::string& fallback);
};
