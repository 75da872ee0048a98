#pragma once

class DescObstacle;
class Tile;

// An obstacle standing on a cell, owned by that cell's `Tile`. Dynamic obstacles move to a
// neighbouring cell every Period removal passes (ByTime 0) or milliseconds (ByTime 1).
class Obstacle {
 public:
  static constexpr float FirstMoveTimer = 1000.0f;

  const DescObstacle* Type = nullptr;
  int HitPoints = 1;
  int ByTime = 0;
  int Period = 1;
  float Phase = 0.0f;  // ms, animation clock of its sprite
  float MoveTimer = FirstMoveTimer;
  float MoveAnim = 0.0f;  // ms left of the move animation
  int Moving = 0;
  // The cell it stands on (until a move ends) and the cell it moves to.
  Tile* Owner = nullptr;
  Tile* Target = nullptr;

  // A fresh obstacle of the type on the owner cell, with the type's default hit points.
  void Init(const DescObstacle& type, Tile& owner);
  // Takes one hit point and plays the hit or the destruction; the caller removes an obstacle left
  // with 0 hit points or fewer.
  void Hit();
  // Half-way through a move: the target cell takes this obstacle over (the owner cell gives up its
  // ownership, so this object now belongs to Target) and the left cell gets the type's child.
  void HandOver();
};
