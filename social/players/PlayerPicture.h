#pragma once

class Player;
class Texture;

// The player's picture: the avatar texture once found, else the picture file of the player's id
// (a bare name of the file index, looked up only for an id that can be one), else the default
// "avatar.png". Null only when even the default is missing.
Texture* PlayerPicture(Player& player);
