#pragma once

#include <vector>

#include "game/field/Cell.h"

// A chain the player could make, with the rank the analysis gave it.
struct ChainCandidate {
  std::vector<Cell> Cells;
  int Score = 0;
};
