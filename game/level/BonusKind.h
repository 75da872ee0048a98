#pragma once

// The bonus a chip carries (`Tile::BonusKind`). Kinds 1..4 strike lines (lightnings), 5..8 areas
// (fireballs).
enum BonusKindCode : int {
  NoBonus = 0,
  RowLineBonus = 1,
  ColumnLineBonus = 2,
  CrossLinesBonus = 3,
  DiagonalsBonus = 4,
  Bomb3x3Bonus = 5,
  Bomb3x5Bonus = 6,
  Bomb5x3Bonus = 7,
  Bomb5x5Bonus = 8,
};

constexpr int FirstFireballBonus = Bomb3x3Bonus;
constexpr int LastBonusKind = Bomb5x5Bonus;

// Collect counts and goals have ten slots: 1..8 the bonus kinds, 9 the wildcards (0 is never used).
constexpr int WildcardSlot = 9;
constexpr int BonusSlotCount = 10;
