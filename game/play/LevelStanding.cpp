/*
 * Gathers the level id and two shares of CurrentLevel as whole numbers.
 */
#include "game/play/LevelStanding.h"

#include "game/GameServices.h"
#include "game/field/Field.h"

namespace {

// The cast drops the fraction: 0.568 gives 56.
int Percent(float share) { return static_cast<int>(share * 100); }

}  // namespace

std::vector<int> LevelStandingValues(const Field& field, int levelId) {
  return {levelId, Percent(CurrentLevel.GoalProgress(field.Grid)), Percent(CurrentLevel.UsedFraction())};
}
