#pragma once

#include <string>
#include <vector>

class DescDocument;

// The kinds of obstacle (`DescObstacle::Type`); also the index of the statistics counter.
enum ObstacleKind : int {
  StaticObstacle = 0,
  // Stops falling chips.
  LockObstacle = 1,
  // Moves to a neighbouring cell now and then.
  DynamicObstacle = 2,
};

// One obstacle type, read from a "<DescObstacle>" block of "obstacles.desc".
class DescObstacle {
 public:
  // The sprite shown while an obstacle has at most HitPoints hits left.
  struct SpriteStep {
    std::string SpriteName;
    int HitPoints = 0;
  };

  std::string Name;
  // The type a moving obstacle leaves behind on the cell it moves away from; empty for none.
  std::string Child;
  std::string DieFX;  // particle emitter played where it is destroyed
  int Type = StaticObstacle;
  int MoveTime = 1000;  // ms of one move animation
  std::string Sprite;   // the sprite without hit-point steps
  std::string HitSound;
  std::string DieSound;
  std::string MoveSound;
  // Sorted by hit points, ascending.
  std::vector<SpriteStep> SpriteSteps;

  void Read(const DescDocument& block);
  // Adds a step before the steps of equal hit points already there.
  void AddSpriteStep(const std::string& spriteName, int hitPoints);
  // The sprite for an obstacle with that many hits left: Sprite without steps, otherwise the first
  // step that covers the hit points; empty when no step does.
  const std::string& SpriteNameFor(int hitPoints) const;
  // The sprite a new obstacle of this type starts with.
  const std::string& FirstSpriteName() const;
  // Hit points of a new obstacle: one per sprite step, at least 1.
  int DefaultHitPoints() const;
};
