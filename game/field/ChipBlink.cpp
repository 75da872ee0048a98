/*
 * Counts a timer down and, when it runs out, draws random cells until one can blink or the draws
 * are used up. A wildcard blinks by having its WildcardTime set to zero, where a negative time
 * means idle; other chips get a separate effect at their position.
 */
#include "game/field/ChipBlink.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"

namespace {

constexpr float BlinkPauseMs = 500.0f;
constexpr float BlinkPauseRangeMs = 1000.0f;
// Draws after the first, when the drawn cell cannot blink.
constexpr int ExtraBlinkDraws = 5;

bool CanBlink(const Tile& tile) {
  bool inChain = HasMark(tile, MarkClass::Chain);
  bool fireball = tile.BonusKind >= FirstFireballBonus && tile.BonusKind <= LastBonusKind;
  bool animating = tile.ChipKind == WildcardChip && tile.WildcardTime >= 0.0f;
  return tile.HasChip() && !tile.Obstacle && !inChain && !fireball && !animating;
}

Cell DrawBlinkCell() {
  int column = GameRandom.Next() % FieldColumns;
  int row = GameRandom.Next() % FieldRows;
  return {row, column};
}

}  // namespace

void RandomBlink(Field& field, float deltaMs) {
  field.BlinkTimer -= deltaMs;
  if (field.BlinkTimer > 0.0f) return;
  // The new pause replaces the timer, so any overshoot is dropped; a draw of half RandomMax gives
  // 500 + 500 = 1000 ms.
  field.BlinkTimer = BlinkPauseMs + static_cast<float>(GameRandom.Next()) * BlinkPauseRangeMs / RandomGenerator::RandomMax;
  Cell cell = DrawBlinkCell();
  for (int draw = 0; draw < ExtraBlinkDraws && !CanBlink(field.At(cell)); ++draw) cell = DrawBlinkCell();
  Tile& tile = field.At(cell);
  // The sixth and last draw may have failed too; then nothing blinks until the next pause ends.
  if (!CanBlink(tile)) return;
  if (tile.ChipKind == WildcardChip) {
    tile.WildcardTime = 0.0f;
  } else {
    GameFieldEffects->SpawnChipBlink(tile.Position, tile.ChipKind);
  }
}
