#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "meta/comics/ComicsCatalog.h"

// "comics.desc" (plain text; the game keeps it scrambled), read at start-up, and the triggers of the first level looked up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("comics.desc", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  LoadComics("comics.desc");
  FindComicTrigger("level001.lvl", 0);
  FindComicTrigger("level001.lvl", 1);
  return 0;
}
