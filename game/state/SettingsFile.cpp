#include "game/state/SettingsFile.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/state/BoosterRefillTimers.h"
#include "game/state/DescGetters.h"
#include "game/state/SaveFiles.h"

namespace {

const std::string EnergyTimerTag = "<EnergyRefillTimer>";
const std::string BoosterTimerTag = "<BoosterFromFriendsRefillTimer>";
const std::string RemotePushTimerTag = "<RemotePushTimer>";
const std::string OffersTag = "<Offers>";
// Every settings file this game writes holds it; a file without it was not read right.
const std::string MoneyKey = "Money";
constexpr int MaxAsideFiles = 99;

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
  GetInt64(document, "TotalGameTime", Settings.TotalGameTime);
  document.GetInt("RateCount", Settings.RateCount);
  GetBool(document, "GPGLoginAtStart", Settings.GPGLoginAtStart);
  document.GetInt("LifetimeRevenue", Settings.LifetimeRevenue);
  document.GetInt("PaymentsNum", Settings.PaymentsNum);
}

void ReadTimerBlocks(const DescDocument& document) {
  DescDocument block;
  for (const TextPair& entry : document.Blocks) {
    block.SetText(entry.Second);
    if (entry.First == EnergyTimerTag) {
      EnergyRefillTimerInstance.Load(block);
    } else if (entry.First == BoosterTimerTag) {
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
  Settings.Money = {0, 0, GameplaySettings.EnergyMaxValue, 1};
  std::vector<int> money;
  if (!document.GetIntList(MoneyKey, money)) return;
  std::copy_n(money.begin(), std::min(money.size(), Settings.Money.size()), Settings.Money.begin());
}

bool IsInUserFolder(const FileNode& file) {
  const FileNode* node = &file;
  while (node->Parent) node = node->Parent;
  return node == &FileSystemInstance.UserRoot;
}

// Moves the file to the first free name "settings-unreadable-N.txt" beside it, so that the save
// that follows does not replace what the player had. When that fails, this run saves nothing.
void KeepUnreadableFileAside(const FileNode& file) {
  if (!IsInUserFolder(file)) return;
  std::string stem, extension;
  SplitExtension(file.Name, stem, extension);
  for (int number = 1; number <= MaxAsideFiles; ++number) {
    std::string aside = stem + "-unreadable-" + std::to_string(number) + "." + extension;
    if (FileSystemInstance.FindFile(aside)) continue;
    std::string folder = file.Parent->FullPath();
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (FileSystemInstance.SaveOperations().Rename(file.FullPath(), folder + aside)) {
      FileSystemInstance.SaveOperations().FlushFolder(folder);
      DebugLog("Settings: %s could not be read; it is kept as %s\n", file.Name.c_str(), aside.c_str());
      return;
    }
    break;
  }
  DebugLog("Settings: %s could not be read nor kept aside; no settings are saved in this run\n", file.Name.c_str());
  Settings.SavingRefused = true;
}

}  // namespace

void LoadSettings() { ReadSettings(SettingsFileName); }

void SaveSettings() {
  if (!Settings.SavingRefused) WriteSettings(SettingsFileName);
}

void ReadSettings(const std::string& fileName) {
  FileNode* file = FileSystemInstance.FindFile(fileName);
  std::string text;
  bool read = file && file->ReadText(text, true);
  DescDocument document(text);
  std::string money;
  if (file && (!read || !document.GetString(MoneyKey, money))) KeepUnreadableFileAside(*file);
  ReadSettingsDocument(document);
}

void ReadSettingsDocument(const DescDocument& document) {
  ReadOptionsAndCounters(document);
  ReadTimerBlocks(document);
  LevelPacks.LoadLevelPackProgress(document);
  GameSettingsBlocks->ReadAdTimers(document);
  ReadMoney(document);
  document.GetIntList("JustAchievedAchievements", Settings.JustAchievedAchievements);
}

std::string SettingsText() {
  DescWriter writer;
  WriteOptionsAndCounters(writer);
  LevelPacks.SaveLevelPackProgress(writer);
  writer.WriteIntList(MoneyKey, std::vector<int>(Settings.Money.begin(), Settings.Money.end()));
  DescWriter block;
  writer.BeginBlock(block, EnergyTimerTag);
  EnergyRefillTimerInstance.Save(block);
  writer.EndBlock(block);
  WriteBoosterRefillTimers(writer, BoosterTimerTag);
  GameSettingsBlocks->WriteRemotePushTimers(writer);
  GameSettingsBlocks->WriteAdTimers(writer);
  if (!Settings.JustAchievedAchievements.empty()) {
    writer.WriteIntList("JustAchievedAchievements", Settings.JustAchievedAchievements);
  }
  GameSettingsBlocks->WriteOffers(writer);
  return writer.Text();
}

bool WriteSettings(const std::string& fileName) { return WriteSaveFile(fileName, SettingsText()); }
