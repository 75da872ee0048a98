#pragma once

#include <vector>

class Field;

// The removal of an accepted chain (the removal state's entry): bonuses go off, obstacles and tile
// layers are struck, the chain is scored and shown, obstacles count the pass, the move is counted.
// The chips leave the grid with the fall that follows.
void RunRemoval(Field& field);
// When the removal ends: the removed chips and bonuses count for the collect goal.
void AddCutForRemoval(Field& field);

void StrikeTileLayers(Field& field);
void ScoreChain(Field& field);
// By colour, then the ten bonus slots (9 the wildcards): the removed cells.
void CountCut(const Field& field, std::vector<int>& counts);
void BreakChipEffects(const Field& field);
// The score of the last chain rises from Head, with a praise for a long or rich chain.
void ShowChainScoreText(const Field& field, bool withPraise);
// The wildcard meter holds at the fraction reached before this chain; the fall animates it on.
void ResetWildcardMeter();
void PlayBonusSounds(const Field& field);
