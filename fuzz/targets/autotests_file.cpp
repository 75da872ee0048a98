#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/state/AutoTestList.h"

// "autotests.desc" (plain text, as the game reads it), read at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("autotests.desc", FuzzGame::AsText(data, size), false);
  FuzzGame::Mount();
  LoadAutoTests("autotests.desc");
  return 0;
}
