/*
 * Paints a level's background, birds and cells, reusing a stored picture for whatever stands
 * still. Draw describes the still part, compares that with the description kept from the last
 * composing, and then either composes again or shows the stored copy. After that it repaints the
 * places of birds and lit cells on top. Composing copies the framebuffer, so Draw has to come
 * before anything else is drawn in the frame.
 */
#include "game/play/ComposedBoard.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/PointAlongPolyline.h"
#include "engine/graphics/TextureWrap.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldDrawing.h"
#include "game/play/FlyingBirds.h"
#include "game/play/GameFXHost.h"
#include "game/play/GameHud.h"

namespace {

constexpr int SmallBirdLayer = 0;
constexpr int LargeBirdLayer = 1;
// Clip rectangles are cut to whole pixels: a pixel more all round keeps every edge pixel inside.
constexpr float ClipMargin = 1.0f;

Rect Grown(const Rect& r, float by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

Rect Square(Point centre, Point size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

}  // namespace

void ComposedBoard::Draw(const Field& field, const FlyingBirds& birds) {
  if (!CanCompose(field)) {
    DrawNaive(field);
    return;
  }
  Contents contents = ContentsOf(field);
  // Valid is tested too because Shown keeps its old value after Release, when there is no texture
  // to go with it.
  if (!Valid || !(contents == Shown)) {
    Compose(field, contents);
  } else {
    DrawComposed();
  }
  if (Valid) {
    // Needed on a composing frame as well: the frame then holds the still part without birds or
    // lit cells.
    Redraw(field, MovingPlaces(field, birds));
  } else {
    // No texture could be made. The whole picture is drawn this frame, and as Valid stays false
    // the next Draw tries again.
    DrawNaive(field);
  }
}

void ComposedBoard::Release() {
  // Compose makes a new texture only when RendererId reads NotUploaded, so it relies on this id
  // being reset by the deletion.
  if (Composed.RendererId != Texture::NotUploaded) {
    Graphics.ForgetTexture(&Composed);
    Graphics.Renderer->DeleteTexture(&Composed);
  }
  Valid = false;
}

bool ComposedBoard::CanCompose(const Field& field) {
  // The copy is as large as the screen, which only a renderer with such textures can hold.
  return !CellsTurn(field) && Graphics.Renderer->SupportsNpot();
}

// Builds the description in a fixed order: background, outline, then cells. Textures are compared
// by address and rectangles by value, so a changed layer count, a moved cell or a new screen size
// makes it differ.
ComposedBoard::Contents ComposedBoard::ContentsOf(const Field& field) {
  Contents contents;
  contents.ScreenWidth = Graphics.ScreenWidth;
  contents.ScreenHeight = Graphics.ScreenHeight;
  contents.Textures.push_back(LevelBackground(CurrentLevelId.Id));
  for (const TexturedRect& quad : field.BorderQuads) {
    contents.Quads.push_back(quad.Screen);
    contents.Quads.push_back(quad.UV);
  }
  for (const Tile& tile : field.Grid) {
    if (!tile.IsCell()) continue;
    const std::vector<Texture*>& textures = GameTextures.FieldTextures;
    bool known = tile.TileLayers >= 0 && tile.TileLayers < static_cast<int>(textures.size());
    // A layer count outside the texture table is recorded as null instead of being used as an
    // index.
    contents.Textures.push_back(known ? textures[tile.TileLayers] : nullptr);
    // Only the position is recorded, as a rectangle without area: a cell at (120, 80) gives {120,
    // 80, 120, 80}. It serves the comparison and is never drawn.
    contents.Quads.push_back({tile.Position.x, tile.Position.y, tile.Position.x, tile.Position.y});
  }
  return contents;
}

void ComposedBoard::DrawNaive(const Field& field) {
  DrawLevelBackground(field);
  // The bird layers come between background and board, so the birds pass beneath the cells.
  DrawFXLayer(SmallBirdLayer);
  DrawFXLayer(LargeBirdLayer);
  DrawFieldBoard(field, true);
}

void ComposedBoard::Compose(const Field& field, const Contents& contents) {
  // The background pass draws first in the frame, so the frame holds the still part alone once it
  // is drawn: it is copied from there, and the frame goes on over it.
  DrawLevelBackground(field);
  // Birds are left out and the board gets false here: anything moving or lit that got into the
  // copy would stay visible after it had gone.
  DrawFieldBoard(field, false);
  int width = static_cast<int>(contents.ScreenWidth);
  int height = static_cast<int>(contents.ScreenHeight);
  // A texture of the right size is used again; only a new screen size replaces it.
  if (Composed.RendererId != Texture::NotUploaded && (Composed.ImageWidth != width || Composed.ImageHeight != height)) {
    Release();
  }
  if (Composed.RendererId == Texture::NotUploaded) {
    Composed.RendererId = Graphics.CreateTexture(width, height, nullptr, PixelRgba, WrapClamp, 0);
    Composed.ImageWidth = Composed.TextureWidth = width;
    Composed.ImageHeight = Composed.TextureHeight = height;
  }
  Valid = Composed.RendererId != Texture::NotUploaded;
  if (!Valid) return;
  Graphics.BindTexture(&Composed);
  Graphics.Renderer->CopyFramebufferToTexture(width, height);
  // Recorded only once the copy is made, so Shown describes what the texture holds.
  Shown = contents;
}

void ComposedBoard::DrawComposed() {
  Graphics.BindTexture(&Composed);
  Graphics.DrawQuadCentered({Graphics.ScreenWidth / 2, Graphics.ScreenHeight / 2},
                            {Graphics.ScreenWidth, Graphics.ScreenHeight}, WholeImage, Color::White);
}

std::vector<Rect> ComposedBoard::MovingPlaces(const Field& field, const FlyingBirds& birds) {
  std::vector<Rect> places;
  for (const FlyingBirds::Bird& bird : birds.List) {
    // A bird in the list must have a live effect; there is no null check.
    const LinearInterpolationFX& effect = *bird.Effect;
    places.push_back(Square(PointAlongPolyline(effect.Points, effect.Progress()), effect.Size));
  }
  for (const Tile& tile : field.Grid) {
    if (tile.IsCell() && IsLitCell(field, tile)) places.push_back(Square(tile.Position, {TileSize, TileSize}));
  }
  return places;
}

void ComposedBoard::Redraw(const Field& field, const std::vector<Rect>& places) {
  for (const Rect& place : places) {
    Rect grown = Grown(place, ClipMargin);
    // A place from -5 to 35 grows to -6 to 36 and is then cut to 0 to 36.
    Rect clip{std::max(grown.left, 0.0f), std::max(grown.top, 0.0f), std::min(grown.right, Graphics.ScreenWidth),
              std::min(grown.bottom, Graphics.ScreenHeight)};
    // Off the screen, or no clip at all to the drawing layer.
    if (clip.left >= clip.right || clip.top >= clip.bottom) continue;
    Graphics.PushClipRect(clip);
    // Each place runs the full drawing again, with the clip limiting what reaches the screen.
    DrawNaive(field);
    Graphics.PopClipRect();
  }
}
