#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "game/field/Cell.h"
#include "game/level/BonusKind.h"

class Field;

// Bonuses earned by a removal, by kind: 1..4 lightnings, 5..8 fireballs, 9 wildcards (0 unused).
using BonusCounts = std::array<int, BonusSlotCount>;

// When a removal ends: the chain's chips count towards fireballs when the chain is long enough.
void AddToBombMeter(Field& field);
// After the fall: lightnings for long chains, wildcards for every multiple of the wildcard score the
// chain passed, fireballs for the bomb meter; the meters animate and the bonuses fly onto chips.
void EarnedBonuses(Field& field);
// The bonuses fly, after delayMs, onto chips without a bonus: the chain's end cell first.
void PlaceEarnedBonuses(Field& field, float delayMs, const BonusCounts& counts);
void LaunchEarnedBonus(Field& field, float delayMs, Cell cell, int kind);
// Chips that can receive a bonus, in the order they are taken from the back: Head last.
void FreeTargets(const Field& field, std::vector<Cell>& targets);
// The bonuses the boosters put on the field when the goal panel ends.
void ApplyStartBonuses(Field& field);
// The grid's outline on screen, from the centres of its corner cells.
Rect FieldRect(const Field& field);
// A corner or edge middle of the field's outline, at random.
Point RandomBorderPoint(const Field& field);
