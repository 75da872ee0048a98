#include "social/players/PlayerPictures.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "social/SocialServices.h"
#include "social/listeners/AvatarPicture.h"
#include "social/players/Player.h"

Texture* PlayerPictures::PictureOf(Player& player) {
  // Looked up until found: a picture that arrives later is registered under the same name.
  if (!player.Avatar) player.Avatar = TextureManagerInstance.FindTexture(AvatarFileName(player.Id));
  if (player.Avatar) return player.Avatar;
  if (GameFacebookInstance.Client && Requested.insert(player.Id).second) {
    GameFacebookInstance.Client->RequestPicture(player.Id, AvatarPictureSize);
  }
  return GameTextures.Avatar;
}
