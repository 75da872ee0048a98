#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"

// "textures.atlases" (plain text, as the game reads it) and the atlases it names, switched to at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("textures.atlases", FuzzGame::AsText(data, size), false);
  FuzzGame::Mount();
  TextureManagerInstance.RegisterAllTextures();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  return 0;
}
