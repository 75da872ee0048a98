#pragma once

#include <vector>

#include "game/field/Cell.h"

// The fewest cells a chain is accepted and removed with.
constexpr int ShortestChain = 3;

// A chain the player could make, with the rank the analysis gave it.
struct ChainCandidate {
  std::vector<Cell> Cells;
  int Score = 0;
};
