#include "engine/EngineServices.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"

// A string table (UTF-8 text; the game reads it as UTF-16), loaded as start-up loads
// "strings.txt", and a text looked up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutWideUserFile("strings.txt", FuzzGame::AsText(data, size));
  FuzzGame::Mount();
  LocalizationInstance.LoadFile("strings.txt");
  LocalizationInstance.GetPlatformText("credits");
  return 0;
}
