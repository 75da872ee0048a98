#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "meta/achievements/AchievementManager.h"

// "ar.desc" (plain text; the game keeps it scrambled), read at start-up over the achievements.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile("ar.desc", FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  CreateAchievements();
  LoadAchievementRewards("ar.desc");
  return 0;
}
