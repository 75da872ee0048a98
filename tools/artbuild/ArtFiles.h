#pragma once

#include <string>
#include <vector>

#include "tools/artbuild/ArtManifest.h"

// A region of an atlas image, in its pixels.
struct PlacedRegion {
  std::string TextureName;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// The texts the art build writes beside the images, in the game's descriptor format.

// An atlas file: the "<TextureAtlas>" block with one "<Sprite>" block per region.
std::string AtlasFileText(const std::string& atlasName, const std::string& imageName,
                          const std::vector<PlacedRegion>& regions);
// The sprite file: one "<Sprite>" block per sprite of the manifest, its grid from its texture.
std::string SpriteFileText(const ArtManifest& manifest);
// "textures.atlases", "sprites.preload" and "textures.preload": one list on one line, as the game
// reads the first with its line ends blanked.
std::string FileListText(const std::string& key, const std::vector<std::string>& names);
