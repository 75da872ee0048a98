#include "engine/graphics/TileSize.h"

#include <algorithm>

#include "engine/EngineServices.h"

namespace {

struct TileChoice {
  float Size;
  float Border;
};

constexpr float WideBorder = 16;
constexpr float UsualBorder = 8;
constexpr float NarrowBorder = 4;

// m is the smaller screen side, M the larger; the first matching row of the table decides.
TileChoice ChooseFor(int m, int M) {
  if (m >= 1440) return {156, WideBorder};
  if (m >= 1080) return {131, WideBorder};
  if (m == 1024) return {88, UsualBorder};
  if (m >= 900) return {98, UsualBorder};
  if (m == 768) return {M == 1024 ? 78.0f : 88.0f, UsualBorder};
  if (m == 640 || m == 750) return {78, UsualBorder};
  if (m >= 720) return {88, UsualBorder};
  if (m >= 600) return {M == 800 ? 58.0f : 68.0f, UsualBorder};
  if (m >= 540) return {65.5f, UsualBorder};
  if (m >= 480) return {M == 640 ? 48.0f : 58.0f, UsualBorder};
  if (m >= 360) return {44, NarrowBorder};
  if (m >= 320) return {39, NarrowBorder};
  return {30, NarrowBorder};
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
  TileChoice choice = ChooseFor(std::min(width, height), std::max(width, height));
  TileSize = choice.Size;
  TileBorderWidth = choice.Border;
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
