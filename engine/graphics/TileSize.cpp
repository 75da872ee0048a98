#include "engine/graphics/TileSize.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSizeFit.h"

namespace {

constexpr float WideBorder = 16;
constexpr float UsualBorder = 8;
constexpr float NarrowBorder = 4;
// The smallest cells of each border width.
constexpr float SmallestWideBorderTile = 131;
constexpr float SmallestUsualBorderTile = 48;

// The border the table gives with a cell size.
float BorderFor(float tileSize) {
  if (tileSize >= SmallestWideBorderTile) return WideBorder;
  if (tileSize >= SmallestUsualBorderTile) return UsualBorder;
  return NarrowBorder;
}

// m is the smaller screen side, M the larger; the first matching row of the table decides.
float TableTileSize(int m, int M) {
  if (m >= 1440) return 156;
  if (m >= 1080) return 131;
  if (m == 1024) return 88;
  if (m >= 900) return 98;
  if (m == 768) return M == 1024 ? 78.0f : 88.0f;
  if (m == 640 || m == 750) return 78;
  if (m >= 720) return 88;
  if (m >= 600) return M == 800 ? 58.0f : 68.0f;
  if (m >= 540) return 65.5f;
  if (m >= 480) return M == 640 ? 48.0f : 58.0f;
  if (m >= 360) return 44;
  if (m >= 320) return 39;
  return 30;
}

bool FieldFitsAt(float tileSize) { return TileSizeFitInstance->Fits(tileSize, BorderFor(tileSize)); }

// The table was made for full screens; a window between them may leave the field less room than
// its shorter side promises. Smaller sizes are taken only from those drawn in art of their own.
float LargestFittingSize(float tableSize) {
  if (FieldFitsAt(tableSize)) return tableSize;
  float smallest = tableSize;
  for (const SizeSuffix& step : TileSizeSuffixes()) {
    if (step.Size >= tableSize) continue;
    if (FieldFitsAt(step.Size)) return step.Size;
    smallest = step.Size;
  }
  return smallest;
}

std::string SuffixFor(float size, const std::vector<SizeSuffix>& suffixes) {
  for (const SizeSuffix& suffix : suffixes) {
    if (suffix.Size == size) return suffix.Text;
  }
  return {};
}

}  // namespace

const std::vector<SizeSuffix>& TileSizeSuffixes() {
  static const std::vector<SizeSuffix> suffixes = {
      {156, "_156"}, {131, "_131"}, {98, "_98"}, {88, "_88"}, {78, "_78"}, {68, "_68"},
      {65.5f, "_65"}, {58, "_58"},  {44, "_44"}, {39, "_39"}, {30, "_30"},
  };
  return suffixes;
}

const std::vector<SizeSuffix>& BorderSizeSuffixes() {
  static const std::vector<SizeSuffix> suffixes = {{4, "_4"}, {8, "_8"}, {16, "_16"}};
  return suffixes;
}

void ChooseTileSize() {
  int width = static_cast<int>(Graphics.ScreenWidth);
  int height = static_cast<int>(Graphics.ScreenHeight);
  TileSize = LargestFittingSize(TableTileSize(std::min(width, height), std::max(width, height)));
  TileBorderWidth = BorderFor(TileSize);
}

std::string TileSizeSuffix() { return SuffixFor(TileSize, TileSizeSuffixes()); }

std::string DefaultSizeSuffix() { return "_156"; }

std::string ScreenPictureSuffix() {
  // The plain pictures are 1024 pixels square: up to this side they are stretched by a quarter at
  // most, which does not show, and they take a quarter of the large form's memory.
  constexpr float LargestSideForPlainPictures = 1280;
  bool large = std::max(Graphics.ScreenWidth, Graphics.ScreenHeight) > LargestSideForPlainPictures;
  return large ? DefaultSizeSuffix() : std::string();
}

std::string BorderSizeSuffix() { return SuffixFor(TileBorderWidth, BorderSizeSuffixes()); }
