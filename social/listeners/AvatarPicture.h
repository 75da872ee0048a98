#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The size in pixels, wide and high, of the players' pictures the game asks the clients for.
constexpr int AvatarPictureSize = 200;
// The largest picture kept. A JPEG of 200 by 200 pixels takes a few tens of kilobytes; anything
// far larger is not such a picture, and each one would stay in the per-user folder for good.
constexpr std::size_t MaxAvatarPictureBytes = 1024 * 1024;

// A player's picture as a social client delivers it: JPEG bytes (starting FF D8) of a player with a
// valid id, up to MaxAvatarPictureBytes, are written to the per-user folder as the player's avatar
// file and registered as a texture, so that the picture loads on its first use. Anything else is
// ignored. True when the picture was kept.
bool SaveAvatarPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count);
