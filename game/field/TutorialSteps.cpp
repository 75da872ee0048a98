/*
 * Turns the level's number lists into tutorial steps and answers which cells the current step
 * leaves open and where its pointers go. TutorialStep indexes both the steps and the animations,
 * while ActionTutorialStep separately tracks the guided use of an action. AdvanceActionTutorial
 * moves both on together and then shows the new step. A step whose first cell is missing or
 * invalid locks no cells.
 */
#include "game/field/TutorialSteps.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"

namespace {

// Row, column pairs; a value left over without its partner is dropped.
std::vector<Cell> CellsFromPairs(const std::vector<int>& values) {
  std::vector<Cell> cells;
  // Comparing i + 1 with the size also covers an empty list, where size() - 1 would wrap around.
  // The values 2, 3, 4 give the one cell (2, 3).
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) cells.push_back({values[i], values[i + 1]});
  return cells;
}

std::vector<std::vector<Cell>> StepsFromLists(const std::vector<std::vector<int>>& lists) {
  std::vector<std::vector<Cell>> steps;
  // An empty list still becomes a step, so step numbers keep matching the positions in the data.
  for (const std::vector<int>& list : lists) steps.push_back(CellsFromPairs(list));
  return steps;
}

// The pointer leads into the field's own list and is stale once SetTutorialSteps replaces it.
const std::vector<Cell>* CurrentStep(const Field& field) {
  return field.HasTutorialStep() ? &field.TutorialSteps[field.TutorialStep] : nullptr;
}

std::vector<Point> CellPositions(const Field& field, const std::vector<Cell>& cells) {
  std::vector<Point> path;
  for (Cell cell : cells) {
    // Invalid cells are skipped, so the path can be shorter than the list, or empty.
    if (cell.IsValid()) path.push_back(field.At(cell).Position);
  }
  return path;
}

}  // namespace

void SetTutorialSteps(Field& field, const std::vector<std::vector<int>>& steps) {
  field.TutorialSteps = StepsFromLists(steps);
  field.TutorialStep = 0;
  field.FreeActions = false;
  field.ActionTutorialStep = Field::DefaultActionTutorialStep;
}

void SetTutorialAnimations(Field& field, const std::vector<std::vector<int>>& animations) {
  GameFieldEffects->RemoveTutorialPointers();
  field.TutorialAnimations = StepsFromLists(animations);
}

bool IsCellStep(const Field& field) {
  const std::vector<Cell>* step = CurrentStep(field);
  return step && !step->empty() && step->front().IsValid();
}

bool IsCellLockedByTutorial(const Field& field, Cell cell) {
  if (!IsCellStep(field)) return false;
  const std::vector<Cell>& step = *CurrentStep(field);
  return std::find(step.begin(), step.end(), cell) == step.end();
}

Rect TutorialStepRect(const Field& field) {
  if (!IsCellStep(field)) return {};
  std::vector<Point> positions = CellPositions(field, *CurrentStep(field));
  // IsCellStep has made sure the first cell is valid, so there is at least one position to start
  // from.
  Rect rect{positions.front().x, positions.front().y, positions.front().x, positions.front().y};
  for (const Point& position : positions) {
    rect.left = std::min(rect.left, position.x);
    rect.top = std::min(rect.top, position.y);
    rect.right = std::max(rect.right, position.x);
    rect.bottom = std::max(rect.bottom, position.y);
  }
  // Positions count as tile centres, so half a tile is added on each side: two centres one
  // TileSize apart give a width of two tiles.
  float half = TileSize / 2;
  return {rect.left - half, rect.top - half, rect.right + half, rect.bottom + half};
}

void ShowTutorialStep(Field& field) {
  if (field.TutorialStep >= 0 && field.TutorialStep < static_cast<int>(field.TutorialAnimations.size())) {
    GameFieldEffects->SpawnTutorialPointer(CellPositions(field, field.TutorialAnimations[field.TutorialStep]), false);
  }
  if (IsActionTutorialRunning(field)) {
    // The arrow of the action tutorial replaces the pointers shown so far, including one spawned
    // just above.
    GameFieldEffects->RemoveTutorialPointers();
    GameFieldEffects->SpawnTutorialPointer({ActionArrowPoint(field)}, true);
  } else if (!CurrentLevel.InGameActionTutorial.empty() && field.TutorialStep == 0) {
    GameFieldEffects->RemoveTutorialPointers();
    // Before the first step of such a level, outside the running action tutorial, each arrow point
    // gets its own pointer.
    for (const Point& point : field.ArrowPoints) GameFieldEffects->SpawnTutorialPointer({point}, true);
  }
}

bool IsActionTutorialRunning(const Field& field) {
  return field.ActionTutorialStep >= 0 && field.ActionTutorialStep <= ActionTutorialDetonateStep;
}

void AdvanceActionTutorial(Field& field) {
  if (!IsActionTutorialRunning(field)) return;
  ++field.TutorialStep;
  // Going past the detonate step ends the action tutorial, so the call below then shows the plain
  // step without its arrow.
  ++field.ActionTutorialStep;
  ShowTutorialStep(field);
}

bool IsActionTutorialWaiting(const Field& field) {
  return (field.ActionTutorialStep == ActionTutorialTargetStep && field.State == ActionTarget) ||
         (field.ActionTutorialStep == ActionTutorialDetonateStep && field.State == Play);
}

Point ActionArrowPoint(const Field& field) {
  if (field.ActionTutorialStep == ActionTutorialTargetStep) {
    // The target step points at the first cell of the current step; the other steps use their
    // number as an index into ArrowPoints, and a missing entry gives a default Point.
    return IsCellStep(field) ? field.At(field.TutorialSteps[field.TutorialStep].front()).Position : Point{};
  }
  bool listed = field.ActionTutorialStep >= 0 && field.ActionTutorialStep < static_cast<int>(field.ArrowPoints.size());
  return listed ? field.ArrowPoints[field.ActionTutorialStep] : Point{};
}
