#pragma once

#include "game/field/MergedChain.h"

// The fewest cells a chain is accepted and removed with.
constexpr int ShortestChain = 3;

// A chain the player could make, with the rank the analysis gave it.
struct ChainCandidate {
  MergedChain Chain;
  int Score = 0;
};
