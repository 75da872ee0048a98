#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/SaveReadBack.h"
#include "game/GameServices.h"
#include "game/state/SettingsFile.h"

namespace {

// As start-up reads it: after the level packs, whose progress it holds.
void Load() {
  LevelPacks.LoadLevelPacks("levelpacks.desc");
  LoadSettings();
}

}  // namespace

// "settings.txt" (plain text; the game keeps it scrambled) read at start-up, and its save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(SettingsFileName, FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  Load();
  CheckSaveReadsBack(SettingsFileName, Load, SaveSettings);
  return 0;
}
