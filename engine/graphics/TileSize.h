#pragma once

#include <string>
#include <vector>

// Field cell size and border width in pixels (globals TileSize and TileBorderWidth,
// EngineServices.h), chosen by the table from the screen size of the drawing layer; when that size
// does not let the field fit (TileSizeFitInstance), the largest smaller size with art of its own
// that does, or the smallest when none does.
void ChooseTileSize();
// The size variant of atlases, textures and sprites for the current tile size: "_156" to "_30",
// empty for 48 and any size not listed.
std::string TileSizeSuffix();
// The variant every size falls back to.
std::string DefaultSizeSuffix();
// The variant of the square pictures drawn to cover the screen (backgrounds, splash images, the
// map's clouds) for the current screen size: DefaultSizeSuffix on screens with a side above 1280
// pixels, the plain pictures on smaller ones.
std::string ScreenPictureSuffix();
// "_4", "_8" or "_16" for the current border width; empty otherwise.
std::string BorderSizeSuffix();

// A size with the suffix of its variant files.
struct SizeSuffix {
  float Size;
  const char* Text;
};

// Every tile size with a suffix of its own, largest first; any other size uses the plain names.
const std::vector<SizeSuffix>& TileSizeSuffixes();
// Every border width with a suffix of its own.
const std::vector<SizeSuffix>& BorderSizeSuffixes();
