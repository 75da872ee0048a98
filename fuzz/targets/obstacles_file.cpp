#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/GameServices.h"

// "obstacles.desc" (plain text; the game keeps it scrambled), read at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("obstacles.desc", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  return 0;
}
