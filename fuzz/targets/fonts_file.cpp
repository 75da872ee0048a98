#include "engine/EngineServices.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "game/GameServices.h"
#include "game/state/StartupLoader.h"

namespace {

constexpr int TextsAndFontsStep = 1;

}  // namespace

// "fonts.desc" (plain text; the game keeps it scrambled) read by start-up's step of texts and
// fonts, which loads the fonts it names from the game's data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(FontManager::FontListFile, FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  StartupStep = TextsAndFontsStep;
  LoadNextStartupStep();
  return 0;
}
