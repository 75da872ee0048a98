#include "engine/graphics/TileSize.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSizeFit.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

// The sizes chosen on a screen of that size.
void ExpectChosen(int width, int height, float tile, float border, const char* suffix) {
  InstallRecordingRenderer(width, height);
  Graphics.UpdateScreenSize();
  ChooseTileSize();
  EXPECT_EQ(TileSize, tile);
  EXPECT_EQ(TileBorderWidth, border);
  EXPECT_EQ(TileSizeSuffix(), suffix);
}

TEST(TileSize, ChosenFromTheScreenSides) {
  struct Case {
    int width, height;
    float tile, border;
    const char* suffix;
  };
  // Both sides count, not the height alone: 1024 x 768 gives 78 where 1366 x 768 gives 88. Turning
  // the screen changes nothing, and 65.5 drops its fraction in the suffix.
  const Case cases[] = {
      {2560, 1440, 156, 16, "_156"}, {1920, 1080, 131, 16, "_131"}, {1280, 1024, 88, 8, "_88"},
      {1600, 900, 98, 8, "_98"},     {1024, 768, 78, 8, "_78"},     {768, 1024, 78, 8, "_78"},
      {1366, 768, 88, 8, "_88"},     {960, 640, 78, 8, "_78"},      {1334, 750, 78, 8, "_78"},
      {1280, 720, 88, 8, "_88"},     {800, 600, 58, 8, "_58"},      {1024, 600, 68, 8, "_68"},
      {960, 540, 65.5f, 8, "_65"},   {640, 480, 48, 8, ""},         {854, 480, 58, 8, "_58"},
      {640, 360, 44, 4, "_44"},      {480, 320, 39, 4, "_39"},      {300, 200, 30, 4, "_30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ExpectChosen(c.width, c.height, c.tile, c.border, c.suffix);
  }
}

// A screen that leaves the field room for cells up to a size, and remembers what it was asked.
class RoomUpTo : public TileSizeFit {
 public:
  explicit RoomUpTo(float largest) : Largest(largest) {}
  bool Fits(float tileSize, float borderWidth) override {
    // Recorded before the answer, so refused sizes are in the list too.
    Asked.emplace_back(tileSize, borderWidth);
    return tileSize <= Largest;
  }
  float Largest;
  std::vector<std::pair<float, float>> Asked;
};

TEST(TileSize, StepsDownToTheLargestSizeWithArtThatFits) {
  struct Case {
    const char* Label;
    int width, height;
    float room;
    float tile, border;
    const char* suffix;
  };
  // With room for 50 on 1024 x 768, 48 would fit but is passed over, and the choice falls to 44
  // with border 4. With room for 10 even 30 is too large, yet it is taken as the last resort.
  const Case cases[] = {
      {"the table's size fits", 1024, 768, 78, 78, 8, "_78"},
      {"one size down", 1024, 768, 77, 68, 8, "_68"},
      {"the half size is a size of its own", 1024, 768, 66, 65.5f, 8, "_65"},
      {"the border narrows with the cells", 1920, 1080, 130, 98, 8, "_98"},
      {"the plain 48 has no art of its own", 1024, 768, 50, 44, 4, "_44"},
      {"the table's plain 48 stays where it fits", 640, 480, 48, 48, 8, ""},
      {"from the plain 48 down", 640, 480, 47, 44, 4, "_44"},
      {"no size fits: the smallest", 1024, 768, 10, 30, 4, "_30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ResetAllGlobals();
    RoomUpTo room(c.room);
    TileSizeFitInstance = &room;
    ExpectChosen(c.width, c.height, c.tile, c.border, c.suffix);
    for (const auto& [tile, border] : room.Asked) {
      EXPECT_GE(tile, TileSize) << "nothing smaller than the size taken is asked about";
      // For 1920 x 1080 with room for 130, 131 goes with border 16 and the 98 finally taken with
      // 8.
      EXPECT_EQ(border, tile >= 131 ? 16 : tile >= 48 ? 8 : 4) << "each size is asked with its own border, " << tile;
    }
  }
  // The last room ended with its loop pass, so the globals must not carry its address into another
  // test.
  ResetAllGlobals();
}

// Pictures that cover the screen come plain (1024 pixels square) up to a side of 1280 pixels, in
// either orientation, and large above.
TEST(TileSize, ScreenPicturesComeInTheVariantOfTheScreenSize) {
  struct Case {
    int width, height;
    const char* suffix;
  };
  const Case cases[] = {{1280, 720, ""},  {1280, 1024, ""},      {1024, 768, ""},       {720, 1280, ""},
                        {800, 600, ""},   {1281, 720, "_156"},   {1366, 768, "_156"},   {1920, 1080, "_156"},
                        {1080, 1920, "_156"}, {2560, 1440, "_156"}};
  for (const Case& c : cases) {
    // No ChooseTileSize here: the variant is expected from the screen size alone.
    InstallRecordingRenderer(c.width, c.height);
    Graphics.UpdateScreenSize();
    EXPECT_EQ(ScreenPictureSuffix(), c.suffix) << c.width << " x " << c.height;
  }
}

TEST(TileSize, StartsAt78WithSuffixesForBorders) {
  EXPECT_EQ(TileSize, 78);
  EXPECT_EQ(TileBorderWidth, 8);
  EXPECT_EQ(DefaultSizeSuffix(), "_156");
  // A border width without a suffix of its own, here 5, gives an empty one.
  const std::pair<float, const char*> borders[] = {{4, "_4"}, {8, "_8"}, {16, "_16"}, {5, ""}};
  for (const auto& [border, suffix] : borders) {
    TileBorderWidth = border;
    EXPECT_EQ(BorderSizeSuffix(), suffix) << border;
  }
}

}  // namespace
