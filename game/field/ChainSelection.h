#pragma once

#include "engine/graphics/Point.h"
#include "game/field/Cell.h"

class Field;

// How a press, a drag and a release build a chain: adjacent chips of one colour, diagonals
// included, with wildcards joining any colour. Moving back onto a selected cell only moves the
// head there, so nothing is unselected before the release and the chain may branch.

// The press that starts a chain (play and tutorial states).
void StartSelection(Field& field, Point at);
void MoveSelection(Field& field, Point at);
void SelectChainCell(Field& field, Cell cell);
// Accepts the marked cells as a chain and starts their removal, or clears them. Returns whether
// the chain was accepted.
bool ReleaseSelection(Field& field);
