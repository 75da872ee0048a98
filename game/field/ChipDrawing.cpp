/*
 * Draws one chip in one of two passes, its face or the bonus overlay on top. DrawChip first asks
 * whether the field's state shows the chip at all, then works out size, position and covering, and
 * hands these to the pass. The same progress value means different things by state: in Play it
 * scales the chip, in Refill it moves it from FallStart to its cell.
 */
#include "game/field/ChipDrawing.h"

#include <algorithm>
#include <limits>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/BonusStrikes.h"
#include "game/field/Field.h"
#include "game/state/ChipSpriteSets.h"

namespace {

constexpr float DimmedAlpha = 0.6f;
// The refill's progress runs from 1 down to 0: the fall takes its first 70 %, the bounce the rest,
// turning back at 15 %. The bounce is 3 % of a cell high.
constexpr float FallEnd = 0.3f;
constexpr float FallShare = 1.0f - FallEnd;
constexpr float BounceTurn = 0.15f;
constexpr float BounceHeight = 0.03f;

// An idle wildcard runs on its Phase, an animating one on WildcardTime. Other chips have no
// running time: a marked one is held at the fixed pulse time, an unmarked one at 0.
float AnimationTime(const Tile& tile) {
  if (tile.ChipKind == WildcardChip) return tile.WildcardTime >= 0.0f ? tile.WildcardTime : tile.Phase;
  return tile.IsMarked() ? SelectionPulseTime : 0.0f;
}

void DrawChipFace(const Tile& tile, float drawnSize, Point at, bool bright, bool covered) {
  bool animating = tile.ChipKind == WildcardChip && tile.WildcardTime >= 0.0f;
  Rect uv;
  Texture* texture = ChipSprite(covered ? CoveredChip : tile.ChipKind, tile.IsMarked(), animating,
                                WholeMs(AnimationTime(tile)), uv);
  if (!texture) return;
  Color color = Color::White;
  // Dimming touches only the face; the bonus overlay is drawn at full strength even on a dimmed
  // chip.
  if (!bright) color.a = DimmedAlpha;
  Graphics.BindTexture(texture);
  Graphics.DrawQuadCentered(at, {drawnSize, drawnSize}, uv, color);
}

void DrawBonusOverlay(const Tile& tile, float drawnSize, Point at) {
  if (!CarriesBonus(tile)) return;
  Rect uv;
  Texture* texture = ChipBonusSprite(tile.ChipKind, tile.BonusKind, WholeMs(tile.Phase), uv);
  if (!texture) return;
  // Bound first: the overlay's frame size is known once its image is decoded.
  Graphics.BindTexture(texture);
  Point frame{TileSize, TileSize};
  ChipBonusSpriteSize(tile.ChipKind, tile.BonusKind, frame);
  // The overlay keeps its own proportions and shrinks with the chip: a cell size of 60 drawn at 30
  // gives 0.5, so an 80 wide frame becomes 40. The test avoids dividing by a zero cell size.
  float scale = TileSize > 0 ? drawnSize / TileSize : 1.0f;
  Graphics.DrawQuadCentered(at, {frame.x * scale, frame.y * scale}, uv, Color::White);
}

}  // namespace

void DrawChip(const Tile& tile, float size, float progress, FieldState state, ChipPass pass, bool bright,
              bool covered) {
  if (!IsChipShown(tile, state)) return;
  float drawnSize = state == Play ? size * progress : size;
  Point at = ChipDrawPosition(tile, state, progress);
  bool coveredChip = IsChipCovered(state, covered);
  if (pass == ChipPass::Chip) {
    // A covered chip still gets a face, the cover's, but no overlay, which would give away its
    // bonus.
    DrawChipFace(tile, drawnSize, at, bright, coveredChip);
  } else if (!coveredChip) {
    DrawBonusOverlay(tile, drawnSize, at);
  }
}

bool IsChipShown(const Tile& tile, FieldState state) {
  if (!tile.HasChip()) return false;
  switch (state) {
    case Intro:
    case WinPause:
    case Won:
      return false;
    case RemoveChain:
      return !tile.IsMarked();
    case NoMoves:
      // While the field has no moves, only chips under an obstacle stay visible.
      return tile.Obstacle != nullptr;
    case FailPause:
    case Failed:
      return IsClearChipsMode();
    default:
      return true;
  }
}

bool IsChipCovered(FieldState state, bool covered) {
  if (CurrentLevel.Mode != MemoryGoal) return false;
  // The caller's flag wins over the state, so a chip can be covered even in the states below that
  // show the faces.
  if (covered) return true;
  switch (state) {
    case ShowGoal:
    case Countdown:
    case Tutorial:
    case ShowField:
    case FailPause:
    case Failed:
      return false;
    default:
      return true;
  }
}

Point ChipDrawPosition(const Tile& tile, FieldState state, float progress) {
  const Point& end = tile.Position;
  const Point& start = tile.FallStart;
  // A chip that starts where it ends neither falls nor bounces.
  if (state != Refill || (end.x == start.x && end.y == start.y)) return end;
  if (progress >= FallEnd) {
    // t runs from 0 at progress 1 to 1 at progress 0.3, and the fall speeds up on the way:
    // progress 0.65 gives t = 0.5 and (0.5 + 0.25) / 2 = 0.375 of the distance.
    float t = (1.0f - progress) / FallShare;
    float travelled = (t + t * t) / 2;
    return {start.x + (end.x - start.x) * travelled, start.y + (end.y - start.y) * travelled};
  }
  float bounce = BounceHeight * TileSize;
  if (progress >= BounceTurn) return {end.x, end.y + bounce * (progress - BounceTurn)};
  return {end.x, end.y - bounce + bounce * (BounceTurn - progress)};
}

Texture* ChipFrameUV(int chipKind, Rect& uv) { return ChipSprite(chipKind, false, false, 0, uv); }

int WholeMs(float ms) {
  constexpr float Largest = static_cast<float>(std::numeric_limits<int>::max() / 2);
  // Written as a negation so that NaN gives 0 as well. The cap at half the int range keeps the
  // cast defined, since the largest int itself rounds up as a float and would no longer fit.
  if (!(ms > 0.0f)) return 0;
  return static_cast<int>(std::min(ms, Largest));
}
