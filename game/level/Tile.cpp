/*
 * Turns a level's cell code into a chip, layers and an obstacle or bonus, then advances the cell's
 * obstacle and wildcard clocks by the elapsed time. Parse clears the cell first and finds letters
 * wherever they stand in the code; a number follows directly after its letter. An obstacle letter
 * rules out a bonus, because 'm' serves both as a bonus letter and as the moves period. A moving
 * obstacle changes tiles half-way, and Update returns true for that call.
 */
#include "game/level/Tile.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/level/Level.h"

namespace {

struct LetterValue {
  char Letter;
  int Value;
};

struct ObstacleLetter {
  char Letter;
  const char* TypeName;
};

// Searched in this order; the first letter the code holds wins.
constexpr ObstacleLetter ObstacleLetters[] = {
    {'f', "static_a"}, {'g', "lock_a"}, {'n', "dynamic0_a"}, {'h', "dynamic1_a"}, {'i', "dynamic3_a"},
};
constexpr LetterValue LayerLetters[] = {{'w', 3}, {'x', 2}, {'y', 1}};
constexpr LetterValue BonusLetters[] = {
    {'j', 1}, {'k', 2}, {'l', 3}, {'m', 4}, {'p', 5}, {'q', 6}, {'r', 7}, {'s', 8},
};

constexpr char NoCellLetter = '-';
constexpr char WildcardLetter = 'a';
constexpr char EmptyCellLetter = 'b';
constexpr char RandomColourLetter = '0';
constexpr char MovesPeriodLetter = 'm';
constexpr char SecondsPeriodLetter = 't';
constexpr float MsPerSecond = 1000.0f;
constexpr float ChipPhaseRangeMs = 3000.0f;
// Longer than any level lasts, and within an int: an overlong period written in a level waits
// instead of wrapping round to a negative one that would move the obstacle every frame.
constexpr float LongestMovePeriod = 1.0e9f;

bool Holds(const std::string& code, char letter) { return code.find(letter) != std::string::npos; }

template <typename Entry, std::size_t Count>
const Entry* FirstHeld(const std::string& code, const Entry (&entries)[Count]) {
  // The order of the table decides, not the order in the code: "xw" gives 3 layers, because 'w' is
  // listed before 'x'.
  for (const Entry& entry : entries) {
    if (Holds(code, entry.Letter)) return &entry;
  }
  return nullptr;
}

// The whole number written right after the first occurrence of a letter.
long long NumberAfter(const std::string& code, char letter) {
  // The letter has to be in the code, which the callers check first. In "n3m5" the letter 'm'
  // gives 5; a letter with no number after it gives 0.
  return std::atoll(code.c_str() + code.find(letter) + 1);
}

}  // namespace

void Tile::Clear() {
  ChipKind = NoCell;
  BonusKind = NoBonus;
  TileLayers = 0;
  Mark = NoMark;
  NextLink = nullptr;
  Obstacle.reset();
  Phase = 0.0f;
}

void Tile::Parse(const std::string& code, const Level& level) {
  Clear();
  if (Holds(code, NoCellLetter)) return;
  ParseChip(code, level);
  const LetterValue* layers = FirstHeld(code, LayerLetters);
  TileLayers = layers ? layers->Value : 0;
  if (!ParseObstacle(code)) ParseBonus(code);
}

void Tile::ParseChip(const std::string& code, const Level& level) {
  if (Holds(code, WildcardLetter)) {
    ChipKind = WildcardChip;
  } else if (Holds(code, EmptyCellLetter)) {
    ChipKind = EmptyCell;
  } else if (Holds(code, RandomColourLetter)) {
    ChipKind = level.SpawnColour();
  } else {
    std::size_t digit = code.find_first_of("123456789");
    // The first digit is the colour, counted from 0: "3f5" gives kind 2, and its 5 becomes the
    // obstacle's hit points. Without a digit the kind stays NoCell from Clear.
    if (digit != std::string::npos) ChipKind = code[digit] - '1';
  }
}

bool Tile::ParseObstacle(const std::string& code) {
  const ObstacleLetter* letter = FirstHeld(code, ObstacleLetters);
  if (!letter) return false;
  // An unknown type leaves the cell without obstacle; its letters still are no bonus letters.
  if (!SetObstacle(letter->TypeName)) {
    DebugLog("Tile: no obstacle type \"%s\" for the cell code \"%s\"\n", letter->TypeName, code.c_str());
    return true;
  }
  long long hitPoints = NumberAfter(code, letter->Letter);
  // Replaces the type's default set by Init. A missing, zero or negative number gives 1, and a
  // huge one is limited before the cast to int.
  Obstacle->HitPoints = hitPoints > 0 ? static_cast<int>(std::min<long long>(hitPoints, std::numeric_limits<int>::max())) : 1;
  if (Obstacle->Type->Type == DynamicObstacle) ParseMovePeriod(code);
  return true;
}

void Tile::ParseMovePeriod(const std::string& code) {
  float period;
  if (Holds(code, MovesPeriodLetter)) {
    Obstacle->ByTime = 0;
    // A missing number or one below 1 becomes one pass.
    period = std::max(static_cast<float>(NumberAfter(code, MovesPeriodLetter)), 1.0f);
  } else {
    Obstacle->ByTime = 1;
    long long seconds;
    if (Holds(code, SecondsPeriodLetter)) {
      seconds = NumberAfter(code, SecondsPeriodLetter);
    } else {
      DebugLog("Tile: the cell code \"%s\" gives its moving obstacle no period; it reads the seconds at its start\n",
               code.c_str());
      seconds = std::atoll(code.c_str());
    }
    // Kept in milliseconds: "t5" gives 5000, and a bare "t" gives the minimum of 1000.
    period = std::max(static_cast<float>(seconds) * MsPerSecond, MsPerSecond);
  }
  // The slowdown scales both kinds of period: at a factor of 1.5, 3000 ms become 4500. The limit
  // has to come before the cast, as converting a float beyond int's range is undefined.
  float slowed = std::min(period * GameplaySettings.ObstacleSlowdown, LongestMovePeriod);
  Obstacle->Period = static_cast<int>(slowed);
  // The first wait lasts the whole period instead of the FirstMoveTimer set by Init.
  Obstacle->MoveTimer = slowed;
}

void Tile::ParseBonus(const std::string& code) {
  const LetterValue* bonus = FirstHeld(code, BonusLetters);
  BonusKind = bonus ? bonus->Value : NoBonus;
  // A bonus on a cell that is not there could never go off.
  if (ChipKind == NoCell && BonusKind != NoBonus) {
    DebugLog("Tile: the cell code \"%s\" puts a bonus on no cell; it is ignored\n", code.c_str());
    BonusKind = NoBonus;
  }
  // Set with or without a bonus; cells with an obstacle letter do not get here and keep the 0 from
  // Clear.
  Phase = static_cast<float>(GameRandom.Next()) * ChipPhaseRangeMs / RandomGenerator::RandomMax;
}

bool Tile::SetObstacle(const std::string& typeName) {
  // Dropped before the lookup, so an unknown type also leaves the cell without its old obstacle.
  Obstacle.reset();
  const DescObstacle* type = ObstacleTypes.Find(typeName);
  if (!type) return false;
  // The leading :: is needed because the member Obstacle hides the class name here.
  Obstacle = std::make_unique<::Obstacle>();
  Obstacle->Init(*type, *this);
  return true;
}

bool Tile::Update(float deltaMs, float wildcardAnimationPeriodMs) {
  bool handedOver = false;
  if (Obstacle) {
    // The reference stays valid through a hand-over: the object only changes owner.
    ::Obstacle& obstacle = *Obstacle;
    obstacle.Phase += deltaMs;
    if (obstacle.Type->Type == DynamicObstacle) {
      if (obstacle.Moving) {
        obstacle.MoveAnim -= deltaMs;
        bool pastHalf = obstacle.MoveAnim < 0.5f * static_cast<float>(obstacle.Type->MoveTime);
        // Owner stays the left cell until the move ends, so this comparison fails once the target
        // tile holds the object, and the hand-over happens once per move. With a MoveTime of 400
        // it comes when MoveAnim drops below 200; after that the target tile's Update runs the
        // clock.
        if (pastHalf && obstacle.Owner->Obstacle.get() == &obstacle) {
          obstacle.HandOver();
          handedOver = true;
        }
        // Tested after the hand-over, so one long step that passes both points still transfers the
        // object before Owner changes and Target is cleared.
        if (obstacle.MoveAnim <= 0.0f) {
          obstacle.Owner = obstacle.Target;
          obstacle.Target = nullptr;
          obstacle.Moving = 0;
          obstacle.MoveTimer = static_cast<float>(obstacle.Period);
          obstacle.MoveAnim = static_cast<float>(obstacle.Type->MoveTime);
        }
      } else if (obstacle.ByTime == 1) {
        // Only waits measured in time run down here; a period in removal passes is not touched by
        // elapsed time.
        obstacle.MoveTimer -= deltaMs;
      }
    }
  }
  // A negative WildcardTime means the animation is idle. From 0 it counts up to the period, then
  // drops to -1 and stays there until it is set again.
  if (ChipKind == WildcardChip && WildcardTime >= 0.0f && WildcardTime < wildcardAnimationPeriodMs) {
    WildcardTime += deltaMs;
  } else {
    WildcardTime = -1.0f;
  }
  return handedOver;
}
