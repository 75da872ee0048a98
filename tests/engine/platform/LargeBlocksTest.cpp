#include "engine/platform/LargeBlocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Pages of the block the system holds in memory now.
std::size_t ResidentPages(void* block, std::size_t bytes) {
  auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::size_t pages = (bytes + pageSize - 1) / pageSize;
  std::vector<unsigned char> resident(pages);
  if (mincore(block, bytes, resident.data()) != 0) return 0;
  std::size_t count = 0;
  for (unsigned char page : resident) count += page & 1;
  return count;
}

}  // namespace

TEST(LargeBlocks, APopulatedBlockIsInMemoryBeforeAnythingIsWrittenToIt) {
  constexpr std::size_t Bytes = 32 * SystemBlockBytes + 123;
  void* block = TakePopulatedBlock(Bytes);
  auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  EXPECT_EQ(ResidentPages(block, Bytes), (Bytes + pageSize - 1) / pageSize);
  std::memset(block, 0xAB, Bytes);
  EXPECT_EQ(static_cast<std::uint8_t*>(block)[Bytes - 1], 0xAB);
  GiveBackSystemBlock(block, Bytes);
}

// A frame's working blocks must come from the heap, also once a picture's block has been freed,
// else each frame would take memory of the system and give it back.
#if defined(__GLIBC__)
TEST(LargeBlocks, AFramesWorkingBlockStaysInTheHeap) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
  GTEST_SKIP() << "AddressSanitizer's allocator stands in for the C library's";
#endif
  ReturnLargeBlocksToTheSystem();
  // Freed once, a picture's block would have raised glibc's own threshold above it.
  void* volatile picture = std::malloc(32 * SystemBlockBytes);
  std::free(picture);
  std::size_t before = mallinfo2().hblkhd;

  constexpr std::size_t DriverWorkingBlock = (64 << 10) + 16;
  void* volatile working = std::malloc(DriverWorkingBlock);
  static_cast<char*>(working)[0] = 1;
  EXPECT_EQ(mallinfo2().hblkhd, before);
  std::free(working);
}
#endif
