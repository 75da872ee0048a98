#pragma once

#include <vector>

#include "game/field/Cell.h"

class Field;
class Tile;

// A cell's bonus that can go off: kinds 1..8 on a cell of the grid.
bool CarriesBonus(const Tile& tile);
// The bonuses among the removed cells go off and strike their shapes; the bonuses of struck cells
// go off in the next wave, until none is left. Each bonus cell goes off once.
void ApplyBonuses(Field& field);
void TriggerBonus(Field& field, Cell cell);
// Each listed cell not removed yet is struck; empty cells and obstacle cells too.
void MarkStruck(Field& field, const std::vector<Cell>& cells);
// Of the strike records covering the same cells only the first stays.
void DedupStrikeRecords(Field& field);
// Three lightning bolts along every line struck in this removal; the records are used up.
void SpawnStrikeLightnings(Field& field);
