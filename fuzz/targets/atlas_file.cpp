#include "engine/EngineServices.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"

// An atlas file (plain text, as the game reads it), named in "textures.atlases" and switched to
// as start-up does, over the game's pictures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(TextureManager::AtlasListFile, "TextureAtlases={ fuzzed.atlas }", false);
  FuzzGame::PutUserFile("fuzzed.atlas", FuzzGame::AsText(data, size), false);
  FuzzGame::Mount();
  TextureManagerInstance.RegisterAllTextures();
  TextureManagerInstance.SwitchAtlasSet("", "");
  for (const auto& atlas : TextureManagerInstance.Atlases) atlas->ApplyRegionUVs();
  return 0;
}
