#pragma once

#include <string>
#include <vector>

#include "game/field/Cell.h"
#include "game/level/LevelMode.h"

// Levels that are one chain from their end, as a level file writes them (plain text): a few cells
// of four colours, a row of three chips of colour 1 to make the chain of the last move of, and
// what the level's end does after it. One star from CompleteScore on; the others are out of reach.
struct EndingLevel {
  const char* Label;
  int Mode;
  int Moves;
  int CompleteScore;
  std::vector<std::string> Rows;
  std::vector<Cell> LastChain;
  // The goal stands reached once the chain is gone, before any leftover goes off.
  bool ReachedByTheChain;
  // Where watching the end leads.
  bool Won;
  // Further keys of the level.
  std::string Keys;

  std::string Text() const {
    std::string text = "<Level>\n{\n   SetName=meadow_\n   Mode=" + std::to_string(Mode) +
                       "\n   Subset={1, 2, 3, 4}\n   Random={1, 1, 1, 1}\n   ChipsToCut={ }\n   BonusesToCut={ }\n"
                       "   FullMoves=" + std::to_string(Moves) + "\n   CompleteScore=" + std::to_string(CompleteScore) +
                       "\n   SilverScore=1000000\n   GoldScore=2000000\n   InGameActions={ }\n" + Keys + "   Field={\n";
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
// A chain of eight earns a lightning bonus that strikes its row and column alike, wherever it lands.
constexpr const char* CrossLightnings = "   LightningBonusIdx=1\n";

inline EndingLevel LeftoverClearsTheChips() {
  return {"a leftover row bonus clears the last chips", ClearChipsGoal, 1, 100,
          {NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", NoCells, "2j 3 4 - - - - -"}, ChainInRow5,
          false, true};
}

inline EndingLevel LeftoverPassesTheTarget() {
  return {"the leftover's points pass the target", ScoreGoal, 1, PointsOfThreeChips + 100,
          {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", "2j 3 4 2 3 4 2 3"}, ChainInRow6,
          false, true};
}

inline EndingLevel LeftoverBreaksTheLastLayer() {
  return {"a leftover breaks the last tile layer", TileLayersGoal, 1, 100,
          {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", "2j 3y 4 - - - - -"}, ChainInRow6,
          false, true};
}

inline EndingLevel LeftoverMissesTheLastLayer() {
  return {"the leftover misses the last tile layer: a loss, paid by the score's star", TileLayersGoal, 1, 100,
          {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - 3y", "2j 3 4 - - - - -"}, ChainInRow6,
          false, false};
}

inline EndingLevel ChipsClearedWithAMoveToSpare() {
  return {"the last chips cleared with a move to spare: the end bonus", ClearChipsGoal, 2, 100,
          {NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 - - - - -", NoCells, NoCells}, ChainInRow5, true, true};
}

inline EndingLevel EarnedBonusPassesTheTarget() {
  return {"a bonus the last chain earns lands after it, and its strike passes the target", ScoreGoal, 1,
          PointsOfEightChips + 100, {NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, NoCells, "1 1 1 1 1 1 1 1"},
          ChainOfRow7, false, true, CrossLightnings};
}

inline std::vector<EndingLevel> EndingLevels() {
  return {LeftoverClearsTheChips(),      LeftoverPassesTheTarget(),      LeftoverBreaksTheLastLayer(),
          LeftoverMissesTheLastLayer(), ChipsClearedWithAMoveToSpare(), EarnedBonusPassesTheTarget()};
}
