/*
 * Checks how a breathing texture's opacity changes over its frames, and the CSS text that shows
 * one frame.
 */
#include "tools/artbuild/FrameStyle.h"

#include <gtest/gtest.h>

TEST(FrameStyle, TheGlowRisesToItsHighHalfWayAndFallsBack) {
  ArtTexture chip;
  chip.Columns = 4;
  chip.Rows = 2;
  chip.Breathes = true;
  chip.BreatheLow = 0.5f;
  chip.BreatheHigh = 1.0f;
  struct Case {
    int Frame;
    float Opacity;
  };
  // 4 columns by 2 rows make an 8-frame cycle. The values fit a raised cosine: frame 7 gives 0.5 +
  // 0.25 * (1 - 0.7071) = 0.5732.
  for (Case row : {Case{0, 0.5f}, Case{2, 0.75f}, Case{4, 1.0f}, Case{6, 0.75f}, Case{7, 0.5732f}}) {
    EXPECT_NEAR(BreatheOpacity(chip, row.Frame), row.Opacity, 0.001f) << "frame " << row.Frame;
  }
  // Frames count from 0 but the classes from 1, so frame 4 shows .frame-5.
  EXPECT_EQ(FrameStyle(chip, 4),
            ".frame { display: none !important; } .frame-5 { display: inline !important; }"
            " .breathe { opacity: 1.0000 !important; }");
}

TEST(FrameStyle, WithoutBreathingOnlyTheFrameGroupsChange) {
  ArtTexture bird;
  bird.Columns = 4;
  EXPECT_EQ(FrameStyle(bird, 0), ".frame { display: none !important; } .frame-1 { display: inline !important; }");
}
