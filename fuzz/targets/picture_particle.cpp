#include "engine/fx/LoadParticleTexture.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"

// A particle texture in any format but WebP, as the particle kit's atlases load it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("fuzzed.png", FuzzGame::AsText(data, size), false);
  FuzzGame::Mount();
  LoadParticleTexture("fuzzed.png");
  return 0;
}
