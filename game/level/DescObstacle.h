#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Rect.h"

class DescDocument;
class Sprite;
class Texture;

// The kinds of obstacle (`DescObstacle::Type`); also the index of the statistics counter.
enum ObstacleKind : int {
  StaticObstacle = 0,
  // Stops falling chips.
  LockObstacle = 1,
  // Moves to a neighbouring cell now and then.
  DynamicObstacle = 2,
};

// One obstacle type, read from a "<DescObstacle>" block of "obstacles.desc". Its sprites are
// looked up in the sprite registry when the block is read; an empty or unknown name is none.
class DescObstacle {
 public:
  // The sprite shown while an obstacle has at most HitPoints hits left.
  struct SpriteStep {
    const ::Sprite* StepSprite = nullptr;
    int HitPoints = 0;
  };

  std::string Name;
  // The type a moving obstacle leaves behind on the cell it moves away from; empty for none.
  std::string Child;
  std::string DieFX;  // particle emitter played where it is destroyed
  int Type = StaticObstacle;
  int MoveTime = 1000;  // ms of one move animation
  // The sprite without hit-point steps.
  const ::Sprite* Sprite = nullptr;
  std::string HitSound;
  std::string DieSound;
  std::string MoveSound;
  // Sorted by hit points, ascending.
  std::vector<SpriteStep> SpriteSteps;

  void Read(const DescDocument& block);
  // Adds a step before the steps of equal hit points already there.
  void AddSpriteStep(const ::Sprite* sprite, int hitPoints);
  // The sprite for an obstacle with that many hits left: Sprite without steps, otherwise the first
  // step that covers the hit points; none when no step does.
  const ::Sprite* SpriteFor(int hitPoints) const;
  // The sprite a new obstacle of this type starts with.
  const ::Sprite* FirstSprite() const;
  // Hit points of a new obstacle: one per sprite step, at least 1.
  int DefaultHitPoints() const;
  // The texture and frame rectangle to draw for that many hits left at a time (ms); null, and out
  // unchanged, when there is no sprite or it has no texture.
  Texture* FrameUV(int hitPoints, int timeMs, Rect& out) const;
  // Whether some step covers that many hit points (always, without steps).
  bool CoversHitPoints(int hitPoints) const;
};
