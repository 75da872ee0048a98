#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/PerBoosterList.h"

class DescDocument;

// The kinds of request between friends, as their cooldowns are looked up.
enum RequestKind : int { SendEnergyRequest = 0, AskEnergyRequest = 1, SendBoosterRequest = 2 };

// What the booster-selection scene offers in one booster slot. Id 0 offers nothing.
struct BoosterOffer {
  int Id = 0;
  int Price = 0;
  // The resource kind paid with; only gold is ever offered.
  int Currency = 1;
};

// The game's one table of tuning values, read from "gameplay.desc" over the defaults below. The
// per-booster lists carry a current index for the level being played: reset when a level file is
// read, then set by the level's own keys and by the boosters taken into the level.
class GameplaySettingsTable {
 public:
  // With no entry selected, a chain would have to be this long to count (and a chip scores this).
  static constexpr int NoSelectionChainLength = 519;
  // The wildcard meter's step when no wildcard step is selected.
  static constexpr int NoSelectionWildcardScore = 519519;
  static constexpr int DefaultEnergyMaxValue = 5;

  PerBoosterList<int> ScorePerTile;
  // Entry n multiplies a chain of n chips; the last entry serves longer chains.
  std::vector<float> SelectedTilesMultiplier;
  PerBoosterList<int> ScorePerWildcard;
  PerBoosterList<int> TilesPerLightning;
  PerBoosterList<int> LightningBonus;
  PerBoosterList<int> TilesPerBomb;
  PerBoosterList<int> BombBonus;
  PerBoosterList<int> BombChain;
  // Percent added to a timed level's limit; only the reset sets its index.
  PerBoosterList<float> LevelTimeAdd{{}, -1};
  PerBoosterList<int> WildcardAtStart{{}, -1};
  PerBoosterList<int> BombAtStart{{}, -1};
  PerBoosterList<int> LightningAtStart{{}, -1};
  float EndLevelBonusTimeStep = 2.0f;  // seconds
  int EndLevelBonusScoreStep = 1000;
  std::vector<int> InGameActionPrice;  // gold, by in-game action
  std::vector<int> BoosterPrice;       // gold, by booster id
  std::vector<int> BoosterSet1;        // booster ids offered in slot 0, one per try
  std::vector<int> BoosterSet2;        // booster ids offered in slot 1, one per try
  int ExtraTimeInGamePrice = 100;
  int ExtraTimeLevelFailedPrice = 100;
  int ExtraTimeValue = 20;          // seconds
  int ExtraTimeForVideoValue = 15;  // seconds
  int ExtraMovesInGamePrice = 100;
  int ExtraMovesLevelFailedPrice = 100;
  int ExtraMovesValue = 5;
  int ExtraMovesForVideoValue = 3;
  int FirstTimePayerBonusGold = 0;
  int EnergyMaxValue = DefaultEnergyMaxValue;
  int EnergyRefillTime = 3600;  // seconds per energy unit
  int EnergyFullRefillPrice = 100;
  float SendEnergyRequestCooldown = 1.0f;         // hours
  float AskEnergyRequestCooldown = 2.0f;          // hours
  float AskEnergyWhenFullRequestCooldown = 4.0f;  // hours
  float SendBoosterRequestCooldown = 1.0f;        // hours
  float RemotePushCooldown = 4.0f;                // hours
  std::vector<float> BoosterFromFriendsRefillTime;  // hours
  int PlayerSleepTime = 72;
  // Factor on the period of obstacles that move; not read from the file.
  float ObstacleSlowdown = 1.0f;
  std::vector<std::string> BoosterTutorialLevel;  // level file names
  int FirstBoosterTutorialLevel = 0;
  int BoosterFromFriendsTutorialLevel = 0;
  int InGameActionTutorialLevel = 0;
  int InGameActionFireballTutorialLevel = 0;
  std::vector<int> EndLevelMoney;  // gold by stars 0..3
  int NonFlyingBirdsMinStage = 3;
  int NonFlyingBirdsMaxStage = 5;

  // Reads the data file ("gameplay.desc") over the current values; a missing file changes nothing.
  void Load(const std::string& fileName);
  // Takes over every key present in the document; a missing key, or a scalar key with an empty
  // value, keeps its value. Logs the data that later readers treat as "none".
  void Read(const DescDocument& document);

  void ResetBoosterEffects();
  // Each id in order applies its booster's effect; ids outside 1..16 do nothing.
  void ApplyBoosters(const std::vector<int>& boosters);
  void RandomStartBonuses();
  // Whether the booster's effect selects an entry of the list (&GameplaySettingsTable::ScorePerTile
  // and the like).
  static bool BoosterSelects(int booster, PerBoosterList<int> GameplaySettingsTable::*list);

  // The values the rules read for the level being played, with the fallbacks for no selection.
  int ScorePerTileValue() const { return ScorePerTile.SelectedOr(NoSelectionChainLength); }
  // 1 when the data holds no multiplier at all.
  float TilesMultiplier(int chainLength) const;
  bool EarnsWildcards() const { return ScorePerWildcard.HasPositiveSelection(); }
  int WildcardScoreStep() const { return ScorePerWildcard.PositiveOr(NoSelectionWildcardScore); }
  bool EarnsLightnings() const { return LightningBonus.HasSelection(); }
  int TilesPerLightningValue() const { return TilesPerLightning.PositiveOr(NoSelectionChainLength); }
  bool EarnsFireballs() const { return BombBonus.HasSelection(); }
  int TilesPerBombValue() const { return TilesPerBomb.PositiveOr(NoSelectionChainLength); }
  int BombChainValue() const { return BombChain.SelectedOr(NoSelectionChainLength); }
  float LevelTimeAddPercent() const { return LevelTimeAdd.SelectedOr(0.0f); }
  int WildcardsAtStart() const { return WildcardAtStart.SelectedOr(0); }
  int FireballsAtStart() const { return BombAtStart.SelectedOr(0); }
  int LightningsAtStart() const { return LightningAtStart.SelectedOr(0); }

  // Bonus kinds of earned and start bonuses; 0 when the level selects none. Some kinds draw a
  // random orientation.
  int LightningBonusKind() const;
  int FireballBonusKind() const;

  // Gold price of an in-game action; none when the data lacks it (the action is then not offered).
  std::optional<int> InGameActionPriceOf(int action) const;
  // Gold paid at the end of a level with that many stars; 0 outside the list.
  int EndLevelMoneyFor(int stars) const;
  // Seconds one free booster from friends takes to come back.
  int BoosterRefillSeconds() const;
  // Seconds between two requests of a kind; 0 for any other kind.
  int RequestCooldownSeconds(int requestKind, bool energyFull) const;
  // 1-based position of the level file name among the booster tutorial levels; 0 when absent.
  int BoosterTutorialIndex(const std::string& levelFileName) const;
  BoosterOffer GetBoosterOffer(int levelNumber, int tries, int slot) const;

  // Logs a selection that names no entry of its list; selectedBy names the booster or level key.
  static void LogMissingEntry(const PerBoosterList<int>& list, const char* listName, const char* selectedBy);

 private:
  void ReadScoring(const DescDocument& document);
  void ReadPricesAndRewards(const DescDocument& document);
  void ReadEnergyAndRequests(const DescDocument& document);
  void ReadTutorialsAndMap(const DescDocument& document);
  void LogUnusableData() const;
};
