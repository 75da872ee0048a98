/*
 * Resets the settings record and maintains its list of achievements waiting to be shown.
 */
#include "game/state/Settings.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/state/SettingsFile.h"

void SetDefaultSettings() {
  // Replaces the whole record, so SavingRefused returns to false too; set that flag after this
  // call, not before.
  Settings = SettingsRecord();
  Settings.Money[EnergyResource] = GameplaySettings.EnergyMaxValue;
}

void AddJustAchievedAchievements() {
  std::vector<int> reached;
  GameAchievements->CollectNewIds(reached);
  std::vector<int>& shown = Settings.JustAchievedAchievements;
  for (int id : reached) {
    // Searching the growing list also drops repeats within reached: 4 and 4 add a single 4.
    if (std::find(shown.begin(), shown.end(), id) == shown.end()) shown.push_back(id);
  }
}

void MergeJustAchievedAchievements() {
  AddJustAchievedAchievements();
  SaveSettings();
}

void RemoveJustAchievedAchievement(int id) {
  std::vector<int>& shown = Settings.JustAchievedAchievements;
  auto entry = std::find(shown.begin(), shown.end(), id);
  if (entry != shown.end()) shown.erase(entry);
  SaveSettings();
}
