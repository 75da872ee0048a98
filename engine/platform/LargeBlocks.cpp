#include "engine/platform/LargeBlocks.h"

#include <sys/mman.h>

// Any header of the C library says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  // A fixed threshold also ends glibc's moving of it and of the heap's trim threshold.
  mallopt(M_MMAP_THRESHOLD, SystemBlockBytes);
#endif
}

namespace {

void* MapBlock(std::size_t bytes, int flags) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

}  // namespace

void* TakePopulatedBlock(std::size_t bytes) {
  // Memory new to the process costs a fault at each of its pages as it is first written, and in a
  // virtual machine a fault can cost ten times the writing (an 8.7 MB picture: some 30 ms against
  // 3 ms with the pages put in at once).
#if defined(MAP_POPULATE)
  return MapBlock(bytes, MAP_POPULATE);
#else
  return MapBlock(bytes, 0);
#endif
}

void* TakeSystemBlock(std::size_t bytes) { return MapBlock(bytes, 0); }

void GiveBackSystemBlock(void* block, std::size_t bytes) { munmap(block, bytes); }
