#pragma once

#include <set>
#include <string>

class Player;
class Texture;

// The pictures of players in the social scenes: the player's avatar file once it is there, the
// default avatar meanwhile. A missing picture is asked of the Facebook client once per player and
// run, not on every frame the player is drawn.
class PlayerPictures {
 public:
  // Null only when the default avatar is missing too.
  Texture* PictureOf(Player& player);
  void Clear() { Requested.clear(); }

 private:
  std::set<std::string> Requested;
};
