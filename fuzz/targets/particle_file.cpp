#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "engine/fx/ParticleEffects.h"

// The particle effects file (plain text, as the game reads it) loaded into the particle kit with its textures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("particles.ptc", FuzzGame::AsText(data, size), false);
  FuzzGame::Mount();
  InitParticles("particles.ptc");
  ShutdownFX();
  return 0;
}
