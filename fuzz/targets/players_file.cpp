#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/SaveReadBack.h"
#include "social/players/PlayerRegistry.h"

// "players.txt" (UTF-8 text; the game keeps it as scrambled UTF-16) read at start-up, and its save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutWideSaveFile(PlayerRegistry::FileName, FuzzGame::AsText(data, size));
  FuzzGame::Mount();
  LoadPlayers();
  CheckSaveReadsBack(PlayerRegistry::FileName, LoadPlayers, SavePlayers);
  return 0;
}
