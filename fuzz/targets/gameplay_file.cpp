#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/GameServices.h"

// "gameplay.desc" (plain text; the game keeps it scrambled), read at start-up over the defaults.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("gameplay.desc", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  GameplaySettings.Load("gameplay.desc");
  return 0;
}
