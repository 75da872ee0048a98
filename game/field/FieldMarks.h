#pragma once

#include <vector>

#include "game/field/Cell.h"

class Field;
class Tile;

// Which marked cells an operation means: the chain (selected and detonated cells), every removed
// cell (the chain and the cells bonuses struck), or the analysis preview.
enum class MarkClass { Chain, Removed, Preview };

bool HasMark(const Tile& tile, MarkClass marks);
// Every mark and link cleared; Head and PrevHead none.
void ClearMarks(Field& field);
int CountMarked(const Field& field, MarkClass marks);
// The marked cells in row order.
void CollectMarked(const Field& field, MarkClass marks, std::vector<Cell>& cells);
