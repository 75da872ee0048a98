#pragma once

#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "game/field/Cell.h"

class Field;

// The level's tutorial steps. A step is a list of cells: a cell step (its first entry is a cell)
// asks for exactly that chain, any other step is a text step during which any chain may be made.
// The in-game action tutorial runs while ActionTutorialStep is one of its three steps.
constexpr int ActionTutorialFireballStep = 0;  // expects add fireball
constexpr int ActionTutorialTargetStep = 1;    // expects its target, the current step's first cell
constexpr int ActionTutorialDetonateStep = 2;  // expects detonate

// The level's lists of row, column pairs become the steps; the tutorial starts at its first step.
void SetTutorialSteps(Field& field, const std::vector<std::vector<int>>& steps);
// The pointer paths of the steps, in the same form.
void SetTutorialAnimations(Field& field, const std::vector<std::vector<int>>& animations);

bool IsCellStep(const Field& field);
// The current step is a cell step and the cell is not one of its cells.
bool IsCellLockedByTutorial(const Field& field, Cell cell);
// Around the current cell step's cells, half a cell wider on each side; all zero otherwise.
Rect TutorialStepRect(const Field& field);
// The pointers of the current step: over its cells, or over the buttons the tutorial points at.
void ShowTutorialStep(Field& field);

bool IsActionTutorialRunning(const Field& field);
// Moves the action tutorial and the steps on by one while it runs.
void AdvanceActionTutorial(Field& field);
// The action tutorial waits for its target cell or for the detonation (the HUD shows its arrow).
bool IsActionTutorialWaiting(const Field& field);
// Where the action tutorial points: a HUD button, or the target cell at its step 1.
Point ActionArrowPoint(const Field& field);
