#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "social/shop/Offers.h"

// "offers.desc" (plain text; the game keeps it scrambled), read at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("offers.desc", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  LoadOffers("offers.desc");
  return 0;
}
