#include "game/GameServices.h"

#include "game/field/Field.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
FieldEffects NoFieldEffects;
FieldAssets NoFieldAssets;
FieldScene NoFieldScene;
PlayerHooks NoPlayers;
SettingsBlockHooks NoSettingsBlocks;
}  // namespace

PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;
PlayerHooks* GamePlayers = &NoPlayers;
SettingsBlockHooks* GameSettingsBlocks = &NoSettingsBlocks;

AnalyticsHub AnalyticsHubInstance;

GameplaySettingsTable GameplaySettings;
ObstacleTypeRegistry ObstacleTypes;
Level CurrentLevel;
LevelPackList LevelPacks;
LevelId CurrentLevelId;
ScoreTable LevelScoreTable;
SettingsRecord Settings;
EnergyRefillTimer EnergyRefillTimerInstance;
std::vector<GameTimer> BoosterFromFriendsRefillTimers;

FieldEffects* GameFieldEffects = &NoFieldEffects;
FieldAssets* GameFieldAssets = &NoFieldAssets;
FieldScene* GameFieldScene = &NoFieldScene;
bool AutoTestsEnabled = false;
float SelectionPulseTime = 0.0f;
std::unique_ptr<Field> CurrentField;

void ResetGameServices() {
  CurrentField.reset();
  SelectionPulseTime = 0.0f;
  AutoTestsEnabled = false;
  GameFieldScene = &NoFieldScene;
  GameFieldAssets = &NoFieldAssets;
  GameFieldEffects = &NoFieldEffects;
  BoosterFromFriendsRefillTimers.clear();
  EnergyRefillTimerInstance = EnergyRefillTimer();
  Settings = SettingsRecord();
  LevelScoreTable = ScoreTable();
  CurrentLevelId = LevelId();
  LevelPacks = LevelPackList();
  CurrentLevel = Level();
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  AnalyticsHubInstance = AnalyticsHub();
  GameSettingsBlocks = &NoSettingsBlocks;
  GamePlayers = &NoPlayers;
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
