/*
 * Turns a star number or a rectangle into one spawn of a named emitter: each function picks the
 * name, the place and the scale, and SpawnUntilIdle hands them on for TopEffectLayer.
 */
#include "game/play/GameParticles.h"

#include "engine/EngineServices.h"
#include "engine/fx/ParticleEffects.h"
#include "game/GameServices.h"
#include "game/play/HudAnchors.h"
#include "game/play/TopEffects.h"

namespace {

constexpr float EmitterCellSize = 156.0f;
constexpr float FireworksScale = 3.0f;
constexpr int FirstStar = 1;
constexpr int LastStar = 3;
constexpr float Percent = 100.0f;
const std::string FieldStarPrefix = "Score Reached Star ";
const std::string InterfaceStarPrefix = "interface_star_";
const std::string FireworksEmitter = "Fireworks";

// A share of 0..1 in whole percent steps' worth of the generator, as the fireworks place their
// bursts.
float RandomShare() {
  // Next() scaled to 0..100 and back to 0..1: a draw of half of RandomMax becomes 50, then 0.5.
  return static_cast<float>(GameRandom.Next()) * Percent / static_cast<float>(RandomGenerator::RandomMax) / Percent;
}

void SpawnUntilIdle(const std::string& name, Point at, float scale) { SpawnParticles(0, TopEffectLayer, at, name, scale); }

}  // namespace

// With a TileSize of 78 this is 78 / 156 = 0.5, and fireworks are then spawned at 1.5.
float CellParticleScale() { return TileSize / EmitterCellSize; }

std::string StarEffectName(int star, bool onField) {
  return (onField ? FieldStarPrefix : InterfaceStarPrefix) + std::to_string(star);
}

void SpawnFieldStarFX(int star) {
  // The range test comes first, so StarPosition is asked for stars 1 to 3 alone.
  Point at = star >= FirstStar && star <= LastStar ? GameHudAnchors->StarPosition(star) : Point{};
  SpawnUntilIdle(StarEffectName(star, true), at, CellParticleScale());
}

void SpawnInterfaceStarFX(int star, const Rect& rect) {
  SpawnUntilIdle(StarEffectName(star, false), rect.Center(), rect.Width() / EmitterCellSize);
}

void SpawnFireworksFX(const Rect& rect) {
  // Across is drawn before down, so each burst takes two numbers from GameRandom.
  float across = RandomShare();
  float down = RandomShare();
  Point at{rect.left + (rect.right - rect.left) * across, rect.top + (rect.bottom - rect.top) * down};
  SpawnUntilIdle(FireworksEmitter, at, CellParticleScale() * FireworksScale);
}
