/*
 * Moves the game's saved state between its globals and one settings text. On saving,
 * SettingsWriter gathers options, counters, level pack progress, balances, timers and offers into
 * a writer, whose text goes to the save file or back to the caller. On loading, ReadSettings
 * parses the file's text and ReadSettingsDocument hands the document to one reader after another,
 * which fill Settings, LevelPacks, the refill timers and GameSettingsBlocks. A failed read sets
 * Settings.SavingRefused, and SaveSettings then writes nothing.
 */
#include "game/state/SettingsFile.h"

#include <algorithm>
#include <cstdint>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "game/state/BoosterRefillTimers.h"
#include "game/state/DescGetters.h"
#include "game/state/SaveFiles.h"

namespace {

const std::string EnergyTimerTag = "<EnergyRefillTimer>";
const std::string BoosterTimerTag = "<BoosterFromFriendsRefillTimer>";
// The energy and booster tags are also handed to the writing functions below, but
// GameSettingsBlocks writes the push timers and offers itself, so these two tags must match what
// it writes.
const std::string RemotePushTimerTag = "<RemotePushTimer>";
const std::string OffersTag = "<Offers>";
// Every settings file this game writes holds it; a file without it was not read right.
const std::string MoneyKey = "Money";

// A key here must be spelled as in ReadOptionsAndCounters, or the saved value is not found again.
void WriteOptionsAndCounters(DescWriter& writer) {
  writer.WriteBool("Sound", Settings.Sound);
  writer.WriteBool("Music", Settings.Music);
  writer.WriteBool("PushNotifications", Settings.PushNotifications);
  writer.WriteBool("FullScreen", Settings.FullScreen);
  writer.WriteBool("CustomCursor", Settings.CustomCursor);
  writer.WriteBool("FirstLaunch", Settings.FirstLaunch);
  writer.WriteInt64("TotalGameTime", Settings.TotalGameTime);
  writer.WriteInt("RateCount", Settings.RateCount);
  writer.WriteBool("GPGLoginAtStart", Settings.GPGLoginAtStart);
  writer.WriteInt("LifetimeRevenue", Settings.LifetimeRevenue);
  writer.WriteInt("PaymentsNum", Settings.PaymentsNum);
}

void ReadOptionsAndCounters(const DescDocument& document) {
  GetBool(document, "Sound", Settings.Sound);
  GetBool(document, "Music", Settings.Music);
  GetBool(document, "PushNotifications", Settings.PushNotifications);
  GetBool(document, "FullScreen", Settings.FullScreen);
  GetBool(document, "CustomCursor", Settings.CustomCursor);
  GetBool(document, "FirstLaunch", Settings.FirstLaunch);
  if (GetInt64(document, "TotalGameTime", Settings.TotalGameTime)) {
    // A negative play time is raised to 0, so a stored -5 loads as 0.
    Settings.TotalGameTime = std::max<std::int64_t>(Settings.TotalGameTime, 0);
  }
  document.GetInt("RateCount", Settings.RateCount);
  GetBool(document, "GPGLoginAtStart", Settings.GPGLoginAtStart);
  document.GetInt("LifetimeRevenue", Settings.LifetimeRevenue);
  document.GetInt("PaymentsNum", Settings.PaymentsNum);
}

// Goes through the tagged blocks in document order; a tag other than these four is passed over.
void ReadTimerBlocks(const DescDocument& document) {
  DescDocument block;
  for (const TextPair& entry : document.Blocks) {
    block.SetText(entry.Second);
    if (entry.First == EnergyTimerTag) {
      EnergyRefillTimerInstance.Load(block);
    } else if (entry.First == BoosterTimerTag) {
      // Every such block appends a timer of its own, so the list follows the order of the blocks.
      BoosterFromFriendsRefillTimers.emplace_back().Load(block);
    } else if (entry.First == RemotePushTimerTag) {
      GameTimerAndId timer;
      timer.Load(block);
      GameSettingsBlocks->AddRemotePushTimer(timer);
    } else if (entry.First == OffersTag) {
      GameSettingsBlocks->ReadOffers(block);
    }
  }
}

void ReadMoney(const DescDocument& document) {
  // The defaults go in first, so that a missing list leaves them whole and a short one replaces
  // only the front: a saved -5, 40 gives 0, 40, EnergyMaxValue, 1. Entries past the size of
  // Settings.Money are ignored.
  Settings.Money = {0, 0, GameplaySettings.EnergyMaxValue, 1};
  std::vector<int> money;
  if (!document.GetIntList(MoneyKey, money)) return;
  // Spending never takes a balance below 0, so a negative one is no balance this game saved.
  std::transform(money.begin(), money.begin() + std::min(money.size(), Settings.Money.size()), Settings.Money.begin(),
                 [](int amount) { return std::max(amount, 0); });
}

DescWriter SettingsWriter() {
  DescWriter writer;
  WriteOptionsAndCounters(writer);
  LevelPacks.SaveLevelPackProgress(writer);
  writer.WriteIntList(MoneyKey, std::vector<int>(Settings.Money.begin(), Settings.Money.end()));
  WriteTimerBlock(writer, EnergyTimerTag, EnergyRefillTimerInstance);
  WriteBoosterRefillTimers(writer, BoosterTimerTag);
  GameSettingsBlocks->WriteRemotePushTimers(writer);
  GameSettingsBlocks->WriteAdTimers(writer);
  if (!Settings.JustAchievedAchievements.empty()) {
    writer.WriteIntList("JustAchievedAchievements", Settings.JustAchievedAchievements);
  }
  GameSettingsBlocks->WriteOffers(writer);
  return writer;
}

}  // namespace

void LoadSettings() { ReadSettings(SettingsFileName); }

void SaveSettings() {
  if (!Settings.SavingRefused) WriteSettings(SettingsFileName);
}

void ReadSettings(const std::string& fileName) {
  std::string text;
  // The flag is set here but not cleared by a later good read. Parsing goes on after a failure
  // with whatever the text holds.
  if (!ReadSaveFile(fileName, MoneyKey, text)) Settings.SavingRefused = true;
  ReadSettingsDocument(DescDocument(text));
}

void ReadSettingsDocument(const DescDocument& document) {
  ReadOptionsAndCounters(document);
  ReadTimerBlocks(document);
  LevelPacks.LoadLevelPackProgress(document);
  GameSettingsBlocks->ReadAdTimers(document);
  ReadMoney(document);
  document.GetIntList("JustAchievedAchievements", Settings.JustAchievedAchievements);
}

std::string SettingsText() { return SettingsWriter().Text(); }

// Does not look at SavingRefused; that check is in SaveSettings.
bool WriteSettings(const std::string& fileName) { return WriteSaveFile(fileName, SettingsWriter()); }
