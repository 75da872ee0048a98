#include "game/GameServices.h"

#include "game/field/Field.h"
#include "game/state/SoundCues.h"

namespace {
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
FieldEffects NoFieldEffects;
FieldScene NoFieldScene;
PlayerHooks NoPlayers;
HudAnchors NoHudAnchors;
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

GameTextureRecord GameTextures;
ChipSpriteSetTable ChipSpriteSets;
std::vector<Point> ChipBlinkOffsets;
SoundCuePicker WowSoundPicker(WowMessage1Cue, WowSoundVariants);
SoundCuePicker TileSelectSoundPicker(TileSelect1Cue, TileSelectSoundVariants);
SoundCuePicker TilesMatchSoundPicker(TilesMatch1Cue, TilesMatchSoundVariants);

FieldEffects* GameFieldEffects = &NoFieldEffects;
ChipSetFieldAssets GameAssetsForField;
FieldAssets* GameFieldAssets = &GameAssetsForField;
FieldScene* GameFieldScene = &NoFieldScene;
bool AutoTestsEnabled = false;
float SelectionPulseTime = 0.0f;
std::unique_ptr<Field> CurrentField;

GameFXHost GameFXHostInstance;
FieldPresentation FieldPresentationInstance;
HudAnchors* GameHudAnchors = &NoHudAnchors;

void ResetGameServices() {
  GameHudAnchors = &NoHudAnchors;
  GameFXHostInstance.Reset();
  CurrentField.reset();
  SelectionPulseTime = 0.0f;
  AutoTestsEnabled = false;
  GameFieldScene = &NoFieldScene;
  GameFieldAssets = &GameAssetsForField;
  GameFieldEffects = &NoFieldEffects;
  TilesMatchSoundPicker.Reset();
  TileSelectSoundPicker.Reset();
  WowSoundPicker.Reset();
  ChipBlinkOffsets.clear();
  ClearChipSpriteSets();
  ClearGameTextureLists();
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
