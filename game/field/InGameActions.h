#pragma once

#include <optional>

#include "game/field/Cell.h"

class Field;

// The in-level actions the player buys with gold. They are taken only while play waits for the
// player (in play, and in tutorial steps that show a text or ask for the action); elsewhere they
// are refused and cost nothing.

// What the action costs now in gold: nothing on the free-actions level, in the action tutorial's
// own steps and for the gravity change; none when the data names no price (it is not offered).
std::optional<int> ActionPrice(const Field& field, int action);
// A pending action that needs a target makes the field wait for the target cell.
void CheckPendingAction(Field& field);
// Whether the action can be taken now, on the cell for the actions that need one (none otherwise).
bool CanApplyAction(const Field& field, int action, Cell cell);
bool ActionAllowedByTutorial(const Field& field, int action, Cell cell);
// Charges, books and takes the action; returns false, charging nothing, when it is refused.
bool ApplyAction(Field& field, int action, Cell cell);
void DoAction(Field& field, int action, Cell cell, bool free);
// The detonation marks every bonus cell; the removal that follows sets them off.
void MarkBonusesForDetonation(Field& field);
bool HasAnyBonus(const Field& field);
