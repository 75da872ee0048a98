#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

class DescDocument;

// Every sprite read from the sprite files, sorted by name. The one instance is
// SpriteRegistryInstance (EngineServices.h).
class SpriteRegistry {
 public:
  // Registers every "<Sprite>" block of a (scrambled) sprite file; nothing when it is missing.
  void LoadSprites(const std::string& fileName);
  // The sprite of a block; when the name is taken, the sprite registered first.
  Sprite* RegisterSprite(const DescDocument& block);
  // Exact name; null when absent.
  Sprite* FindSprite(const std::string& name) const;
  // The size variant of every sprite's texture.
  void ResolveTextures(const std::string& suffix);
  void ClearSprites();

  std::vector<std::unique_ptr<Sprite>> Sprites;
};
