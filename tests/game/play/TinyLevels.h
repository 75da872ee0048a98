#pragma once

#include <string>

#include "tests/support/ScrambledText.h"

// A level of a few moves on an open field of four colours, for runs of the automatic player that
// must be short. As the per-user folder holds it: scrambled.
inline std::string TinyLevel(int moves) {
  return Scrambled(
      "<Level>\n{\n   SetName=meadow_\n   Mode=0\n   Subset={1, 2, 3, 4}\n   Random={1, 1, 1, 1}\n"
      "   ChipsToCut={ }\n   BonusesToCut={ }\n   FullMoves=" + std::to_string(moves) +
      "\n   CompleteScore=100\n   SilverScore=200\n   GoldScore=300\n   InGameActions={ }\n   Field={\n"
      "      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n"
      "      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n      0 0 0 0 0 0 0 0\n   }\n}\n");
}
