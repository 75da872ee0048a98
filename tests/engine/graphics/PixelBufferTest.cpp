/*
 * Checks that a PixelBuffer keeps its first and last bytes when it grows past SystemBlockBytes, is
 * copied and is moved, and that it can be emptied afterwards.
 */
#include "engine/graphics/decoders/PixelBuffer.h"

#include <gtest/gtest.h>

#include <utility>

TEST(PixelBuffer, KeepsItsBytesAcrossGrowingCopyingAndMovingPastTheLargeBlockSize) {
  PixelBuffer small(100, 7);
  small.resize(2 * SystemBlockBytes);
  small.back() = 9;
  PixelBuffer copy = small;
  PixelBuffer moved = std::move(small);
  for (const PixelBuffer* buffer : {&copy, &moved}) {
    ASSERT_EQ(buffer->size(), static_cast<std::size_t>(2 * SystemBlockBytes));
    EXPECT_EQ(buffer->front(), 7);
    // The last byte of the original 100, which growing must carry over.
    EXPECT_EQ((*buffer)[99], 7);
    EXPECT_EQ(buffer->back(), 9);
  }
  moved.clear();
  moved.shrink_to_fit();
  EXPECT_TRUE(moved.empty());
}
