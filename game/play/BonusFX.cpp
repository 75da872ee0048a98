/*
 * Sends earned bonuses flying to their cells and gives them to the field on landing. Each spawn
 * function checks the target, builds the curve, attaches particles and moves the flight into one
 * of the effect host's two lists, active or delayed. From then on the host owns it, and OnFinished
 * hands the bonus over if the field still exists.
 */
#include "game/play/BonusFX.h"

#include <utility>

#include "engine/EngineServices.h"
#include "engine/fx/ParticleEffects.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldFlights.h"
#include "game/play/GameParticles.h"
#include "game/play/HudAnchors.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/SoundCues.h"

namespace {

constexpr float LightningFlightMs = 550.0f;
constexpr float FullTurnDegrees = 360.0f;
constexpr float LightningEmitterScale = 0.75f;
constexpr float MeterEmitterScale = 0.5f;
const std::string LightningEmitter = "ElectricFlying";
const std::string FireballEmitter = "Bonus Fire";
const std::string WildcardEmitter = "Bonus Wildcard";

Point Midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// One cubic curve from the start to the target cell whose two control points both lie halfway
// between the field's centre and the middle of the way.
std::unique_ptr<BonusFX> MakeFlight(Field& field, Cell target, int kind, Point start, float durationMs) {
  auto flight = std::make_unique<BonusFX>(field, target, kind);
  // The target must be valid, which each spawn function checks first. The end point is read once,
  // at launch.
  Point end = field.At(target).Position;
  flight->TimeLeft = flight->Duration = durationMs;
  // With the field's centre at (400, 300), a start at (0, 0) and an end at (200, 100), the middle
  // of the way is (100, 50) and the bend lies at (250, 175).
  flight->Points = {start, Midpoint(FieldCentre(field), Midpoint(start, end)), end};
  flight->BuildControlPoints();
  flight->Size = {TileSize, TileSize};
  return flight;
}

void StartEmitter(BonusFX& flight, const std::string& emitterName, float scale, Point start) {
  // When no emitter is to be had the flight goes on without particles and still lands its bonus.
  if (ParticleEmitter* emitter = AcquireEmitter(emitterName)) {
    flight.Start(CellParticleScale() * scale, emitter, start);
  }
}

void StartNow(std::unique_ptr<BonusFX> flight) {
  // Taken before the move, which leaves the unique_ptr empty.
  BonusFX* started = flight.get();
  GameFXHostInstance.ActiveFX.push_back(std::move(flight));
  started->OnStarted();
}

void StartAfter(std::unique_ptr<BonusFX> flight, float delayMs) {
  if (delayMs > 0) {
    GameFXHostInstance.DelayedFX.push_back({std::move(flight), delayMs});
  } else {
    // A delay of zero or less starts the flight in this call; only then is OnStarted called from
    // here.
    StartNow(std::move(flight));
  }
}

}  // namespace

BonusFX::BonusFX(Field& field, Cell target, int kind)
    : Target(target), Kind(kind), TargetField(&field), FieldAlive(field.LifeToken()) {
  Layer = FlightLayer;
}

void BonusFX::OnFinished() {
  // The field pointer may be used only after this check, since the weak token does not keep the
  // field alive.
  if (HasField()) TargetField->LandBonus(Target, Kind);
}

// Comparing addresses alone is not enough: a new field could lie where a destroyed one was.
bool BonusFX::IsFor(const Field& field) const { return HasField() && TargetField == &field; }

void SpawnLightningBonusFX(Field& field, Cell target, int kind, Point start) {
  // An invalid target drops the bonus without flight or sound.
  if (!target.IsValid()) return;
  std::unique_ptr<BonusFX> flight = MakeFlight(field, target, kind, start, LightningFlightMs);
  flight->AngleTo = FullTurnDegrees;
  StartEmitter(*flight, LightningEmitter, LightningEmitterScale, start);
  StartNow(std::move(flight));
  PlaySoundCue(BonusFullCue);
}

void SpawnFireballBonusFX(Field& field, Cell target, int kind, float durationMs, float delayMs) {
  if (!target.IsValid()) return;
  Point start = GetBombMeterPosition();
  std::unique_ptr<BonusFX> flight = MakeFlight(field, target, kind, start, durationMs);
  StartEmitter(*flight, FireballEmitter, MeterEmitterScale, start);
  StartAfter(std::move(flight), delayMs);
  PlaySoundCue(BonusFullCue);
}

void SpawnWildcardBonusFX(Field& field, Cell target, float durationMs, float delayMs) {
  if (!target.IsValid()) return;
  Point start = GetWildcardMeterPosition();
  std::unique_ptr<BonusFX> flight = MakeFlight(field, target, WildcardSlot, start, durationMs);
  // The call also receives the flight's UV, so that image and texture rectangle belong together.
  flight->Texture = WildcardBonusFrame(flight->UV);
  flight->AngleTo = FullTurnDegrees;
  StartEmitter(*flight, WildcardEmitter, MeterEmitterScale, start);
  StartAfter(std::move(flight), delayMs);
  PlaySoundCue(BonusFullCue);
}
