/*
 * Reads sprite files into one list sorted by name, which makes both registration and lookup binary
 * searches. Loading adds to what is there, so several files can fill the registry; ResolveTextures
 * then goes over the whole list.
 */
#include "engine/graphics/SpriteRegistry.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"

namespace {

constexpr const char* SpriteTag = "<Sprite>";

auto LowerBound(const std::vector<std::unique_ptr<Sprite>>& sprites, const std::string& name) {
  return std::lower_bound(sprites.begin(), sprites.end(), name,
                          [](const std::unique_ptr<Sprite>& sprite, const std::string& key) { return sprite->Name < key; });
}

}  // namespace

void SpriteRegistry::LoadSprites(const std::string& fileName) {
  std::string text;
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) return;
  DescDocument document(text);
  DescDocument block;
  for (const TextPair& pair : document.Blocks) {
    if (pair.First != SpriteTag) continue;
    block.SetText(pair.Second);
    RegisterSprite(block);
  }
}

Sprite* SpriteRegistry::RegisterSprite(const DescDocument& block) {
  auto sprite = std::make_unique<Sprite>();
  sprite->Read(block);
  auto at = LowerBound(Sprites, sprite->Name);
  // A repeated name drops the sprite just read and hands back the one already kept.
  if (at != Sprites.end() && (*at)->Name == sprite->Name) return at->get();
  // Inserting at the lower bound keeps the order the searches need. Only the owning pointers
  // shift, so sprite addresses given out earlier stay valid.
  return Sprites.insert(at, std::move(sprite))->get();
}

Sprite* SpriteRegistry::FindSprite(const std::string& name) const {
  auto at = LowerBound(Sprites, name);
  return at != Sprites.end() && (*at)->Name == name ? at->get() : nullptr;
}

void SpriteRegistry::ResolveTextures(const std::string& suffix) {
  for (const auto& sprite : Sprites) sprite->ResolveTexture(suffix);
}

// Destroys the sprites, so pointers from FindSprite or RegisterSprite must not be used afterwards.
void SpriteRegistry::ClearSprites() { Sprites.clear(); }
