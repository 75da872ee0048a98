#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/BonusKind.h"
#include "game/state/Booster.h"
#include "game/state/InGameAction.h"
#include "game/state/ResourceKind.h"
#include "meta/statistics/SessionStatHost.h"

// What the player has done over every level played: the counters saved in "statistics.txt", the
// unsaved counts of the level being played, and (through the base) the session records saved in
// "sessions.txt". One instance, `StatisticsInstance`.
class Statistics : public SessionStatHost {
 public:
  // Chain lengths are counted up to this one; longer chains count as this long.
  static constexpr int LongestCountedChain = 16;
  static constexpr int ChainLengths = LongestCountedChain + 1;
  // Score gains are counted per 1000 points, the last band holding 10000 and more.
  static constexpr int ScoreBands = 11;
  static constexpr int ObstacleKinds = 3;
  static constexpr int BoosterCountBands = 4;
  static constexpr int RequestKinds = 3;

  // Forgets the oldest session record, then saves "sessions.txt" in any case.
  void DropOldestSession() override;

  // Every saved counter back to 0; the level's counts and the session records stay.
  void ResetCounters();
  // Raises ChainsInARow from the chains of the level being played.
  void UpdateChainsInARow();
  // Writes every session record, oldest first, scrambled into the per-user folder. False when
  // nothing was written.
  bool WriteSessions(const std::string& fileName) const;

  // The longest chain ever accepted (up to 16), 0 when none was.
  int LongestChain() const;
  // Chains of six or more.
  std::int64_t LongChainCount() const;
  // Chips removed as parts of chains.
  std::int64_t ChipsInChains() const;
  // Score gains of at least points, counted by whole thousands; 0 past the last band.
  std::int64_t TurnScoresAtLeast(int points) const;

  // By chain length 0..16.
  std::array<int, ChainLengths> Chains{};
  // [j]: the longest run, within one level, of consecutive chains at least j long.
  std::array<int, ChainLengths> ChainsInARow{};
  // Not saved: the lengths of the level's chains, in order; emptied at every level start.
  std::vector<int> LevelChainLengths;
  // [1..8] bonuses of that kind that were parts of chains, [9] wildcards; [0] is never counted.
  std::array<int, BonusSlotCount> Bonuses{};
  // The most in one chain: [0] bonuses and wildcards, [1] line bonuses, [5] area bonuses, [9]
  // wildcards.
  std::array<int, BonusSlotCount> BonusesInChain{};
  // Score gains by band: gain / 1000, the last band open-ended.
  std::array<int, ScoreBands> ScorePerTurn{};
  // The best score of a level that ran its course.
  int ScorePerLevel = 0;
  // Every chain's gain added up; 64-bit, and saturating rather than wrapping.
  std::int64_t TotalScore = 0;
  // Destroyed, by obstacle kind.
  std::array<int, ObstacleKinds> Obstacles{};
  // Uses paid with gold, by action; [1] is never counted.
  std::array<int, InGameActionCount> InGameActions{};
  // The most paid uses within one level, by action.
  std::array<int, InGameActionCount> InGameActionsPerLevel{};
  // Not saved: the level's paid uses, by action; zeroed at every level start.
  std::array<int, InGameActionCount> LevelActionUses{};
  // By resource kind.
  std::array<int, ResourceKindCount> MoneyEarned{};
  std::array<int, ResourceKindCount> MoneySpent{};
  // Taken into levels, by booster id.
  std::array<int, BoosterCount> Boosters{};
  // [k]: levels left with k + 1 boosters taken (the last entry: four or more).
  std::array<int, BoosterCountBands> BoostersPerLevel{};
  int FBConnected = 0;
  int OutscoredFriends = 0;
  // By request kind.
  std::array<int, RequestKinds> SentRequests{};
  std::array<int, RequestKinds> AcceptedRequests{};

  // Not saved: set when the file could neither be read nor kept aside, so that no save of this
  // run replaces what the player had.
  bool StatisticsSavingRefused = false;
  bool SessionsSavingRefused = false;
};

// Adds to a counter without wrapping round: past its range it stays at the limit.
void AddToCounter(int& counter, std::int64_t amount);
void AddToCounter(std::int64_t& counter, std::int64_t amount);
