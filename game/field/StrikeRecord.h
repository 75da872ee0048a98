#pragma once

#include <vector>

#include "game/field/Cell.h"

// The kinds of line a lightning bonus strikes.
enum StrikeLine : int { RowStrike = 1, ColumnStrike = 2, DiagonalStrike = 11, AntiDiagonalStrike = 12 };

// One line struck by a lightning bonus during a removal; its bolts are drawn along it.
struct StrikeRecord {
  std::vector<Cell> Cells;
  Cell BonusCell;
  int Kind = RowStrike;
};
