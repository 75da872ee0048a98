#pragma once

#include <array>

// The actions a player buys with gold during a level.
enum InGameAction : int {
  ActionShuffleField = 0,
  ActionChangeGravity = 1,
  ActionShowField = 2,
  ActionSkipLevel = 3,
  ActionDetonate = 4,
  ActionAddFireball = 5,
  // Where an action is kept pending: none is.
  ActionNone = 6,
};

constexpr int InGameActionCount = 6;

inline constexpr std::array<const char*, InGameActionCount> InGameActionNames = {
    "SHUFFLE_FIELD", "CHANGE_GRAVITY", "SHOW_FIELD", "SKIP_LEVEL", "DETONATE", "ADD_FIREBALL",
};
