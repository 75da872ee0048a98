#pragma once

#include <memory>
#include <string>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "game/GameServices.h"

// Registers a sprite as a sprites file would describe it.
inline Sprite* RegisterTestSprite(const std::string& name, int timeMs = Sprite::DefaultTime, int columns = 1,
                                  int rows = 1) {
  return SpriteRegistryInstance.RegisterSprite(DescDocument("Name=" + name + "\nTime=" + std::to_string(timeMs) +
                                                            "\nSizeX=" + std::to_string(columns) +
                                                            "\nSizeY=" + std::to_string(rows) + "\n"));
}

// Registers an obstacle type the way "obstacles.desc" would describe it.
inline const DescObstacle* RegisterTestObstacle(const std::string& name, int type, const std::string& child = "") {
  auto obstacle = std::make_unique<DescObstacle>();
  obstacle->Name = name;
  obstacle->Type = type;
  obstacle->Child = child;
  obstacle->HitSound = name + "_hit.ogg";
  obstacle->DieSound = name + "_die.ogg";
  obstacle->DieFX = name + "_die";
  obstacle->MoveSound = name + "_move.ogg";
  return ObstacleTypes.Register(std::move(obstacle));
}

// The five types the cell codes name, with the kinds the default data gives them.
inline void RegisterCellCodeObstacles() {
  RegisterTestObstacle("static_a", StaticObstacle);
  RegisterTestObstacle("lock_a", LockObstacle);
  RegisterTestObstacle("dynamic0_a", DynamicObstacle);
  RegisterTestObstacle("dynamic1_a", DynamicObstacle);
  RegisterTestObstacle("dynamic3_a", DynamicObstacle, "static_a");
}
