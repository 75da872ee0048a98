/*
 * Checks the allocation functions SDL is given, which keep small blocks in the heap and take large
 * ones from the system. The first test moves blocks across that limit in both directions and
 * compares their bytes; the second measures that freeing a large block really lowers the mapped
 * memory. The switch applies to the whole process and both tests make it, so it has to bear being
 * made twice.
 */
#include "engine/platform/sdl/SDLSystemBlocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "engine/platform/LargeBlocks.h"
#include "tests/support/FrameHeapHistory.h"

namespace {

// Lies above the limit for system blocks, while Small and twice Small stay in the heap.
constexpr std::size_t Large = 2 * SystemBlockBytes;
constexpr std::size_t Small = 1000;

// The pattern repeats only every 251 bytes, which divides no power of two, so bytes copied from a
// place off by a whole page do not match.
std::uint8_t ByteAt(std::size_t at) { return static_cast<std::uint8_t>(at * 7 % 251); }

void Fill(void* block, std::size_t bytes) {
  auto* to = static_cast<std::uint8_t*>(block);
  for (std::size_t at = 0; at < bytes; ++at) to[at] = ByteAt(at);
}

bool Holds(const void* block, std::size_t bytes) {
  const auto* from = static_cast<const std::uint8_t*>(block);
  for (std::size_t at = 0; at < bytes; ++at) {
    if (from[at] != ByteAt(at)) return false;
  }
  return true;
}

}  // namespace

// SDL takes blocks of both the heap and the system once set up: a block keeps its bytes whichever
// way it grows or shrinks, and one of the C library's, as SDL took them before, goes back there.
TEST(SDLSystemBlocks, BlocksKeepTheirBytesWhereverTheyGrowOrShrink) {
  // Has to be taken before the switch below, to stand for a block SDL already held when its
  // functions were replaced.
  void* takenBefore = std::malloc(Large);
  ASSERT_NE(takenBefore, nullptr);
  Fill(takenBefore, Large);
  TakeSDLsLargeBlocksFromTheSystem();
  struct Case {
    const char* label;
    std::size_t from;
    std::size_t to;
  };
  const Case cases[] = {
      {"in the heap", Small, 2 * Small},       {"out of the heap", Small, Large},
      {"growing on the system", Large, 2 * Large}, {"shrinking on the system", 2 * Large, Large},
      {"back into the heap", Large, Small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    void* block = SDL_malloc(c.from);
    ASSERT_NE(block, nullptr);
    Fill(block, c.from);
    block = SDL_realloc(block, c.to);
    ASSERT_NE(block, nullptr);
    // Only the smaller size can be compared: growing leaves the new tail undefined, and shrinking
    // drops the old one.
    EXPECT_TRUE(Holds(block, std::min(c.from, c.to)));
    SDL_free(block);
  }
  EXPECT_TRUE(Holds(takenBefore, Large));
  // The new functions must recognise a block they did not hand out, first to grow it and then to
  // free it.
  takenBefore = SDL_realloc(takenBefore, 2 * Large);
  ASSERT_NE(takenBefore, nullptr);
  EXPECT_TRUE(Holds(takenBefore, Large)) << "a block taken before, grown";
  SDL_free(takenBefore);

  auto* cleared = static_cast<std::uint8_t*>(SDL_calloc(Large, 1));
  ASSERT_NE(cleared, nullptr);
  EXPECT_TRUE(std::all_of(cleared, cleared + Large, [](std::uint8_t byte) { return byte == 0; }));
  SDL_free(cleared);
}

TEST(SDLSystemBlocks, ALargeBlockGoesBackToTheSystemWhateverTheHeapHeld) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
  GTEST_SKIP() << "AddressSanitizer keeps every block in the heap it checks";
#endif
  TakeSDLsLargeBlocksFromTheSystem();
  struct Case {
    const char* label;
    std::function<void*()> take;
  };
  const Case cases[] = {
      {"taken", [] { return SDL_malloc(Large); }},
      {"taken cleared", [] { return SDL_calloc(1, Large); }},
      {"grown out of the heap", [] { return SDL_realloc(SDL_malloc(Small), Large); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FrameHeapHistory history;
    // Makes the case meaningful: with a free chunk this large, an ordinary allocation would be
    // served from the heap and freeing it would leave the mapped bytes as they are.
    ASSERT_TRUE(history.HeapServes(Large)) << "a free chunk of the heap would hold the block";
    void* block = c.take();
    ASSERT_NE(block, nullptr);
    Fill(block, Large);
    // Measured right before the free, so that nothing else the case does counts in the difference.
    std::size_t mapped = MappedBytes();
    SDL_free(block);
    // Large is added on the left instead of subtracting the two sizes, because an unsigned
    // difference would wrap to a huge value if the mapped bytes had grown.
    EXPECT_LE(MappedBytes() + Large, mapped);
  }
}
