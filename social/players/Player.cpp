/*
 * Keeps a player's furthest level and request timers up to date, and checks ids and builds picture
 * file names from them.
 */
#include "social/players/Player.h"

#include <algorithm>

#include "game/level/LevelNames.h"
#include "game/state/GameTimer.h"

namespace {

constexpr const char* AvatarPrefix = "avatar-";
constexpr const char* AvatarExtension = ".jpg";

bool IsIdCharacter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || character == '_';
}

// The sub-level decides only between equal level numbers: 8 with sub 0 is further than 7 with sub
// 2. The same level is not further, so reaching it again changes nothing.
bool IsFurther(const LevelId& candidate, const LevelId& current) {
  return candidate.Id != current.Id ? candidate.Id > current.Id : candidate.Sub > current.Sub;
}

}  // namespace

bool Player::RaiseCurrentLevel(const std::string& levelFileName) {
  if (!IsFurther(ParseLevelFileName(levelFileName), ParseLevelFileName(CurrentLevel))) return false;
  CurrentLevel = levelFileName;
  return true;
}

void Player::RestartRequestTimer(int kind) {
  GameRequestTimer* timer = FindRequestTimer(kind);
  if (!timer) timer = &RequestTimers.emplace_back(GameRequestTimer{kind, {}});
  timer->Time = UnixTimeNow();
}

// The pointer leads into RequestTimers, so it must not be kept across an addition, which can move
// the timers.
GameRequestTimer* Player::FindRequestTimer(int kind) {
  for (GameRequestTimer& timer : RequestTimers) {
    if (timer.Type == kind) return &timer;
  }
  return nullptr;
}

const GameRequestTimer* Player::FindRequestTimer(int kind) const {
  for (const GameRequestTimer& timer : RequestTimers) {
    if (timer.Type == kind) return &timer;
  }
  return nullptr;
}

bool IsValidPlayerId(const std::string& id) {
  // The empty check is needed because all_of is true for an empty range.
  return !id.empty() && std::all_of(id.begin(), id.end(), IsIdCharacter);
}

std::string AvatarFileName(const std::string& playerId) { return AvatarPrefix + playerId + AvatarExtension; }
