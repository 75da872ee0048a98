/*
 * Holds the tuning values read from a data document and answers the rules' questions about them
 * during a level. A per-booster list pairs its values with a current index: reading fills the
 * values, ResetBoosterEffects sets the indices to their start, ApplyBoosters moves them, and the
 * getters read the entry selected. The reset has to come before the boosters of a level, or the
 * effects of the previous level would carry over. Getters answer an empty list or an index outside
 * it with a fallback, so gaps in the data are logged and not fatal.
 */
#include "game/state/GameplaySettings.h"

#include <cmath>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"
#include "game/level/BonusKind.h"
#include "game/state/Booster.h"
#include "game/state/InGameAction.h"

namespace {

using IntList = PerBoosterList<int> GameplaySettingsTable::*;

// A booster's effect on the lists: it selects entry Index of List.
struct IndexEffect {
  int BoosterId;
  // A pointer to member, so the constant table below names a list without being tied to an
  // instance.
  IntList List;
  // Used only in log messages.
  const char* ListName;
  int Index;
};

using Table = GameplaySettingsTable;
// One row per list a booster changes, so BoosterMega has six. The index is set, not added: with
// BoosterMega (TilesPerBomb entry 2) and BoosterFireballTiles21 (entry 1) both taken, the later
// one in the level's booster list decides. Effects that are not a fixed index are handled in
// ApplyBoosters.
constexpr IndexEffect IndexEffects[] = {
    {BoosterStart2Rainbows, &Table::WildcardAtStart, "WildcardAtStart", 1},
    {BoosterStart2Fireballs, &Table::BombAtStart, "BombAtStart", 1},
    {BoosterStart2Lightnings, &Table::LightningAtStart, "LightningAtStart", 1},
    {BoosterFireballChain5, &Table::BombChain, "BombChain", 1},
    {BoosterFireball5x5, &Table::BombBonus, "BombBonus", 2},
    {BoosterFireballTiles18, &Table::TilesPerBomb, "TilesPerBomb", 2},
    {BoosterMega, &Table::ScorePerWildcard, "ScorePerWildcard", 2},
    {BoosterMega, &Table::LightningBonus, "LightningBonus", 1},
    {BoosterMega, &Table::TilesPerLightning, "TilesPerLightning", 1},
    {BoosterMega, &Table::TilesPerBomb, "TilesPerBomb", 2},
    {BoosterMega, &Table::BombBonus, "BombBonus", 2},
    {BoosterMega, &Table::BombChain, "BombChain", 1},
    {BoosterLightningTiles6, &Table::TilesPerLightning, "TilesPerLightning", 1},
    {BoosterStart2Rain2Fire, &Table::WildcardAtStart, "WildcardAtStart", 1},
    {BoosterStart2Rain2Fire, &Table::BombAtStart, "BombAtStart", 1},
    {BoosterRainbowScore5300, &Table::ScorePerWildcard, "ScorePerWildcard", 1},
    {BoosterRainbowScore4500, &Table::ScorePerWildcard, "ScorePerWildcard", 2},
    {BoosterLightningHW, &Table::LightningBonus, "LightningBonus", 1},
    {BoosterFireballTiles21, &Table::TilesPerBomb, "TilesPerBomb", 1},
    {BoosterTileScore125, &Table::ScorePerTile, "ScorePerTile", 1},
};

constexpr float SlowObstaclesFactor = 2.0f;
constexpr int RandomStartPicks = 2;
// A pick is a wildcard, a fireball or a lightning.
constexpr int StartBonusKinds = 3;
constexpr float SecondsPerHour = 3600.0f;
// 86400 seconds, used when the data lists no refill time.
constexpr int DefaultBoosterRefillSeconds = 24 * 3600;
// The booster the booster tutorial level offers for free in slot 0.
constexpr int TutorialBooster = BoosterLightningHW;

// Fractions of a second are cut off: 1.5 hours give 5400, 0.0001 hours give 0.
int HoursToSeconds(float hours) { return static_cast<int>(static_cast<double>(hours) * SecondsPerHour); }

// The lists a rule divides by: an entry of 0 or less selects nothing.
constexpr IntList DivisorLists[] = {&Table::ScorePerWildcard, &Table::TilesPerLightning, &Table::TilesPerBomb};
// Runs parallel to DivisorLists: LogUnusableData uses one index for both, so a list added there
// needs its name at the same position here.
constexpr const char* DivisorListNames[] = {"ScorePerWildcard", "TilesPerLightning", "TilesPerBomb"};

}  // namespace

void GameplaySettingsTable::Load(const std::string& fileName) {
  std::string text;
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) {
    DebugLog("GameplaySettings: no %s; the defaults stay\n", fileName.c_str());
    return;
  }
  Read(DescDocument(text));
}

// The check comes last because it judges the merged result, defaults included, and not just the
// keys the document holds.
void GameplaySettingsTable::Read(const DescDocument& document) {
  ReadScoring(document);
  ReadPricesAndRewards(document);
  ReadEnergyAndRequests(document);
  ReadTutorialsAndMap(document);
  LogUnusableData();
}

// Only the Values of the per-booster lists are read. Their indices stay, so reading data does not
// undo a selection already made.
void GameplaySettingsTable::ReadScoring(const DescDocument& document) {
  document.GetIntList("ScorePerTile", ScorePerTile.Values);
  document.GetFloatList("SelectedTilesMultiplier", SelectedTilesMultiplier);
  document.GetIntList("ScorePerWildcard", ScorePerWildcard.Values);
  document.GetIntList("TilesPerLightning", TilesPerLightning.Values);
  document.GetIntList("LightningBonus", LightningBonus.Values);
  document.GetIntList("TilesPerBomb", TilesPerBomb.Values);
  document.GetIntList("BombBonus", BombBonus.Values);
  document.GetIntList("BombChain", BombChain.Values);
  document.GetFloatList("LevelTimeAdd", LevelTimeAdd.Values);
  document.GetIntList("WildcardAtStart", WildcardAtStart.Values);
  document.GetIntList("BombAtStart", BombAtStart.Values);
  document.GetIntList("LightningAtStart", LightningAtStart.Values);
  document.GetFloat("EndLevelBonusTimeStep", EndLevelBonusTimeStep);
  document.GetInt("EndLevelBonusScoreStep", EndLevelBonusScoreStep);
}

void GameplaySettingsTable::ReadPricesAndRewards(const DescDocument& document) {
  document.GetIntList("InGameActionPrice", InGameActionPrice);
  document.GetIntList("BoosterPrice", BoosterPrice);
  document.GetIntList("BoosterSet1", BoosterSet1);
  document.GetIntList("BoosterSet2", BoosterSet2);
  document.GetInt("ExtraTimeInGamePrice", ExtraTimeInGamePrice);
  document.GetInt("ExtraTimeLevelFailedPrice", ExtraTimeLevelFailedPrice);
  document.GetInt("ExtraTimeValue", ExtraTimeValue);
  document.GetInt("ExtraTimeForVideoValue", ExtraTimeForVideoValue);
  document.GetInt("ExtraMovesInGamePrice", ExtraMovesInGamePrice);
  document.GetInt("ExtraMovesLevelFailedPrice", ExtraMovesLevelFailedPrice);
  document.GetInt("ExtraMovesValue", ExtraMovesValue);
  document.GetInt("ExtraMovesForVideoValue", ExtraMovesForVideoValue);
  document.GetInt("FirstTimePayerBonusGold", FirstTimePayerBonusGold);
  document.GetIntList("EndLevelMoney", EndLevelMoney);
}

// EnergyRefillTime is in seconds, while the cooldowns and the booster refill times are in hours
// and become seconds only when looked up.
void GameplaySettingsTable::ReadEnergyAndRequests(const DescDocument& document) {
  document.GetInt("EnergyMaxValue", EnergyMaxValue);
  document.GetInt("EnergyRefillTime", EnergyRefillTime);
  document.GetInt("EnergyFullRefillPrice", EnergyFullRefillPrice);
  document.GetFloat("SendEnergyRequestCooldown", SendEnergyRequestCooldown);
  document.GetFloat("AskEnergyRequestCooldown", AskEnergyRequestCooldown);
  document.GetFloat("AskEnergyWhenFullRequestCooldown", AskEnergyWhenFullRequestCooldown);
  document.GetFloat("SendBoosterRequestCooldown", SendBoosterRequestCooldown);
  document.GetFloat("RemotePushCooldown", RemotePushCooldown);
  document.GetFloatList("BoosterFromFriendsRefillTime", BoosterFromFriendsRefillTime);
  document.GetInt("PlayerSleepTime", PlayerSleepTime);
}

void GameplaySettingsTable::ReadTutorialsAndMap(const DescDocument& document) {
  document.GetStringList("BoosterTutorialLevel", BoosterTutorialLevel);
  document.GetInt("FirstBoosterTutorialLevel", FirstBoosterTutorialLevel);
  document.GetInt("BoosterFromFriendsTutorialLevel", BoosterFromFriendsTutorialLevel);
  document.GetInt("InGameActionTutorialLevel", InGameActionTutorialLevel);
  document.GetInt("InGameActionFireballTutorialLevel", InGameActionFireballTutorialLevel);
  document.GetInt("NonFlyingBirdsMinStage", NonFlyingBirdsMinStage);
  document.GetInt("NonFlyingBirdsMaxStage", NonFlyingBirdsMaxStage);
}

// Reports only and changes no value; the getters supply the fallbacks at the time of use.
void GameplaySettingsTable::LogUnusableData() const {
  if (SelectedTilesMultiplier.empty()) {
    DebugLog("GameplaySettings: SelectedTilesMultiplier is empty; chains score without a multiplier\n");
  }
  for (std::size_t list = 0; list < std::size(DivisorLists); ++list) {
    const std::vector<int>& values = (this->*DivisorLists[list]).Values;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] <= 0) {
        DebugLog("GameplaySettings: %s entry %zu is %d; a level selecting it earns nothing from it\n",
                 DivisorListNames[list], i, values[i]);
      }
    }
  }
  if (EndLevelBonusTimeStep <= 0.0f) {
    DebugLog("GameplaySettings: EndLevelBonusTimeStep is %g; a timed level's end bonus takes the time left in one step\n",
             static_cast<double>(EndLevelBonusTimeStep));
  }
  // Prices are found by booster id, so a list of 10 prices leaves the ids from 10 on without one.
  if (BoosterPrice.size() < BoosterCount) {
    DebugLog("GameplaySettings: BoosterPrice has %zu of %d prices; boosters without one are not offered\n",
             BoosterPrice.size(), BoosterCount);
  }
  if (InGameActionPrice.size() < InGameActionCount) {
    DebugLog("GameplaySettings: InGameActionPrice has %zu of %d prices; actions without one are not offered\n",
             InGameActionPrice.size(), InGameActionCount);
  }
}

// Index 0 selects the first entry, the value a level has without boosters.
void GameplaySettingsTable::ResetBoosterEffects() {
  for (IntList list : {&Table::ScorePerTile, &Table::ScorePerWildcard, &Table::TilesPerLightning,
                       &Table::LightningBonus, &Table::TilesPerBomb, &Table::BombBonus, &Table::BombChain}) {
    (this->*list).Index = 0;
  }
  // -1 selects no entry, so without a booster or level key the start bonuses count as 0, and so
  // does the added time below.
  for (IntList list : {&Table::WildcardAtStart, &Table::BombAtStart, &Table::LightningAtStart}) {
    (this->*list).Index = -1;
  }
  LevelTimeAdd.Index = -1;
  ObstacleSlowdown = 1.0f;
}

// Order matters: the table rows overwrite an index, while RandomStartBonuses builds on what is
// already selected. BoosterFromFriends placed before BoosterStart2Fireballs therefore loses its
// fireball picks, as BombAtStart is set to entry 1 afterwards.
void GameplaySettingsTable::ApplyBoosters(const std::vector<int>& boosters) {
  for (int booster : boosters) {
    for (const IndexEffect& effect : IndexEffects) {
      if (effect.BoosterId != booster) continue;
      PerBoosterList<int>& list = this->*effect.List;
      list.Index = effect.Index;
      // Only an id that matched a row gets here, so an unknown id never indexes BoosterNames.
      LogMissingEntry(list, effect.ListName, BoosterNames[booster]);
    }
    if (booster == BoosterFromFriends) RandomStartBonuses();
    if (booster == BoosterSlowObstaclesX2) ObstacleSlowdown = SlowObstaclesFactor;
  }
}

// Looks at the table rows alone: BoosterFromFriends has none, so it gives false for the start
// lists although its random picks change them.
bool GameplaySettingsTable::BoosterSelects(int booster, IntList list) {
  for (const IndexEffect& effect : IndexEffects) {
    if (effect.BoosterId == booster && effect.List == list) return true;
  }
  return false;
}

void GameplaySettingsTable::RandomStartBonuses() {
  // Each pick moves its start list one entry on.
  int picks[StartBonusKinds] = {0, 0, 0};
  // The picks are independent, so both may fall on one kind. With nothing selected before, two
  // wildcard picks give the indices 2, 0 and 0 for wildcards, fireballs and lightnings.
  for (int i = 0; i < RandomStartPicks; ++i) ++picks[GameRandom.Next() % StartBonusKinds];
  WildcardAtStart.Index = WildcardAtStart.SelectedOr(0) + picks[0];
  BombAtStart.Index = BombAtStart.SelectedOr(0) + picks[1];
  LightningAtStart.Index = LightningAtStart.SelectedOr(0) + picks[2];
  LogMissingEntry(WildcardAtStart, "WildcardAtStart", BoosterNames[BoosterFromFriends]);
  LogMissingEntry(BombAtStart, "BombAtStart", BoosterNames[BoosterFromFriends]);
  LogMissingEntry(LightningAtStart, "LightningAtStart", BoosterNames[BoosterFromFriends]);
}

// Meant to be called after the index was set. The index is left as it is, and the getters then
// treat it as no selection.
void GameplaySettingsTable::LogMissingEntry(const PerBoosterList<int>& list, const char* listName,
                                            const char* selectedBy) {
  if (list.HasSelection()) return;
  DebugLog("GameplaySettings: %s selects entry %d of %s, which has %zu entries; it counts as none\n", selectedBy,
           list.Index, listName, list.Values.size());
}

// With three entries, a chain of 2 takes entry 2 and a chain of 7 takes entry 2 as well; a
// negative length takes entry 0.
float GameplaySettingsTable::TilesMultiplier(int chainLength) const {
  if (SelectedTilesMultiplier.empty()) return 1.0f;
  if (chainLength < 0) chainLength = 0;
  if (chainLength >= static_cast<int>(SelectedTilesMultiplier.size())) return SelectedTilesMultiplier.back();
  return SelectedTilesMultiplier[chainLength];
}

// Row and column are one choice in the data, and the direction is drawn anew at each call, so a
// caller that needs the same answer twice must keep it. The sum relies on ColumnLineBonus
// following RowLineBonus directly. A value that is no line kind counts as no bonus.
int GameplaySettingsTable::LightningBonusKind() const {
  switch (LightningBonus.SelectedOr(NoBonus)) {
    case RowLineBonus:
    case ColumnLineBonus:
      return RowLineBonus + GameRandom.Next() % 2;
    case CrossLinesBonus:
      return CrossLinesBonus;
    default:
      return NoBonus;
  }
}

// Works like LightningBonusKind: the two oblong kinds share one random draw and must have
// consecutive values, while the square kinds are returned as they are.
int GameplaySettingsTable::FireballBonusKind() const {
  switch (BombBonus.SelectedOr(NoBonus)) {
    case Bomb3x3Bonus:
      return Bomb3x3Bonus;
    case Bomb3x5Bonus:
    case Bomb5x3Bonus:
      return Bomb3x5Bonus + GameRandom.Next() % 2;
    case Bomb5x5Bonus:
      return Bomb5x5Bonus;
    default:
      return NoBonus;
  }
}

// The gravity change is free whatever the data says, so it is answered before the list is looked
// at. A price of 0 means free, while no value means the action cannot be bought.
std::optional<int> GameplaySettingsTable::InGameActionPriceOf(int action) const {
  if (action == ActionChangeGravity) return 0;
  if (action < 0 || action >= static_cast<int>(InGameActionPrice.size())) return std::nullopt;
  return InGameActionPrice[action];
}

int GameplaySettingsTable::EndLevelMoneyFor(int stars) const {
  if (stars < 0 || stars >= static_cast<int>(EndLevelMoney.size())) return 0;
  return EndLevelMoney[stars];
}

// The second entry is preferred, and a lone first one serves when there is no second: {12, 6}
// gives 21600 seconds, {12} gives 43200.
int GameplaySettingsTable::BoosterRefillSeconds() const {
  if (BoosterFromFriendsRefillTime.empty()) return DefaultBoosterRefillSeconds;
  float hours = BoosterFromFriendsRefillTime.size() >= 2 ? BoosterFromFriendsRefillTime[1] : BoosterFromFriendsRefillTime[0];
  return HoursToSeconds(hours);
}

// energyFull matters only when asking for energy: with the defaults the wait is 7200 seconds, or
// 14400 when energy is full.
int GameplaySettingsTable::RequestCooldownSeconds(int requestKind, bool energyFull) const {
  switch (requestKind) {
    case SendEnergyRequest:
      return HoursToSeconds(SendEnergyRequestCooldown);
    case AskEnergyRequest:
      return HoursToSeconds(energyFull ? AskEnergyWhenFullRequestCooldown : AskEnergyRequestCooldown);
    case SendBoosterRequest:
      return HoursToSeconds(SendBoosterRequestCooldown);
    default:
      return 0;
  }
}

// Counted from 1 so that 0 can mean absent. The name must match exactly, and the first of two
// equal names is the one found.
int GameplaySettingsTable::BoosterTutorialIndex(const std::string& levelFileName) const {
  for (std::size_t i = 0; i < BoosterTutorialLevel.size(); ++i) {
    if (BoosterTutorialLevel[i] == levelFileName) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Levels after the first booster tutorial level take turns through the slot's set, that level
// itself offers one fixed booster in slot 0, and earlier levels offer nothing. Each path that
// finds no offer returns the initial one, with Id 0 and price 0.
BoosterOffer GameplaySettingsTable::GetBoosterOffer(int levelNumber, int tries, int slot) const {
  BoosterOffer offer;
  if (FirstBoosterTutorialLevel < levelNumber) {
    const std::vector<int>& set = slot == 0 ? BoosterSet1 : BoosterSet2;
    // Besides offering nothing, this keeps the remainder below from dividing by zero.
    if (set.empty()) return offer;
    // With 3 ids, try 4 takes entry 1; try -1 leaves remainder -1, and adding 3 turns it into
    // entry 2.
    int count = static_cast<int>(set.size());
    // A tries counter read back negative from a save must not index before the list.
    int id = set[((tries % count) + count) % count];
    // Such an id is passed on with price 0 and never reaches BoosterPrice, so a 0 in the set makes
    // a try without an offer.
    if (id < 1 || id >= BoosterCount) {
      offer.Id = id;
      return offer;
    }
    // Without a price the Id stays 0; setting it would offer the booster for nothing.
    if (id >= static_cast<int>(BoosterPrice.size())) {
      DebugLog("GameplaySettings: no BoosterPrice for booster %d; it is not offered\n", id);
      return offer;
    }
    offer.Id = id;
    offer.Price = BoosterPrice[id];
  } else if (levelNumber == FirstBoosterTutorialLevel && slot == 0) {
    // Price keeps its initial 0, which makes this booster free.
    offer.Id = TutorialBooster;
  }
  return offer;
}
