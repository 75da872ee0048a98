#pragma once

#include <string>
#include <vector>

#include "game/field/Cell.h"
#include "game/level/LevelMode.h"

// Lightnings earned (one for a chain of eight) strike their row and column alike, wherever they land.
constexpr const char* CrossLightnings = "   LightningBonusIdx=1\n";

// Levels that are one chain from their end, as a level file writes them (plain text): a few cells
// of four colours, one chain of colour 1 to make with the last move, and what the level's end does
// after it. One star from CompleteScore on; the others are out of reach.
struct EndingLevel {
  const char* Label = "";
  int Mode = ScoreGoal;
  int Moves = 1;
  int CompleteScore = 0;
  std::vector<std::string> Rows;
  std::vector<Cell> LastChain;
  // The goal stands reached once the chain is gone, before any leftover goes off.
  bool ReachedByTheChain = false;
  // Where watching the end leads.
  bool Won = false;

  std::string Text() const {
    std::string text = "<Level>\n{\n   SetName=meadow_\n   Mode=" + std::to_string(Mode) +
                       "\n   Subset={1, 2, 3, 4}\n   Random={1, 1, 1, 1}\n   ChipsToCut={ }\n   BonusesToCut={ }\n"
                       "   FullMoves=" + std::to_string(Moves) + "\n   CompleteScore=" + std::to_string(CompleteScore) +
                       "\n   SilverScore=1000000\n   GoldScore=2000000\n   InGameActions={ }\n" + CrossLightnings +
                       "   Field={\n";
    for (const std::string& row : Rows) text += "      " + row + "\n";
    return text + "   }\n}\n";
  }
};

// The chain of the last move: row 6 (row 5 when the level has no refill, so that nothing falls
// into the cells it leaves), or the whole of row 7.
inline const std::vector<Cell> ChainInRow6{{6, 0}, {6, 1}, {6, 2}};
inline const std::vector<Cell> ChainInRow5{{5, 0}, {5, 1}, {5, 2}};
inline const std::vector<Cell> ChainOfRow7{{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}};
constexpr const char* NoCells = "- - - - - - - -";

// A chain of three is worth 300 points, one of eight 1300 (100 a chip, more a chip in long chains)
// and a bonus striking a row of eight chips 800: the scores to pass with a leftover's points.
constexpr int PointsOfThreeChips = 300;
constexpr int PointsOfEightChips = 1300;

inline EndingLevel LeftoverClearsTheChips() {
  return {.Label = "a leftover row bonus clears the last chips",
          .Mode = ClearChipsGoal,
          .Moves = 1,
          .CompleteScore = 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", NoCells, "2j 3 4 - - - - -"},
          .LastChain = ChainInRow5,
          .ReachedByTheChain = false,
          .Won = true};
}

inline EndingLevel LeftoverPassesTheTarget() {
  return {.Label = "the leftover's points pass the target",
          .Mode = ScoreGoal,
          .Moves = 1,
          .CompleteScore = PointsOfThreeChips + 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", "2j 3 4 2 3 4 2 3"},
          .LastChain = ChainInRow6,
          .ReachedByTheChain = false,
          .Won = true};
}

inline EndingLevel LeftoverBreaksTheLastLayer() {
  return {.Label = "a leftover breaks the last tile layer",
          .Mode = TileLayersGoal,
          .Moves = 1,
          .CompleteScore = 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", "2j 3y 4 - - - - -"},
          .LastChain = ChainInRow6,
          .ReachedByTheChain = false,
          .Won = true};
}

inline EndingLevel LeftoverMissesTheLastLayer() {
  return {.Label = "the leftover misses the last tile layer: a loss, paid by the score's star",
          .Mode = TileLayersGoal,
          .Moves = 1,
          .CompleteScore = 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - 3y", "2j 3 4 - - - - -"},
          .LastChain = ChainInRow6,
          .ReachedByTheChain = false,
          .Won = false};
}

inline EndingLevel ChipsClearedWithAMoveToSpare() {
  return {.Label = "the last chips cleared with a move to spare: the end bonus",
          .Mode = ClearChipsGoal,
          .Moves = 2,
          .CompleteScore = 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", NoCells, NoCells},
          .LastChain = ChainInRow5,
          .ReachedByTheChain = true,
          .Won = true};
}

inline EndingLevel EarnedBonusPassesTheTarget() {
  return {.Label = "a bonus the last chain earns lands after it, and its strike passes the target",
          .Mode = ScoreGoal,
          .Moves = 1,
          .CompleteScore = PointsOfEightChips + 100,
          .Rows = {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 1 1 1 1 1"},
          .LastChain = ChainOfRow7,
          .ReachedByTheChain = false,
          .Won = true};
}

inline std::vector<EndingLevel> EndingLevels() {
  return {LeftoverClearsTheChips(),      LeftoverPassesTheTarget(),      LeftoverBreaksTheLastLayer(),
          LeftoverMissesTheLastLayer(), ChipsClearedWithAMoveToSpare(), EarnedBonusPassesTheTarget()};
}
