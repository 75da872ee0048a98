#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/GameServices.h"
#include "game/level/TileGrid.h"

namespace {

constexpr const char* LevelFileName = "level001.lvl";

}  // namespace

// A level file (plain text; the game keeps it scrambled), read and its field laid out as a level
// start does, over the game's obstacle types.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(LevelFileName, FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  if (!CurrentLevel.LoadLevel(LevelFileName) || !CurrentLevel.PrepareLevel()) return 0;
  TileGrid grid;
  CurrentLevel.ParseField(grid);
  CurrentLevel.StartLevelOnField(grid);
  return 0;
}
