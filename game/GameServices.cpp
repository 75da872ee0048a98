#include "game/GameServices.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
}  // namespace

PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;

GameplaySettingsTable GameplaySettings;
ObstacleTypeRegistry ObstacleTypes;
Level CurrentLevel;

void ResetGameServices() {
  CurrentLevel = Level();
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
