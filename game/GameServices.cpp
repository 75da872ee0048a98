#include "game/GameServices.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
PlayerHooks NoPlayers;
SettingsBlockHooks NoSettingsBlocks;
}  // namespace

PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;
PlayerHooks* GamePlayers = &NoPlayers;
SettingsBlockHooks* GameSettingsBlocks = &NoSettingsBlocks;

GameplaySettingsTable GameplaySettings;
ObstacleTypeRegistry ObstacleTypes;
Level CurrentLevel;
LevelPackList LevelPacks;
LevelId CurrentLevelId;
ScoreTable LevelScoreTable;
SettingsRecord Settings;
EnergyRefillTimer EnergyRefillTimerInstance;
std::vector<GameTimer> BoosterFromFriendsRefillTimers;

void ResetGameServices() {
  BoosterFromFriendsRefillTimers.clear();
  EnergyRefillTimerInstance = EnergyRefillTimer();
  Settings = SettingsRecord();
  LevelScoreTable = ScoreTable();
  CurrentLevelId = LevelId();
  LevelPacks = LevelPackList();
  CurrentLevel = Level();
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  GameSettingsBlocks = &NoSettingsBlocks;
  GamePlayers = &NoPlayers;
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
