#include "engine/platform/LargeBlocks.h"

// Any header of the C library says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  // A fixed threshold also ends glibc's moving of it and of the heap's trim threshold.
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}
