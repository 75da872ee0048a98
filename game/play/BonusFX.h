#pragma once

#include <memory>

#include "engine/fx/FX.h"
#include "engine/graphics/Point.h"
#include "game/field/Cell.h"

class Field;

// The flight of an earned bonus onto a chip: a quad (or nothing but its particles) along a curve
// that bends towards the field's centre. The bonus reaches the cell only when the flight lands
// (the host deletes it), so a cell targeted by a flight in the air is not yet a bonus. A flight
// holds no pointer into a grid: it lands through its field, and lands nothing once its field is
// gone.
class BonusFX : public FX {
 public:
  static constexpr int FlightLayer = 5;

  BonusFX(Field& field, Cell target, int kind);

  // Lands the bonus: kind 9 makes the chip a wildcard, 1..8 put that bonus on it.
  void OnFinished() override;

  bool IsFor(const Field& field) const;
  bool HasField() const { return !FieldAlive.expired(); }

  Cell Target;
  // BonusKind 1..8, or 9 for a wildcard.
  int Kind = 0;

 private:
  Field* TargetField = nullptr;
  std::weak_ptr<const void> FieldAlive;
};

// A line-strike bonus flying in from a point of the field's outline for 550 ms, trailing electric
// sparks; it starts at once.
void SpawnLightningBonusFX(Field& field, Cell target, int kind, Point start);
// A fireball flying from the bomb meter, for durationMs after delayMs (at once for 0); its sound
// plays at once.
void SpawnFireballBonusFX(Field& field, Cell target, int kind, float durationMs, float delayMs);
// A wildcard flying from the wildcard meter, the same way.
void SpawnWildcardBonusFX(Field& field, Cell target, float durationMs, float delayMs);
