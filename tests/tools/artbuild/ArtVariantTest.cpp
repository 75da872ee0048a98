/*
 * Checks how a texture of the manifest turns into the sizes it is drawn at and the file names
 * those get. VariantsOf combines the texture's sizing with the manifest's plain sizes, and
 * Described flattens the variants to text for comparison. The naming functions then place a suffix
 * in texture and atlas names.
 */
#include "tools/artbuild/ArtVariant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ArtManifest PlainSizes() {
  ArtManifest manifest;
  manifest.PlainTileSize = 48;
  manifest.PlainBorderWidth = 8;
  return manifest;
}

// The plain variant has an empty suffix, so its text begins with a space, as in " 48x58".
std::vector<std::string> Described(const std::vector<ArtVariant>& variants) {
  std::vector<std::string> described;
  for (const ArtVariant& variant : variants) {
    described.push_back(variant.Suffix + " " + std::to_string(variant.FrameWidth) + "x" +
                        std::to_string(variant.FrameHeight));
  }
  return described;
}

}  // namespace

TEST(ArtVariant, PerSizeArtIsDrawnForEveryTileSizeAndThePlainOne) {
  ArtTexture chip;
  chip.Sizing = ArtSizing::TileSize;
  chip.Width = 1;
  chip.Height = 1.2f;
  // Sides are rounded up to whole pixels: at 156 the height is 156 x 1.2 = 187.2, giving 188.
  std::vector<std::string> expected = {"_156 156x188", "_131 131x158", "_98 98x118", "_88 88x106",
                                       "_78 78x94",    "_68 68x82",    "_65 66x79",  "_58 58x70",
                                       "_44 44x53",    "_39 39x47",    "_30 30x36",  " 48x58"};
  EXPECT_EQ(Described(VariantsOf(chip, PlainSizes())), expected);
}

TEST(ArtVariant, BorderArtByBorderWidthAndFixedArtOnce) {
  ArtTexture border;
  border.Sizing = ArtSizing::BorderWidth;
  border.Width = 8;
  border.Height = 8;
  // The width counts border widths, so 8 x 4 = 32 for "_4", and the plain border width of 8 gives
  // 64.
  EXPECT_EQ(Described(VariantsOf(border, PlainSizes())),
            (std::vector<std::string>{"_4 32x32", "_8 64x64", "_16 128x128", " 64x64"}));
  ArtTexture fixed;
  fixed.Width = 64;
  fixed.Height = 16;
  EXPECT_EQ(Described(VariantsOf(fixed, PlainSizes())), (std::vector<std::string>{" 64x16"}));
}

TEST(ArtVariant, FileNamesCarryTheSuffixWhereTheGameLooksForIt) {
  struct Case {
    const char* Name;
    const char* Suffix;
    const char* Expected;
  };
  // A star marks the place of the suffix and vanishes when there is none; without a star the
  // suffix goes before the extension.
  const std::vector<Case> cases = {
      {"bonus1.png", "_78", "bonus1_78.png"},   {"bonus1.png", "", "bonus1.png"},
      {"border.png", "_8", "border_8.png"},     {"border*_hl.png", "_8", "border_8_hl.png"},
      {"border*_hl.png", "", "border_hl.png"},  {"back0.jpg", "_156", "back0_156.jpg"},
  };
  for (const Case& row : cases) EXPECT_EQ(VariantFileName(row.Name, row.Suffix), row.Expected) << row.Name;
  EXPECT_EQ(PlainTextureName("border*_hl.png"), "border_hl.png");
  EXPECT_EQ(AtlasFileName("meadow_", "_78"), "meadow__78.atlas");
  EXPECT_EQ(AtlasImageName("obstacles", ""), "obstacles.png");
}
