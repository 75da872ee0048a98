/*
 * Holds the storage behind the game's global state and can return it to its starting values. Hook
 * pointers begin at do-nothing objects private to this source file, so callers go through them
 * without a null check, and owners swap in real implementations later. Definition order matters:
 * objects here are constructed from top to bottom and destroyed from bottom to top. The reset
 * walks the same list backwards, so a new global with state needs a line there as well as a
 * definition.
 */
#include "game/GameServices.h"

#include "engine/platform/SteadyClock.h"
#include "engine/sound/SoundHostImpl.h"
#include "game/field/Field.h"
#include "game/play/ComposedBoard.h"
#include "game/state/SoundCues.h"

namespace {
// The reset points the hooks back at these objects without rebuilding them, so they must not
// gather state of their own.
PresentationHooks NoPresentation;
StatisticsHooks NoStatistics;
AchievementHooks NoAchievements;
FieldEffects NoFieldEffects;
FieldScene NoFieldScene;
PlayerHooks NoPlayers;
HudAnchors NoHudAnchors;
SettingsBlockHooks NoSettingsBlocks;
StartupHooks NoStartupHooks;
AdHooks NoAds;
NotificationHooks NoNotices;
OfferHooks NoOffers;
SceneHandOvers NoHandOvers;
SteadyClock TheSteadyClock;
}  // namespace

// These initial values are constant addresses, set before any constructor runs. The objects behind
// them may not be constructed yet at that moment, so static constructors in other source files
// should not call through them.
PresentationHooks* GamePresentation = &NoPresentation;
StatisticsHooks* GameStatistics = &NoStatistics;
AchievementHooks* GameAchievements = &NoAchievements;
PlayerHooks* GamePlayers = &NoPlayers;
SettingsBlockHooks* GameSettingsBlocks = &NoSettingsBlocks;
StartupHooks* GameStartup = &NoStartupHooks;
AdHooks* GameAds = &NoAds;
NotificationHooks* GameNotices = &NoNotices;
OfferHooks* GameOffers = &NoOffers;
SceneHandOvers* GameHandOvers = &NoHandOvers;

AnalyticsHub AnalyticsHubInstance;

// Defined after TheSteadyClock, whose address it takes, so its time source is constructed before
// it and destroyed after it.
FrameClock GameFrameClock(&TheSteadyClock);

int StartupStep = 0;
bool StartupSplashReady = false;
bool StartupMusicReady = false;
bool StartupRendererStarted = false;
std::size_t StartupSoundsLoaded = 0;
std::string StartupFailure;
std::function<std::unique_ptr<SoundHostImpl>()> SoundBackEndFactory;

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
// The header only forward-declares Field, but destroying the pointer needs the complete type,
// hence the include of Field.h above.
std::unique_ptr<Field> CurrentField;

GameFXHost GameFXHostInstance;
FieldPresentation FieldPresentationInstance;
HudAnchors* GameHudAnchors = &NoHudAnchors;

MissingControlLog MissingControls;
GameScene GameSceneInstance;
ComposedBoard LevelBoard;
LevelHudAnchors InLevelHudAnchors;
int LevelStartCount = 0;
HudFieldFit InLevelFieldFit;
ContinueGameScene ContinueGameSceneInstance;
PauseGameScene PauseGameSceneInstance;

std::vector<AutoTest> AutoTests;
int AutoTestIndex = 0;
bool AutoTestStop = false;
StartAutoTestScene StartAutoTestSceneInstance;
RunAutoTestScene RunAutoTestSceneInstance;


// Drops installed hooks, the clock source and the sound factory too, so a caller that wants its
// own must install them after this call, not before.
void ResetGameServices() {
  RunAutoTestSceneInstance = RunAutoTestScene();
  StartAutoTestSceneInstance = StartAutoTestScene();
  AutoTestStop = false;
  AutoTestIndex = 0;
  AutoTests.clear();
  PauseGameSceneInstance = PauseGameScene();
  ContinueGameSceneInstance = ContinueGameScene();
  GameHudAnchors = &NoHudAnchors;
  GameFXHostInstance.Reset();
  InLevelFieldFit = HudFieldFit();
  LevelStartCount = 0;
  LevelBoard = ComposedBoard();
  GameSceneInstance = GameScene();
  MissingControls = MissingControlLog();
  // The field is destroyed while its scene and effects hooks, the level and the obstacle types are
  // still in place, in case its teardown reaches for them.
  CurrentField.reset();
  SelectionPulseTime = 0.0f;
  AutoTestsEnabled = false;
  GameFieldScene = &NoFieldScene;
  GameFieldAssets = &GameAssetsForField;
  GameFieldEffects = &NoFieldEffects;
  // Reset in place, since a newly built picker would need its cue and variant count repeated here.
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
  // Comes after the field, level packs and level have been replaced, so their old contents are
  // gone before the types are deleted.
  ObstacleTypes.DeleteObstacleTypes();
  GameplaySettings = GameplaySettingsTable();
  SoundBackEndFactory = nullptr;
  StartupFailure.clear();
  StartupSoundsLoaded = 0;
  StartupRendererStarted = false;
  StartupMusicReady = false;
  StartupSplashReady = false;
  StartupStep = 0;
  GameFrameClock = FrameClock(&TheSteadyClock);
  AnalyticsHubInstance = AnalyticsHub();
  GameHandOvers = &NoHandOvers;
  GameOffers = &NoOffers;
  GameNotices = &NoNotices;
  GameAds = &NoAds;
  GameStartup = &NoStartupHooks;
  GameSettingsBlocks = &NoSettingsBlocks;
  GamePlayers = &NoPlayers;
  GameAchievements = &NoAchievements;
  GameStatistics = &NoStatistics;
  GamePresentation = &NoPresentation;
}
