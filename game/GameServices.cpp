#include "game/GameServices.h"

#include "game/field/Field.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
FieldEffects NoFieldEffects;
FieldAssets NoFieldAssets;
FieldScene NoFieldScene;
FieldRecords NoFieldRecords;
}  // namespace

PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;

GameplaySettingsTable GameplaySettings;
ObstacleTypeRegistry ObstacleTypes;
Level CurrentLevel;

FieldEffects* GameFieldEffects = &NoFieldEffects;
FieldAssets* GameFieldAssets = &NoFieldAssets;
FieldScene* GameFieldScene = &NoFieldScene;
FieldRecords* GameFieldRecords = &NoFieldRecords;
bool AutoTestsEnabled = false;
float SelectionPulseTime = 0.0f;
std::unique_ptr<Field> CurrentField;

void ResetGameServices() {
  CurrentField.reset();
  SelectionPulseTime = 0.0f;
  AutoTestsEnabled = false;
  GameFieldRecords = &NoFieldRecords;
  GameFieldScene = &NoFieldScene;
  GameFieldAssets = &NoFieldAssets;
  GameFieldEffects = &NoFieldEffects;
  CurrentLevel = Level();
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
