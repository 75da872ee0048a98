#include "game/field/FieldDrawing.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/ChipDrawing.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"
#include "game/field/TutorialSteps.h"
#include "game/level/DescObstacle.h"

namespace {

// A waiting state's timer runs below zero; divided by this its progress grows slowly from 0.
constexpr float WaitingStateTimer = -3000.0f;
constexpr float FullTurnDegrees = 360.0f;
// The hint's chips swell by up to 5 % of their size, 1.5 times every 2000 ms, once the player has
// been idle long enough for the hint to show.
constexpr float HintDelayMs = 2500.0f;
constexpr float HintPulseAmount = 0.05f;
constexpr float HintPulsePeriodMs = 2000.0f;
constexpr float HintPulseCycles = 1.5f;
constexpr int HitPointsFont = 2;
// The hit points stand at the obstacle's lower left, a third of a cell high.
constexpr float HitPointsOffset = 0.3f;
constexpr float HitPointsHeight = 0.33f;

Rect CellSquare(Point centre, float size) {
  float half = size / 2;
  return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

// The drawing layer does not map rectangle lists into a padded texture. Lists relative to the
// whole image are scaled to its share of the texture (known once the bind has decoded it) here;
// the backgrounds' batch holds places in the chip atlas already.
void DrawRectList(Texture* texture, std::span<const TexturedRect> rects, bool relativeToImage) {
  if (rects.empty()) return;
  Graphics.BindTexture(texture);
  Point scale{1.0f, 1.0f};
  if (texture && relativeToImage) scale = {texture->UScale, texture->VScale};
  Graphics.DrawRects(rects, scale);
}

Texture* BackgroundTexture(const Field& field, const Tile& tile, bool lightSelection) {
  bool lit = lightSelection && IsLitCell(field, tile);
  int entry = lit ? GameTextureRecord::SelectedCellTexture : tile.TileLayers;
  const std::vector<Texture*>& textures = GameTextures.FieldTextures;
  return entry >= 0 && entry < static_cast<int>(textures.size()) ? textures[entry] : nullptr;
}

void DrawTileBackgroundOf(const Field& field, const Tile& tile, float size, float progress, bool lightSelection,
                          std::vector<TexturedRect>& batch) {
  if (!tile.IsCell()) return;
  Texture* texture = BackgroundTexture(field, tile, lightSelection);
  if (!texture) return;
  Rect square = CellSquare(tile.Position, size);
  if (CellsTurn(field)) {
    Graphics.BindTexture(texture);
    Graphics.DrawQuadRotated(square, (1.0f - progress) * FullTurnDegrees, WholeImage, Color::White);
    return;
  }
  // The batch is drawn with the chip atlas bound: the background's own place in it.
  Rect uv{texture->UOffset, texture->VOffset, texture->UOffset + texture->UScale, texture->VOffset + texture->VScale};
  batch.push_back({square, uv});
}

void DrawBackgrounds(const Field& field, float progress, bool lightSelection) {
  std::vector<TexturedRect> batch;
  for (const Tile& tile : field.Grid) DrawTileBackgroundOf(field, tile, TileSize, progress, lightSelection, batch);
  DrawRectList(GameTextures.ChipAtlasTexture, batch, false);
}

// Chips the chain being selected cannot take are dimmed while it is: other colours and chips
// under obstacles.
bool IsBright(const Field& field, const Tile& tile) {
  if (!field.Head.IsValid()) return true;
  const Tile& head = field.At(field.Head);
  bool matches = tile.ChipKind == head.ChipKind || tile.ChipKind == WildcardChip || head.ChipKind == WildcardChip ||
                 HasMark(tile, MarkClass::Chain);
  return matches && !tile.Obstacle;
}

float HintPulse(const Field& field, Cell cell) {
  bool hinting = field.State == Play && !field.Dragging && !IsClearChipsMode() && field.IdleTime > HintDelayMs;
  if (!hinting || !IsHintCell(field, cell)) return 1.0f;
  float cycles = (field.IdleTime - HintDelayMs) / HintPulsePeriodMs * HintPulseCycles;
  return 1.0f + HintPulseAmount * std::sin(cycles * 2 * std::numbers::pi_v<float>);
}

void DrawChipPass(const Field& field, float progress, ChipPass pass, bool covered) {
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    float pulse = HintPulse(field, Cell::AtIndex(index));
    DrawChip(tile, TileSize, pulse * progress, field.State, pass, IsBright(field, tile), covered);
  }
}

void DrawObstacles(const Field& field) {
  FontManagerPtr->SelectFont(HitPointsFont);
  FontManagerPtr->SetColor(Color::White);
  for (const Tile& tile : field.Grid) DrawObstacle(field, tile, TileSize);
}

bool LocksCells(const Field& field) {
  bool panelShown = field.State == Intro || field.State == ShowGoal || field.State == Countdown;
  return field.HasTutorialStep() && IsCellStep(field) && !panelShown;
}

void DrawTutorialLock(const Field& field) {
  if (!LocksCells(field)) return;
  std::vector<TexturedRect> locked;
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    if (tile.IsCell() && IsCellLockedByTutorial(field, Cell::AtIndex(index))) {
      locked.push_back({CellSquare(tile.Position, TileSize), WholeImage});
    }
  }
  DrawRectList(GameTextures.TileLocked, locked, true);
}

Point ObstaclePosition(const Obstacle& obstacle, const Tile& tile) {
  if (!obstacle.Owner) return tile.Position;
  const Point& from = obstacle.Owner->Position;
  if (!obstacle.Moving || !obstacle.Target) return from;
  float moveTime = obstacle.Type ? static_cast<float>(obstacle.Type->MoveTime) : 0.0f;
  float t = moveTime > 0 ? 1.0f - obstacle.MoveAnim / moveTime : 1.0f;
  const Point& to = obstacle.Target->Position;
  return {from.x * (1 - t) + to.x * t, from.y * (1 - t) + to.y * t};
}

void DrawHitPoints(int hitPoints, Point at, float size) {
  const Font* font = FontManagerPtr->CurrentFont();
  // Without a font there is no size to scale the text to, and nothing would be drawn.
  if (!font || font->PixelSize() <= 0) return;
  float scale = HitPointsHeight * TileSize / static_cast<float>(font->PixelSize());
  Point corner{at.x - HitPointsOffset * size, at.y + HitPointsOffset * size};
  FontManagerPtr->DrawText(scale, WidenString(std::to_string(hitPoints)), corner, true, true);
}

bool ObstacleShown(FieldState state) {
  switch (state) {
    case Intro:
    case WinPause:
    case Won:
      return false;
    case FailPause:
    case Failed:
      return IsClearChipsMode();
    default:
      return true;
  }
}

}  // namespace

void DrawField(const Field& field) {
  DrawFieldBoard(field, true);
  DrawFieldPieces(field);
}

void DrawFieldBoard(const Field& field, bool lightSelection) {
  DrawRectList(GameTextures.Border, field.BorderQuads, true);
  DrawBackgrounds(field, StateProgress(field), lightSelection);
}

void DrawFieldPieces(const Field& field) {
  float progress = StateProgress(field);
  // The memory goal covers its chips again once its tutorial has shown them in the first step.
  bool covered = CurrentLevel.Mode == MemoryGoal && field.TutorialStep > 0 && field.HasTutorialStep();
  DrawChipPass(field, progress, ChipPass::Chip, covered);
  DrawChipPass(field, progress, ChipPass::Bonus, covered);
  DrawRectList(GameTextures.BorderHighlight, field.SelectionQuads, true);
  DrawObstacles(field);
  DrawTutorialLock(field);
}

float StateProgress(const Field& field) {
  if (field.State == Play) return 1.0f;
  float full = DefaultStateTimer(field.State);
  if (full < 0.0f) full = WaitingStateTimer;
  return full != 0.0f ? field.StateTimer / full : 1.0f;
}

void DrawTileBackground(const Field& field, const Tile& tile, float size, float progress,
                        std::vector<TexturedRect>& batch) {
  DrawTileBackgroundOf(field, tile, size, progress, true, batch);
}

bool IsLitCell(const Field& field, const Tile& tile) {
  return tile.IsMarked() && (field.State == Play || field.State == Tutorial);
}

bool CellsTurn(const Field& field) { return field.State == WinPause || field.State == FailPause; }

void DrawObstacle(const Field& field, const Tile& tile, float size) {
  if (!tile.Obstacle || !tile.IsCell() || !ObstacleShown(field.State)) return;
  const Obstacle& obstacle = *tile.Obstacle;
  if (!obstacle.Type) return;
  Rect uv;
  Texture* texture = obstacle.Type->FrameUV(obstacle.HitPoints, WholeMs(obstacle.Phase), uv);
  if (!texture) return;
  Point at = ObstaclePosition(obstacle, tile);
  Graphics.BindTexture(texture);
  Graphics.DrawQuadCentered(at, {size, size}, uv, Color::White);
  DrawHitPoints(obstacle.HitPoints, at, size);
}
