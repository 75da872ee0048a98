#include "engine/graphics/SpriteRegistry.h"

#include <algorithm>

#include "engine/files/DescDocument.h"

namespace {

auto LowerBound(const std::vector<std::unique_ptr<Sprite>>& sprites, const std::string& name) {
  return std::lower_bound(sprites.begin(), sprites.end(), name,
                          [](const std::unique_ptr<Sprite>& sprite, const std::string& key) { return sprite->Name < key; });
}

}  // namespace

Sprite* SpriteRegistry::RegisterSprite(const DescDocument& block) {
  auto sprite = std::make_unique<Sprite>();
  sprite->Read(block);
  auto at = LowerBound(Sprites, sprite->Name);
  if (at != Sprites.end() && (*at)->Name == sprite->Name) return at->get();
  return Sprites.insert(at, std::move(sprite))->get();
}

Sprite* SpriteRegistry::FindSprite(const std::string& name) const {
  auto at = LowerBound(Sprites, name);
  return at != Sprites.end() && (*at)->Name == name ? at->get() : nullptr;
}

void SpriteRegistry::ResolveTextures(const std::string& suffix) {
  for (const auto& sprite : Sprites) sprite->ResolveTexture(suffix);
}

void SpriteRegistry::ClearSprites() { Sprites.clear(); }
