#include "engine/graphics/Rect.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "meta/menus/CreditsControl.h"

// "credits.txt" (UTF-8 text; the game reads it as UTF-16), loaded and laid out as the credits
// scene does on a screen and then on a narrower one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutWideUserFile(CreditsControl::FileName, FuzzGame::AsText(data, size));
  FuzzGame::Mount();
  CreditsControl credits(Rect{100, 50, 1180, 670});
  credits.Load();
  credits.Update();
  credits.SetRect(Rect{0, 0, 400, 300});
  credits.ClampScroll();
  credits.Update();
  return 0;
}
