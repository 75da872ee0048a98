/*
 * Sets up an obstacle on a cell, takes its hits and passes it to its target cell during a move.
 * Owner and Target are plain pointers to tiles, while a tile's own Obstacle pointer keeps the
 * object alive.
 */
#include "game/level/Obstacle.h"

#include "engine/EngineServices.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/level/DescObstacle.h"
#include "game/level/Tile.h"

namespace {
const std::string HitEffect = "hit_obstacle";
constexpr int HitEffectLayer = 3;
}  // namespace

void Obstacle::Init(const DescObstacle& type, Tile& owner) {
  Type = &type;
  HitPoints = type.DefaultHitPoints();
  ByTime = 0;
  Period = 1;
  Phase = 0.0f;
  MoveTimer = FirstMoveTimer;
  MoveAnim = static_cast<float>(type.MoveTime);
  Moving = 0;
  Owner = &owner;
  Target = nullptr;
  // Obstacles of one type should not animate in step.
  const Sprite* sprite = type.FirstSprite();
  if (sprite && sprite->Time > 0) {
    Phase = static_cast<float>(GameRandom.Next()) * static_cast<float>(sprite->Time) / RandomGenerator::RandomMax;
  }
}

void Obstacle::Hit() {
  --HitPoints;
  bool destroyed = HitPoints <= 0;
  GamePresentation->PlaySound(destroyed ? Type->DieSound : Type->HitSound);
  GamePresentation->SpawnCellParticles(destroyed ? Type->DieFX : HitEffect, Owner->Position, HitEffectLayer);
  if (destroyed && Type->Type >= StaticObstacle && Type->Type <= DynamicObstacle) {
    GameStatistics->AddObstacleDestroyed(Type->Type);
    GameAchievements->OnObstacles();
  }
}

void Obstacle::HandOver() {
  Tile* left = Owner;
  // Emptying the left cell's pointer has to come first: SetObstacle resets that pointer, and in
  // the other order would destroy this object while its method is still running. Whatever obstacle
  // the target cell held is destroyed by the assignment.
  Target->Obstacle = std::move(left->Obstacle);
  if (!Type->Child.empty() && !left->SetObstacle(Type->Child)) {
    DebugLog("Obstacle: \"%s\" leaves the unknown type \"%s\" behind; the cell stays free\n", Type->Name.c_str(),
             Type->Child.c_str());
  }
}
