#include <string>

#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/SaveReadBack.h"
#include "social/SocialServices.h"
#include "social/players/PlayerRegistry.h"

// A VKontakte reply (JSON) given to each of the game's callbacks in turn: the profile, the
// friends and the friends who play. The players it leaves must survive "players.txt".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::Mount();
  // Start-up reads the players before the social services start.
  LoadPlayers();
  std::string json = FuzzGame::AsText(data, size);
  GameVKontakteInstance.OnProfile(json);
  GameVKontakteInstance.OnFriends(json);
  GameVKontakteInstance.OnAppUsers(json);
  CheckSaveReadsBack(PlayerRegistry::FileName, LoadPlayers, SavePlayers);
  return 0;
}
