#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/BonusKind.h"
#include "game/level/LevelMode.h"
#include "game/level/TileGrid.h"
#include "game/state/InGameAction.h"
#include "game/state/SessionStat.h"

class DescDocument;

// The level being played: its description, read from a level file, and the live counters of the
// attempt. One instance, `CurrentLevel`. Description fields a level file leaves out keep the
// previous level's values where noted.
class Level {
 public:
  static constexpr int LayerCounts = 4;  // cells with 0, 1, 2 and 3 tile layers

  // Description.
  std::string SetName;  // kept from the previous level when absent
  int Mode = ScoreGoal;  // kept when absent
  bool SeparateLightningBonusesToCut = false;
  bool SeparateFireballBonusesToCut = false;
  float FullTime = 0.0f;  // seconds; above 0 the level is timed
  int FullMoves = 0;
  int CompleteScore = 0;
  int SilverScore = 0;
  int GoldScore = 0;
  std::vector<std::string> Subset;  // one chip set per colour; kept when absent
  std::vector<int> Random;          // spawn weights per colour, as written; kept when absent
  std::vector<int> ChipsToCut;      // collect targets per colour; kept when absent
  std::vector<int> BonusesToCut;    // collect targets per bonus slot; kept when absent
  std::vector<std::string> Rows;    // cell codes, one text per field row
  std::vector<std::vector<int>> TutorialSteps;       // row, column pairs per step
  std::vector<std::vector<int>> TutorialAnimations;  // pointer path per step
  std::array<bool, InGameActionCount> InGameActions{};
  std::vector<int> InGameActionTutorial;
  int InGameActionTutorialIdx = -1;
  std::vector<int> InGameActionTutorialArrow;

  // Built from Random at every level start: the cumulative per-mille table colours are drawn from.
  std::vector<int> SpawnTable;

  // Live counters of the attempt.
  float Elapsed = 0.0f;  // seconds
  int MovesUsed = 0;
  int Score = 0;
  int LastChainScore = 0;
  int BombMeter = 0;
  int LastBombCount = 0;
  std::vector<int> CutPerColour;
  std::array<int, BonusSlotCount> CutPerBonus{};
  std::array<int, LayerCounts> StartLayers{};
  int StartChips = 1;
  bool AddEndLevelBonus = true;
  bool NewBestBonusGiven = false;
  // The gold leaving the level paid, by the stars of a level that ran its course; 0 until then.
  int EndLevelMoneyPaid = 0;
  SessionStat Session;

  // Reading. LoadLevel resets the counters, reads the file's first "<Level>" block and returns
  // whether the level can be played: false (with a log line) for a missing file, a first block
  // that is not "<Level>" or spawn weights that cannot draw a colour. The caller then does not
  // start the level.
  bool LoadLevel(const std::string& fileName);
  // The same over a level file's text.
  bool ReadLevelText(const std::string& fileName, const std::string& text);
  void ReadLevelSection(const DescDocument& block);
  void ClearLevelKeys();
  void ResetLevel();

  // Level start, in this order: PrepareLevel, the boosters, ParseField, then the field's intro and
  // StartLevelOnField. PrepareLevel returns false when the spawn weights cannot draw a colour.
  bool PrepareLevel();
  // Empties the grid (every cell no cell, obstacles deleted) and parses the rows into it. The field
  // then lays out the cell positions and takes the tutorial steps.
  void ParseField(TileGrid& grid) const;
  // Resets the counters and counts the starting cells; the field calls it once its intro started.
  void StartLevelOnField(const TileGrid& grid);

  bool HasUsableSpawnWeights() const;
  // A colour drawn from the spawn table; the table's length when it draws none.
  int SpawnColour() const;
  int ColourCount() const { return static_cast<int>(Subset.size()); }

  // Scoring. n: chips in the chain (or detonated), t: every cell the chain removed.
  int ChainScore(int n, int t) const;
  void AddChainScore(int n, int t);
  // 0..3 stars for a score.
  int StarLevel(int score) const;

  // Collecting. Count lists hold the colours, then the ten bonus slots.
  void AddCutCounts(const std::vector<int>& counts);
  int UsefulCuts(const std::vector<int>& counts) const;
  bool IsCollectGoalReached() const;
  // The targets of the bonus slots first..last added up, less what was collected of them.
  std::int64_t BonusesLeftToCut(int first, int last) const;
  int CollectGoalCount() const;

  // Goals and limits. The one test of whether a level is timed: FullTime above 0.
  bool IsTimed() const { return FullTime > 0.0f; }
  // The time limit with the selected extra time, seconds.
  float TimeLimit() const;
  bool ModeHasRefill() const;
  // Whether taking the booster (1..16) into this level changes anything in it. Without refill
  // nothing is earned and no start bonus is placed, so there a booster acts only when it changes
  // the chain score or the obstacles' pace, or the fireball the level's add-fireball action places.
  bool BoosterTakesEffect(int booster) const;
  bool HasMovesOrTimeLeft() const;
  bool IsGoalReached(const TileGrid& grid) const;
  bool EndBonusContinues(const TileGrid& grid) const;
  float GoalProgress(const TileGrid& grid) const;
  // 0..1 of the moves or time used.
  float UsedFraction() const;
  void SkipLevel();

 private:
  void ReadFieldRows(const std::string& value);
  void ReadTutorialLists(const DescDocument& block, const std::string& prefix, std::vector<std::vector<int>>& steps);
  void ReadIndexKeys(const DescDocument& block);
  void ReadInGameActionKeys(const DescDocument& block);
  bool CheckPlayable(const std::string& fileName) const;
  float TileLayersProgress(const TileGrid& grid) const;
  float CollectProgress() const;
  float ClearChipsProgress(const TileGrid& grid) const;
};
