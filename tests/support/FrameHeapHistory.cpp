#include "tests/support/FrameHeapHistory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/platform/LargeBlocks.h"

namespace {

constexpr std::size_t DriverWorkingBlock = (64 << 10) + 16;
constexpr int WorkingBlocksGivenBack = 32;

void* TakeAndTouch(std::size_t bytes) {
  auto* block = static_cast<char*>(std::malloc(bytes));
  if (block) *static_cast<volatile char*>(block) = 1;
  return block;
}

}  // namespace

FrameHeapHistory::FrameHeapHistory() {
  ReturnLargeBlocksToTheSystem();
  std::vector<void*> blocks(WorkingBlocksGivenBack + 1);
  for (void*& block : blocks) block = TakeAndTouch(DriverWorkingBlock);
  // The blocks taken last lie highest, unless a free chunk lower down served them; the highest one
  // is the one that keeps the others from the system.
  Held = *std::max_element(blocks.begin(), blocks.end(), std::less<void*>());
  for (void* block : blocks) {
    if (block != Held) std::free(block);
  }
}

FrameHeapHistory::~FrameHeapHistory() { std::free(Held); }

bool FrameHeapHistory::HeapServes(std::size_t bytes) const {
  std::size_t systemBlocks = mallinfo2().hblkhd;
  void* probe = TakeAndTouch(bytes);
  bool fromTheFreeChunk = mallinfo2().hblkhd == systemBlocks && std::less<void*>()(probe, Held);
  std::free(probe);
  return fromTheFreeChunk;
}

std::size_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
