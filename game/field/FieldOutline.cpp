#include "game/field/FieldOutline.h"

#include <array>
#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "game/GameServices.h"
#include "game/field/Field.h"

namespace {

// A cell's mask. An inside cell has edges where its neighbour is outside and outer corners where
// two such edges meet; an outside cell has inner corners where two of its neighbours are inside.
enum OutlineBit : std::uint8_t {
  TopEdge = 1,
  BottomEdge = 2,
  LeftEdge = 4,
  RightEdge = 8,
  TopLeftCorner = 16,
  TopRightCorner = 32,
  BottomLeftCorner = 64,
  BottomRightCorner = 128,
};

using CellMasks = std::array<std::uint8_t, FieldCells>;

// Sizes in pixels: the cell, the border band, and the border image.
struct OutlineSizes {
  float Cell = 0;
  float Band = 0;
  float ImageWidth = 0;
  float ImageHeight = 0;
};

bool IsInside(const Field& field, int row, int column, bool selectionOutline) {
  const Tile* tile = field.TileAt(row, column);
  if (!tile) return false;
  return selectionOutline ? tile->IsMarked() : tile->IsCell();
}

std::uint8_t EdgeMask(const Field& field, Cell cell, bool selectionOutline) {
  auto outside = [&](int rows, int columns) {
    return !IsInside(field, cell.Row + rows, cell.Column + columns, selectionOutline);
  };
  std::uint8_t mask = 0;
  if (outside(-1, 0)) mask |= TopEdge;
  if (outside(1, 0)) mask |= BottomEdge;
  if (outside(0, -1)) mask |= LeftEdge;
  if (outside(0, 1)) mask |= RightEdge;
  auto corner = [&](std::uint8_t edges, int rows, int columns, std::uint8_t bit) {
    if ((mask & edges) == edges && outside(rows, columns)) mask |= bit;
  };
  corner(TopEdge | LeftEdge, -1, -1, TopLeftCorner);
  corner(TopEdge | RightEdge, -1, 1, TopRightCorner);
  corner(BottomEdge | LeftEdge, 1, -1, BottomLeftCorner);
  corner(BottomEdge | RightEdge, 1, 1, BottomRightCorner);
  return mask;
}

std::uint8_t InnerCornerMask(const Field& field, Cell cell, bool selectionOutline) {
  auto inside = [&](int rows, int columns) {
    return IsInside(field, cell.Row + rows, cell.Column + columns, selectionOutline);
  };
  std::uint8_t mask = 0;
  if (inside(-1, 0) && inside(0, -1)) mask |= TopLeftCorner;
  if (inside(-1, 0) && inside(0, 1)) mask |= TopRightCorner;
  if (inside(1, 0) && inside(0, -1)) mask |= BottomLeftCorner;
  if (inside(1, 0) && inside(0, 1)) mask |= BottomRightCorner;
  return mask;
}

// The mask of the neighbour on one side; 0 beyond the grid.
std::uint8_t NeighbourMask(const CellMasks& masks, Cell cell, int rows, int columns) {
  Cell neighbour{cell.Row + rows, cell.Column + columns};
  return neighbour.IsValid() ? masks[neighbour.Index()] : 0;
}

// One end of a strip and its texture coordinate (in image pixels) move together: an outer corner
// moves the end a band outwards onto the image's corner, an inner corner a band inwards.
void MoveEnd(float& end, float& imagePixel, float pixels) {
  end += pixels;
  imagePixel += pixels;
}

// Rectangles are built with texture coordinates in image pixels and turned into fractions of the
// image here.
class OutlineBuilder {
 public:
  OutlineBuilder(std::vector<TexturedRect>& quads, const OutlineSizes& sizes) : Quads(quads), Sizes(sizes) {}

  void Add(const Rect& screen, const Rect& pixels) {
    float width = Sizes.ImageWidth;
    float height = Sizes.ImageHeight;
    Rect uv;
    if (width > 0 && height > 0) {
      uv = {pixels.left / width, pixels.top / height, pixels.right / width, pixels.bottom / height};
    }
    Quads.push_back({screen, uv});
  }

  void AddEdges(const CellMasks& masks, Cell cell, Point centre) {
    std::uint8_t mask = masks[cell.Index()];
    if (mask & TopEdge) AddTopEdge(mask, NeighbourMask(masks, cell, -1, 0), centre);
    if (mask & BottomEdge) AddBottomEdge(mask, NeighbourMask(masks, cell, 1, 0), centre);
    if (mask & LeftEdge) AddLeftEdge(NeighbourMask(masks, cell, 0, -1), centre);
    if (mask & RightEdge) AddRightEdge(NeighbourMask(masks, cell, 0, 1), centre);
  }

  void AddInnerCorners(std::uint8_t mask, Point centre) {
    float half = Sizes.Cell / 2;
    float e = Sizes.Band;
    float w = Sizes.ImageWidth;
    float h = Sizes.ImageHeight;
    float left = centre.x - half;
    float top = centre.y - half;
    float right = centre.x + half;
    float bottom = centre.y + half;
    if (mask & TopLeftCorner) Add({left, top, left + 2 * e, top + 2 * e}, {e, e, 3 * e, 3 * e});
    if (mask & TopRightCorner) Add({right - 2 * e, top, right, top + 2 * e}, {w - 3 * e, e, w - e, 3 * e});
    if (mask & BottomLeftCorner) Add({left, bottom - 2 * e, left + 2 * e, bottom}, {e, h - 3 * e, 3 * e, h - e});
    if (mask & BottomRightCorner) {
      Add({right - 2 * e, bottom - 2 * e, right, bottom}, {w - 3 * e, h - 3 * e, w - e, h - e});
    }
  }

 private:
  // A strip along the top or bottom side: outer corners lengthen it by a band, the inner corners
  // of the cell beyond that side shorten it by one.
  void AddHorizontalEdge(bool outerStart, bool outerEnd, bool innerStart, bool innerEnd, float top, float vTop,
                         Point centre) {
    float half = Sizes.Cell / 2;
    float e = Sizes.Band;
    float left = centre.x - half;
    float right = centre.x + half;
    float uLeft = e;
    float uRight = Sizes.ImageWidth - e;
    if (outerStart) MoveEnd(left, uLeft, -e);
    if (outerEnd) MoveEnd(right, uRight, e);
    if (innerStart) MoveEnd(left, uLeft, e);
    if (innerEnd) MoveEnd(right, uRight, -e);
    Add({left, top, right, top + e}, {uLeft, vTop, uRight, vTop + e});
  }

  // A strip along the left or right side, shortened by the inner corners of the cell beyond it.
  void AddVerticalEdge(bool innerStart, bool innerEnd, float left, float uLeft, Point centre) {
    float half = Sizes.Cell / 2;
    float e = Sizes.Band;
    float top = centre.y - half;
    float bottom = centre.y + half;
    float vTop = e;
    float vBottom = Sizes.ImageHeight - e;
    if (innerStart) MoveEnd(top, vTop, e);
    if (innerEnd) MoveEnd(bottom, vBottom, -e);
    Add({left, top, left + e, bottom}, {uLeft, vTop, uLeft + e, vBottom});
  }

  void AddTopEdge(std::uint8_t mask, std::uint8_t above, Point centre) {
    AddHorizontalEdge(mask & TopLeftCorner, mask & TopRightCorner, above & BottomLeftCorner,
                      above & BottomRightCorner, centre.y - Sizes.Cell / 2 - Sizes.Band, 0, centre);
  }

  void AddBottomEdge(std::uint8_t mask, std::uint8_t below, Point centre) {
    AddHorizontalEdge(mask & BottomLeftCorner, mask & BottomRightCorner, below & TopLeftCorner,
                      below & TopRightCorner, centre.y + Sizes.Cell / 2, Sizes.ImageHeight - Sizes.Band, centre);
  }

  void AddLeftEdge(std::uint8_t beside, Point centre) {
    AddVerticalEdge(beside & TopRightCorner, beside & BottomRightCorner, centre.x - Sizes.Cell / 2 - Sizes.Band, 0,
                    centre);
  }

  void AddRightEdge(std::uint8_t beside, Point centre) {
    AddVerticalEdge(beside & TopLeftCorner, beside & BottomLeftCorner, centre.x + Sizes.Cell / 2,
                    Sizes.ImageWidth - Sizes.Band, centre);
  }

  std::vector<TexturedRect>& Quads;
  OutlineSizes Sizes;
};

}  // namespace

void BuildBorderQuads(std::vector<TexturedRect>& quads, const Texture* border, const Field& field,
                      bool selectionOutline) {
  quads.clear();
  CellMasks masks{};
  std::array<bool, FieldCells> inside{};
  for (int index = 0; index < FieldCells; ++index) {
    Cell cell = Cell::AtIndex(index);
    inside[index] = IsInside(field, cell.Row, cell.Column, selectionOutline);
    masks[index] = inside[index] ? EdgeMask(field, cell, selectionOutline) : InnerCornerMask(field, cell, selectionOutline);
  }
  OutlineSizes sizes{TileSize, TileBorderWidth};
  if (border) {
    sizes.ImageWidth = static_cast<float>(border->ImageWidth);
    sizes.ImageHeight = static_cast<float>(border->ImageHeight);
  }
  OutlineBuilder builder(quads, sizes);
  for (int index = 0; index < FieldCells; ++index) {
    if (inside[index]) builder.AddEdges(masks, Cell::AtIndex(index), field.Grid[index].Position);
  }
  for (int index = 0; index < FieldCells; ++index) {
    if (!inside[index]) builder.AddInnerCorners(masks[index], field.Grid[index].Position);
  }
}

void BuildFieldOutline(Field& field) { BuildBorderQuads(field.BorderQuads, GameTextures.Border, field, false); }

void BuildSelectionOutline(Field& field) {
  BuildBorderQuads(field.SelectionQuads, GameTextures.BorderHighlight, field, true);
}
