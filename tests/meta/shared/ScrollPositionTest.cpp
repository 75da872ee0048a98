/*
 * Table tests for the arithmetic of a scrolling list: ClampScroll holds an offset within the
 * list's travel and gives the fraction scrolled, and IsEntryVisible tells whether an entry's
 * rectangle shows in the window.
 */
#include "meta/shared/ScrollPosition.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollPosition, TheOffsetStaysWithinTheTravelOfEntriesTallerThanTheWindow) {
  struct Case {
    const char* label;
    float offset;
    float clip;
    float entries;
    float expectedOffset;
    float expectedFraction;
  };
  // The offset runs from 0 down to clip minus entries: with 400 and 600 it stops at -200, so -100
  // is half way. Half a pixel of travel keeps its offset but gives fraction 0.
  const Case cases[] = {
      {"at the top", 0, 400, 600, 0, 0},
      {"half way", -100, 400, 600, 0.5f * -200, 0.5f},
      {"past the bottom", -900, 400, 600, -200, 1},
      {"above the top", 50, 400, 600, 0, 0},
      {"entries that fit", -100, 400, 300, 0, 0},
      {"entries exactly as tall", -100, 400, 400, 0, 0},
      {"less than a pixel to travel", -0.5f, 400, 400.5f, -0.5f, 0},
      {"no window, no entries", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ScrollPosition position = ClampScroll(c.offset, c.clip, c.entries);
    EXPECT_FLOAT_EQ(c.expectedOffset, position.Offset) << c.label;
    EXPECT_FLOAT_EQ(c.expectedFraction, position.Fraction) << c.label;
  }
}

TEST(ScrollPosition, AnEntryShowsWhileItsCentreIsAcrossAndAnEdgeIsInsideTheWindow) {
  const Rect clip{100, 100, 1100, 500};
  struct Case {
    const char* label;
    Rect entry;
    bool visible;
  };
  // An edge lying on the window's edge still counts: a top at 500 shows, one at 501 does not. From
  // 1000 to 1400 the centre is 1200, beyond 1100, so that entry is out despite its overlap.
  const Case cases[] = {
      {"inside", {100, 200, 1100, 300}, true},
      {"its bottom inside", {100, 50, 1100, 150}, true},
      {"its top on the window's bottom", {100, 500, 1100, 600}, true},
      {"below", {100, 501, 1100, 601}, false},
      {"above", {100, -100, 1100, 99}, false},
      {"its centre beside the window", {1000, 200, 1400, 300}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.visible, IsEntryVisible(c.entry, clip)) << c.label;
}

}  // namespace
