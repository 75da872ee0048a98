#include "game/field/FieldOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// Cells of 78 pixels from the screen's corner, a border band of 8 pixels, and a border image of
// 64 x 80 pixels: a band is 0.125 of its width and 0.1 of its height.
class FieldOutlineTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    Border.ImageWidth = 64;
    Border.ImageHeight = 80;
    GameTextures.Border = &Border;
    GameTextures.BorderHighlight = &Border;
  }

  static std::string Describe(const TexturedRect& quad) {
    auto number = [](float value) {
      std::string text = std::to_string(value);
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
      return text;
    };
    const Rect& s = quad.Screen;
    const Rect& t = quad.UV;
    return number(s.left) + "," + number(s.top) + "," + number(s.right) + "," + number(s.bottom) + " uv " +
           number(t.left) + "," + number(t.top) + "," + number(t.right) + "," + number(t.bottom);
  }

  static std::vector<std::string> Describe(const std::vector<TexturedRect>& quads) {
    std::vector<std::string> lines;
    for (const TexturedRect& quad : quads) lines.push_back(Describe(quad));
    return lines;
  }

  Texture Border{"border_8.png"};
};

TEST_F(FieldOutlineTest, ACrossGetsOuterCornersAtItsArmEndsAndInnerCornersAtItsFourBends) {
  Build({"- 1", "1 1 1", "- 1"});
  const std::vector<std::string> expected = {
      // The upper arm: top strip with both outer corners, its sides shortened where they meet the
      // inner corners beside the centre cell.
      "70,-8,164,0 uv 0,0,1,0.1",
      "70,0,78,70 uv 0,0.1,0.125,0.8",
      "156,0,164,70 uv 0.875,0.1,1,0.8",
      // The left arm.
      "-8,70,70,78 uv 0,0,0.75,0.1",
      "-8,156,70,164 uv 0,0.9,0.75,1",
      "-8,78,0,156 uv 0,0.1,0.125,0.9",
      // The right arm.
      "164,70,242,78 uv 0.25,0,1,0.1",
      "164,156,242,164 uv 0.25,0.9,1,1",
      "234,78,242,156 uv 0.875,0.1,1,0.9",
      // The lower arm.
      "70,234,164,242 uv 0,0.9,1,1",
      "70,164,78,234 uv 0,0.2,0.125,0.9",
      "156,164,164,234 uv 0.875,0.2,1,0.9",
      // The inner corners in the four cells around the centre's corners.
      "62,62,78,78 uv 0.625,0.7,0.875,0.9",
      "156,62,172,78 uv 0.125,0.7,0.375,0.9",
      "62,156,78,172 uv 0.625,0.1,0.875,0.3",
      "156,156,172,172 uv 0.125,0.1,0.375,0.3",
  };
  EXPECT_EQ(expected, Describe(field().BorderQuads)) << "the centre cell has no edge of its own";
}

TEST_F(FieldOutlineTest, ASingleSelectedCellGetsItsOwnFullOutline) {
  Build({"1 2 3 4 5 6 1 2", "2 3 4 5 6 1 2 3", "3 4 5 6 1 2 3 4", "4 5 6 1 2 3 4 5"});
  field().OnTouchDown(Centre({3, 4}));
  const std::vector<std::string> expected = {
      "304,226,398,234 uv 0,0,1,0.1",
      "304,312,398,320 uv 0,0.9,1,1",
      "304,234,312,312 uv 0,0.1,0.125,0.9",
      "390,234,398,312 uv 0.875,0.1,1,0.9",
  };
  EXPECT_EQ(expected, Describe(field().SelectionQuads));
  field().Dragging = false;
  field().Release();
  EXPECT_TRUE(field().SelectionQuads.empty()) << "the outline goes with the released chain";
}

TEST_F(FieldOutlineTest, TheSelectionOutlineGrowsWithTheChain) {
  Build({"1 1 1 2 2 2"});
  field().OnTouchDown(Centre({0, 0}));
  field().OnTouchMove(Centre({0, 1}));
  const std::vector<std::string> expected = {
      "-8,-8,78,0 uv 0,0,0.875,0.1",
      "-8,78,78,86 uv 0,0.9,0.875,1",
      "-8,0,0,78 uv 0,0.1,0.125,0.9",
      "78,-8,164,0 uv 0.125,0,1,0.1",
      "78,78,164,86 uv 0.125,0.9,1,1",
      "156,0,164,78 uv 0.875,0.1,1,0.9",
  };
  EXPECT_EQ(expected, Describe(field().SelectionQuads)) << "no edge between the two selected cells";
}

TEST_F(FieldOutlineTest, WithoutTheBorderImageTheOutlineHasItsPlaceButNoTextureCoordinates) {
  GameTextures.Border = nullptr;
  Build({"1"});
  ASSERT_EQ(4u, field().BorderQuads.size());
  EXPECT_EQ("-8,-8,86,0 uv 0,0,0,0", Describe(field().BorderQuads[0]));
}

}  // namespace
