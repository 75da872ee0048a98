#include "game/play/LevelStart.h"

#include <vector>

#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/TutorialSteps.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/BonusTextures.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "game/state/Settings.h"
#include "game/state/SoundCues.h"

namespace {

constexpr int LevelStartEvent = 8;
constexpr int PayingLevelStartEvent = 14;
constexpr int GameplayTunes = 2;

}  // namespace

void SpendLevelEnergy() {
  EnergyRefillTimer& timer = EnergyRefillTimerInstance;
  if (timer.Time <= 0) timer.Time = timer.Now.Seconds;
  SpendResource(EnergyResource, 1);
  GameNotices->ScheduleEnergyFull();
}

void PrepareLevelLooks() {
  if (!CurrentLevel.PrepareLevel()) DebugLog("GameScene: the level's chips cannot be drawn from its spawn weights\n");
  UnloadChipSpriteTextures();
  BuildChipSpriteSets();
}

void InstallField(std::unique_ptr<Field> field) {
  CurrentField.reset();
  CurrentField = std::move(field);
}

void ApplySessionBoosters() {
  std::vector<int> boosters = CurrentLevel.Session.Boosters;
  GameplaySettings.ApplyBoosters(boosters);
  PreloadBonusTextures();
}

void ResetLevelStatistics() {
  GameStatistics->ResetLevelCounters();
  // Goals reached since the achievements were last shown (in a level left through the pause
  // dialog, or at a level's end that led elsewhere) stay to be claimed; the evaluation would make
  // them done unpaid. The automatic player's goals are not the player's.
  if (!AutoTestsEnabled) MergeJustAchievedAchievements();
  GameAchievements->EvaluateAll();
  GameAds->CountLevelStart();
}

void StartGameplayMusic() {
  PlayMusicCue(MusicGameplay1Cue + LevelStartCount % GameplayTunes);
  ++LevelStartCount;
}

void LogLevelStart() {
  LogAnalyticsEvent(LevelStartEvent, CurrentLevelId.Id, 0);
  if (Settings.LifetimeRevenue > 0) SendAnalyticsEvent(PayingLevelStartEvent, CurrentLevelId.Id, 0);
}

void SetActionTutorial(Field& field) {
  int level = CurrentLevelId.Id;
  field.FreeActions = level == GameplaySettings.InGameActionTutorialLevel;
  field.ActionTutorialStep = level == GameplaySettings.InGameActionFireballTutorialLevel ? ActionTutorialFireballStep : Field::DefaultActionTutorialStep;
}
