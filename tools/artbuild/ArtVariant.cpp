/*
 * Works out in which sizes a texture is drawn and how the files are named. VariantsOf gives the
 * suffixes and the name functions put them in, so staging and packing reach the same file by using
 * both.
 */
#include "tools/artbuild/ArtVariant.h"

#include <cmath>

#include "engine/graphics/TileSize.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr char SuffixMark = '*';

// A size of 65.5 pixels is drawn on whole pixels, rounded up so that nothing is cut.
int Pixels(float cells, float cellPixels) { return static_cast<int>(std::ceil(cells * cellPixels - 0.001f)); }

void AddScaled(std::vector<ArtVariant>& variants, const ArtTexture& texture, const std::vector<SizeSuffix>& sizes,
               float plainSize) {
  for (const SizeSuffix& size : sizes) {
    // The 0.001 that Pixels takes off keeps float noise from adding a pixel: 64.0005 gives 64,
    // while 65.5 still gives 66.
    variants.push_back({size.Text, Pixels(texture.Width, size.Size), Pixels(texture.Height, size.Size)});
  }
  // The plain variant is added whatever the size list holds, since the sprite file and the lists
  // refer to names without a suffix.
  variants.push_back({"", Pixels(texture.Width, plainSize), Pixels(texture.Height, plainSize)});
}

}  // namespace

std::vector<ArtVariant> VariantsOf(const ArtTexture& texture, const ArtManifest& manifest) {
  std::vector<ArtVariant> variants;
  switch (texture.Sizing) {
    case ArtSizing::Pixels:
      variants.push_back({"", Pixels(texture.Width, 1), Pixels(texture.Height, 1)});
      break;
    case ArtSizing::TileSize:
      AddScaled(variants, texture, TileSizeSuffixes(), manifest.PlainTileSize);
      break;
    case ArtSizing::BorderWidth:
      AddScaled(variants, texture, BorderSizeSuffixes(), manifest.PlainBorderWidth);
      break;
  }
  return variants;
}

std::string VariantFileName(const std::string& name, const std::string& suffix) {
  // With the suffix "_32", "border*_hl.png" becomes "border_32_hl.png", and "meadow.png", which
  // has no mark, becomes "meadow_32.png".
  std::string::size_type mark = name.find(SuffixMark);
  if (mark != std::string::npos) return name.substr(0, mark) + suffix + name.substr(mark + 1);
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  return stem + suffix + "." + extension;
}

std::string PlainTextureName(const std::string& name) { return VariantFileName(name, ""); }

std::string AtlasFileName(const std::string& atlas, const std::string& suffix) { return atlas + suffix + ".atlas"; }

std::string AtlasImageName(const std::string& atlas, const std::string& suffix) { return atlas + suffix + ".png"; }
