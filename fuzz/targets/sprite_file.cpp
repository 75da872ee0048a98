#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "engine/EngineServices.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/TileSize.h"

// A sprite file (plain text; the game keeps it scrambled) loaded at start-up, and its frames picked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("fuzzed.sprites", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  TextureManagerInstance.RegisterAllTextures();
  SpriteRegistryInstance.LoadSprites("fuzzed.sprites");
  SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
  // Every sprite is drawn at once and later, as an animation is.
  for (const auto& sprite : SpriteRegistryInstance.Sprites) {
    Rect frame;
    sprite->FrameUV(0, frame);
    sprite->FrameUV(123456, frame);
  }
  return 0;
}
