/*
 * Checks how a player's id leads to a picture: a file named after the id if there is one,
 * otherwise the shared default. The fixture writes the image files, starts the game and sets the
 * default texture, which PlayerPicture falls back on. A found picture is also stored in the
 * player.
 */
#include "social/players/PlayerPicture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Texture.h"
#include "social/players/Player.h"
#include "tests/meta/MapLoopFixture.h"

namespace {

class PlayerPictureTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteImages({"avatar.png", "avatar-friend7.jpg"});
    Start();
    GameTextures.Avatar = TextureManagerInstance.FindTexture("avatar.png");
  }
};

}  // namespace

TEST_F(PlayerPictureTest, APlayersPictureIsTheFileOfTheirIdOrTheDefault) {
  struct Case {
    std::string Id;
    std::string Picture;
    const char* Label;
  };
  const Case cases[] = {
      {"friend7", "avatar-friend7.jpg", "the picture saved for the id"},
      {"friend9", "avatar.png", "no picture for the id: the default"},
      {"../friend7", "avatar.png", "an id that could name a path is never looked up"},
      {"avatar-friend7", "avatar.png", "nor does a prefix make one"},
  };
  for (const Case& c : cases) {
    Player player;
    player.Id = c.Id;
    const Texture* picture = PlayerPicture(player);
    ASSERT_NE(nullptr, picture) << c.Label;
    EXPECT_EQ(c.Picture, picture->Name) << c.Label;
  }
}

TEST_F(PlayerPictureTest, AFoundPictureIsKeptWithThePlayer) {
  Player player;
  player.Id = "friend7";
  PlayerPicture(player);
  ASSERT_NE(nullptr, player.Avatar);
  EXPECT_EQ("avatar-friend7.jpg", player.Avatar->Name);
}
