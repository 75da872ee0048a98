#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/state/GameplaySettings.h"
#include "game/state/ResourceKind.h"

// The player's saved options, counters and resources, kept in "settings.txt" with the game's
// other persistent blocks. One instance, `Settings`.
struct SettingsRecord {
  bool Sound = true;
  bool Music = true;
  bool PushNotifications = true;
  bool FullScreen = true;
  bool CustomCursor = false;
  // No level was left yet: the title screen starts the first level.
  bool FirstLaunch = true;
  std::int64_t TotalGameTime = 0;  // ms of play
  int RateCount = 0;               // levels left
  bool GPGLoginAtStart = true;
  // By resource kind: coins, gold, energy, free boosters from friends.
  std::array<int, ResourceKindCount> Money = {0, 0, GameplaySettingsTable::DefaultEnergyMaxValue, 1};
  // Achievement goals reached and not yet shown.
  std::vector<int> JustAchievedAchievements;
  int LifetimeRevenue = 0;
  int PaymentsNum = 0;

  // Not saved: set when "settings.txt" could neither be read nor kept aside, so that no save of
  // this run overwrites what the player had.
  bool SavingRefused = false;
};

// The defaults, with the energy at the current energy ceiling.
void SetDefaultSettings();
// Adds the goals reached and not yet claimed that the list lacks; the caller saves.
void AddJustAchievedAchievements();
// The same, then saves.
void MergeJustAchievedAchievements();
// Removes the first equal id, if any, and saves.
void RemoveJustAchievedAchievement(int id);
