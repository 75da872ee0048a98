#pragma once

// The game's global state and services, all defined in GameServices.cpp in dependency order. None
// does work in its constructor that needs another; loading happens in explicit start-up steps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "game/field/FieldAssets.h"
#include "game/field/FieldEffects.h"
#include "game/field/FieldScene.h"
#include "game/level/Level.h"
#include "game/level/LevelId.h"
#include "game/level/LevelPacks.h"
#include "game/level/ObstacleTypes.h"
#include "game/level/ScoreTable.h"
#include "game/play/ContinueGameScene.h"
#include "game/play/FieldPresentation.h"
#include "game/play/GameFXHost.h"
#include "game/play/GameScene.h"
#include "game/play/HudAnchors.h"
#include "game/play/HudFieldFit.h"
#include "game/play/LevelHudAnchors.h"
#include "game/play/PauseGameScene.h"
#include "game/play/RunAutoTestScene.h"
#include "game/play/SceneHandOvers.h"
#include "game/play/StartAutoTestScene.h"
#include "game/shared/MissingControlLog.h"
#include "game/state/AchievementHooks.h"
#include "game/state/AdHooks.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/AutoTest.h"
#include "game/state/ChipSetFieldAssets.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/EnergyRefillTimer.h"
#include "game/state/FrameClock.h"
#include "game/state/GameTextures.h"
#include "game/state/GameTimer.h"
#include "game/state/GameplaySettings.h"
#include "game/state/NotificationHooks.h"
#include "game/state/OfferHooks.h"
#include "game/state/PlayerHooks.h"
#include "game/state/PresentationHooks.h"
#include "game/state/Settings.h"
#include "game/state/SettingsBlockHooks.h"
#include "game/state/SoundCuePicker.h"
#include "game/state/StartupHooks.h"
#include "game/state/StatisticsHooks.h"

class SoundHostImpl;

// Seams to the parts of the game built on top of game state. Each points at a base that does
// nothing until its owner installs an implementation; never null.
extern PresentationHooks* GamePresentation;
extern StatisticsHooks* GameStatistics;
extern AchievementHooks* GameAchievements;
extern PlayerHooks* GamePlayers;
extern SettingsBlockHooks* GameSettingsBlocks;
extern StartupHooks* GameStartup;
extern AdHooks* GameAds;
extern NotificationHooks* GameNotices;
extern OfferHooks* GameOffers;
// Every scene hands over to the next through the game's map of scenes.
extern SceneHandOvers* GameHandOvers;

// The analytics listeners; none in the game.
extern AnalyticsHub AnalyticsHubInstance;

// The millisecond clock of the frame update, on the machine's monotonic clock unless a test
// installs another source.
extern FrameClock GameFrameClock;

// Start-up: the next loading step (0 to 15, 16 when loading is done); the title screen may show
// its splash images while StartupSplashReady is set (between steps 1 and 2) and start its music
// while StartupMusicReady is (between steps 4 and 5). StartupRendererStarted: step 0 started the
// renderer already. StartupSoundsLoaded: how many of the preloaded sounds step 4 has loaded.
// StartupFailure: what start-up could not do without ("levelpacks.desc: ..."), empty while all is
// well. SoundBackEndFactory: the sound back end step 3 starts; empty for the
// real one (tests install theirs).
extern int StartupStep;
extern bool StartupSplashReady;
extern bool StartupMusicReady;
extern bool StartupRendererStarted;
extern std::size_t StartupSoundsLoaded;
extern std::string StartupFailure;
extern std::function<std::unique_ptr<SoundHostImpl>()> SoundBackEndFactory;

extern GameplaySettingsTable GameplaySettings;
extern ObstacleTypeRegistry ObstacleTypes;
// The level being played, with the live counters of the attempt.
extern Level CurrentLevel;

// The level packs with the player's progress, the level chosen for play (Id -1 for none) and the
// best scores.
extern LevelPackList LevelPacks;
extern LevelId CurrentLevelId;
extern ScoreTable LevelScoreTable;

// The saved options and resources, and the timers that refill energy and free boosters.
extern SettingsRecord Settings;
extern EnergyRefillTimer EnergyRefillTimerInstance;
extern std::vector<GameTimer> BoosterFromFriendsRefillTimers;

// The game's assets: the shared and the level's textures, the chip looks of the level, the chip
// blink offsets in pixels from a cell's centre, and the pickers of the sound variants.
extern GameTextureRecord GameTextures;
extern ChipSpriteSetTable ChipSpriteSets;
extern std::vector<Point> ChipBlinkOffsets;
extern SoundCuePicker WowSoundPicker;
extern SoundCuePicker TileSelectSoundPicker;
extern SoundCuePicker TilesMatchSoundPicker;

// The play field. CurrentField is the field of the level being played: null before the first
// level; after a level it keeps the finished field for the scenes that follow, until the next level
// replaces it. SelectionPulseTime (ms) runs while a chain is dragged; the drawing pulses the
// selection with it. AutoTestsEnabled makes a missed goal fail at once instead of offering to
// continue. The seams the field shows, plays and reports through point at bases that do nothing
// until their owners install implementations; never null. The field's assets are the game's own
// (GameAssetsForField) from the start.
class Field;
extern FieldEffects* GameFieldEffects;
extern ChipSetFieldAssets GameAssetsForField;
extern FieldAssets* GameFieldAssets;
extern FieldScene* GameFieldScene;
extern bool AutoTestsEnabled;
extern float SelectionPulseTime;
extern std::unique_ptr<Field> CurrentField;

// The game's effects: its effect host, and what serves the field's and game state's seams with it;
// InstallGameEffects (FieldPresentation.h) puts both in place at start-up. The host's particle kit
// frees its textures through the drawing layer, so the game's shutdown drops it (ShutdownFX)
// before the program ends. GameHudAnchors, where effects start from and burst at on the in-level
// HUD, points at a base until the in-level scene installs its own; never null.
extern GameFXHost GameFXHostInstance;
extern FieldPresentation FieldPresentationInstance;
extern HudAnchors* GameHudAnchors;
// The layout controls the scenes found missing, each logged once.
extern MissingControlLog MissingControls;
// The scene a level is played in, where the HUD's effects start from while it runs, and the
// level-start count that makes the gameplay tunes take turns.
extern GameScene GameSceneInstance;
extern LevelHudAnchors InLevelHudAnchors;
extern int LevelStartCount;
// The engine's question whether a tile size lets the field fit beside the in-level HUD, answered
// from the in-level layout; InstallFieldFit (HudFieldFit.h) puts it in place at start-up.
extern HudFieldFit InLevelFieldFit;
// The dialogs over the level: the offer to continue it and the pause dialog.
extern ContinueGameScene ContinueGameSceneInstance;
extern PauseGameScene PauseGameSceneInstance;

// The automatic player: its tests in file order, the one being played and whether a stop was
// asked for (the sequence then ends after the run under way), and its two scenes.
extern std::vector<AutoTest> AutoTests;
extern int AutoTestIndex;
extern bool AutoTestStop;
extern StartAutoTestScene StartAutoTestSceneInstance;
extern RunAutoTestScene RunAutoTestSceneInstance;

// Returns every game global to its just-constructed state, later ones first.
void ResetGameServices();
