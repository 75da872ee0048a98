#include "social/players/PlayerPicture.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "social/players/Player.h"

Texture* PlayerPicture(Player& player) {
  // An id comes from a social network: only one made of name characters can become a file name.
  if (!player.Avatar && IsValidPlayerId(player.Id)) {
    player.Avatar = TextureManagerInstance.FindTexture(AvatarFileName(player.Id));
  }
  return player.Avatar ? player.Avatar : GameTextures.Avatar;
}
