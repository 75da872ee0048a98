/*
 * Checks two conversions a renderer relies on: colours from floats to bytes, and screen rectangles
 * to scissor boxes measured from the bottom edge.
 */
#include "engine/graphics/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/ScissorBox.h"
#include "engine/graphics/recording/RecordingRenderer.h"

namespace {

TEST(Renderer, PackColorClampsEachComponent) {
  struct Case {
    Color color;
    std::uint8_t expected[4];
    const char* label;
  };
  // Components are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 127. Values outside
  // 0 to 1 are clamped, and NAN must end as 0.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, {255, 127, 0, 255}, "in range, truncated"},
      {{1.5f, -0.25f, 2, 0.999f}, {255, 0, 255, 254}, "overshoot and undershoot"},
      {{NAN, 1, 1, -3}, {0, 255, 255, 0}, "not a number"},
  };
  RecordingRenderer renderer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::uint8_t out[4];
    renderer.PackColor(out, c.color);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.expected[i]) << "byte " << i;
  }
  std::uint8_t in[4] = {1, 2, 3, 4};
  std::uint8_t swapped[4];
  renderer.SwapRedBlue(swapped, in);
  EXPECT_EQ(std::vector<int>(swapped, swapped + 4), (std::vector<int>{3, 2, 1, 4}));
}

TEST(Renderer, ScissorBoxesCountFromTheBottomOfTheWindow) {
  struct Case {
    Rect rect;
    ScissorBox expected;
    const char* label;
  };
  // A box is left, bottom, width and height. In the first case the bottom is 768 - 20 - 50 = 698.
  // With fractions, 768 - 30.2 = 737.8 is cut to 737, so the cut comes after the subtraction.
  const Case cases[] = {
      {{10, 20, 110, 70}, {10, 698, 100, 50}, "ordinary"},
      {{110, 70, 10, 20}, {110, 648, 100, 50}, "reversed corners take the left and top as given"},
      {{10.9f, 20.5f, 20.7f, 30.2f}, {10, 737, 9, 9}, "fractions truncated"},
      {{0, 0, 1024, 768}, {0, 0, 1024, 768}, "whole window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ScissorBox::FromScreenRect(c.rect, 768), c.expected);
  }
}

}  // namespace
