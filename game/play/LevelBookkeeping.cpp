#include "game/play/LevelBookkeeping.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/LevelEnd.h"
#include "game/level/LevelNames.h"
#include "game/play/UnseenFieldPresentation.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "game/state/SaturatedInt.h"
#include "game/state/Settings.h"
#include "game/state/SettingsFile.h"

namespace {

constexpr int GoldPaidEvent = 39;
constexpr int GoldPaidEventToo = 50;
constexpr int LevelWonEvent = 9;
constexpr int PayingLevelWonEvent = 15;
// Analytics counts the gold paid at a level's end in hundredths of this much.
constexpr long long GoldPointsUnit = 4000;

// A level left while a chain was being removed or its end was under way goes on to where they
// lead, at once; nothing of it is shown or heard after the level has gone.
void PlayOutUnseen(Field& field) {
  if (!IsChainRemovalUnderWay(field) && !IsInLevelEnd(field)) return;
  UnseenFieldPresentation unseen;
  unseen.LandFlightsInTheAir(field);
  PlayOutLevelEnd(field);
}

// A won level's stars on the map, the next level opened and the best score; returns the level
// that opened in another pack, if any (Id -1 otherwise).
LevelId RecordWin(int stars) {
  LevelId level = CurrentLevelId;
  LevelId next;
  if (LevelPack* pack = LevelPacks.FindLevelPack(level.Id)) pack->RecordStars(level, stars);
  LevelPacks.UnlockNextLevel(level, next);
  std::string key = LevelFileName(level);
  int best = LevelScoreTable.GetBestScore(GamePlayers->CurrentPlayerId(), key);
  if (CurrentLevel.Score > best && GetResource(EnergyResource) < GameplaySettings.EnergyMaxValue) {
    AddResource(EnergyResource, 1);
    CurrentLevel.NewBestBonusGiven = true;
  }
  LevelScoreTable.RecordCurrentPlayerScore(key, CurrentLevel.Score);
  LevelScoreTable.SaveScores(ScoreTable::FileName);
  return next;
}

// Stars and their gold for a level that ran its course, and on a win what the win records.
LevelId PayLevelResult(bool won) {
  if (won) CurrentLevel.Score = std::max(CurrentLevel.Score, CurrentLevel.CompleteScore);
  int stars = CurrentLevel.StarLevel(CurrentLevel.Score);
  int gold = GameplaySettings.EndLevelMoneyFor(stars);
  AddResource(GoldResource, gold);
  CurrentLevel.EndLevelMoneyPaid = gold;
  int points = LevelGoldPoints(gold);
  SendAnalyticsEvent(GoldPaidEvent, CurrentLevelId.Id, points);
  SendAnalyticsEvent(GoldPaidEventToo, CurrentLevelId.Id, points);
  return won ? RecordWin(stars) : LevelId{};
}

void UpdatePlayerLevels(const LevelId& next) {
  std::string user = GamePlayers->CurrentPlayerId();
  GamePlayers->UpdatePlayerLevel(user, LevelFileName(LevelPacks.LastOpenedLevel()));
  if (next.Id != LevelId{}.Id) GamePlayers->UpdatePlayerLevel(user, LevelFileName(next));
}

void SaveLevelFiles() {
  SaveSettings();
  GameStatistics->SaveStatistics();
}

}  // namespace

int LevelGoldPoints(int gold) {
  if (gold <= 0) return 0;
  return static_cast<int>(std::max<long long>(1, static_cast<long long>(gold) * 100 / GoldPointsUnit));
}

void BookLevelEnd(Field& field) {
  PlayOutUnseen(field);
  bool ranOut = !CurrentLevel.HasMovesOrTimeLeft();
  bool won = field.State == Won;
  LevelId next = ranOut ? PayLevelResult(won) : LevelId{};
  if (won && ranOut) {
    GameOffers->OnLevelWon(CurrentLevelId.Id);
  } else {
    GameOffers->OnLevelNotWon(CurrentLevelId.Id);
  }
  UpdatePlayerLevels(next);
  GameFieldEffects->RemoveTutorialPointers();
  GameStatistics->RecordLevelSession(CurrentLevel.Score, ranOut);
  GameAchievements->UpdateAll();
  // The goals reached stay to be claimed whatever comes next: the next start-up's evaluation, like
  // a level start's, would make them done unpaid. The automatic player's goals are not the
  // player's. The settings are saved with the level's files.
  if (!AutoTestsEnabled) AddJustAchievedAchievements();
  Settings.FirstLaunch = false;
  if (Settings.RateCount >= 0) Settings.RateCount = SaturatedInt(static_cast<std::int64_t>(Settings.RateCount) + 1);
  SaveLevelFiles();
  if (!won) return;
  LogAnalyticsEvent(LevelWonEvent, CurrentLevelId.Id, 0);
  if (Settings.LifetimeRevenue > 0) SendAnalyticsEvent(PayingLevelWonEvent, CurrentLevelId.Id, 0);
}
