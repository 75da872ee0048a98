#include "engine/platform/LargeBlocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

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
  constexpr std::size_t Bytes = 4 * LargeBlockBytes + 123;
  void* block = TakePopulatedBlock(Bytes);
  auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  EXPECT_EQ(ResidentPages(block, Bytes), (Bytes + pageSize - 1) / pageSize);
  std::memset(block, 0xAB, Bytes);
  EXPECT_EQ(static_cast<std::uint8_t*>(block)[Bytes - 1], 0xAB);
  GiveBackPopulatedBlock(block, Bytes);
}
