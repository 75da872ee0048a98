#include "game/GameServices.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
PlayerHooks NoPlayers;
}  // namespace

PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;
PlayerHooks* GamePlayers = &NoPlayers;

GameplaySettingsTable GameplaySettings;
ObstacleTypeRegistry ObstacleTypes;
Level CurrentLevel;
LevelPackList LevelPacks;
LevelId CurrentLevelId;
ScoreTable LevelScoreTable;

void ResetGameServices() {
  LevelScoreTable = ScoreTable();
  CurrentLevelId = LevelId();
  LevelPacks = LevelPackList();
  CurrentLevel = Level();
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  GamePlayers = &NoPlayers;
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
