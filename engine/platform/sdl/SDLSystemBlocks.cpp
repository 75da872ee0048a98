#include "engine/platform/sdl/SDLSystemBlocks.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/platform/LargeBlocks.h"

// Under AddressSanitizer SDL keeps the C library's functions, which it checks.
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
void TakeSDLsLargeBlocksFromTheSystem() {}
#else
namespace {

// The blocks SDL took from the system, with their sizes. SDL's threads allocate too.
class SystemBlockSizes {
 public:
  void Add(void* block, std::size_t bytes) {
    std::lock_guard<std::mutex> hold(Lock);
    Sizes[block] = bytes;
  }
  // 0 for a block of the C library's.
  std::size_t Find(void* block) {
    std::lock_guard<std::mutex> hold(Lock);
    auto found = Sizes.find(block);
    return found == Sizes.end() ? 0 : found->second;
  }
  void Remove(void* block) {
    std::lock_guard<std::mutex> hold(Lock);
    Sizes.erase(block);
  }

 private:
  std::mutex Lock;
  std::unordered_map<void*, std::size_t> Sizes;
};

SystemBlockSizes& Blocks() {
  // Never destroyed: SDL still frees blocks while static objects are destroyed at exit.
  static auto* blocks = new SystemBlockSizes;
  return *blocks;
}

bool IsLarge(std::size_t bytes) { return bytes >= static_cast<std::size_t>(SystemBlockBytes); }

// Not populated: the mixer takes more than a sound's samples to convert it in place, and pages it
// never writes must not stay in memory with the sound.
void* TakeRecordedBlock(std::size_t bytes) {
  void* block = TakeSystemBlock(bytes);
  if (block) Blocks().Add(block, bytes);
  return block;
}

void* SDLCALL Take(std::size_t bytes) { return IsLarge(bytes) ? TakeRecordedBlock(bytes) : std::malloc(bytes); }

void* SDLCALL TakeCleared(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  // A block of the system comes cleared.
  return IsLarge(count * size) ? TakeRecordedBlock(count * size) : std::calloc(count, size);
}

void SDLCALL GiveBack(void* block) {
  std::size_t bytes = block ? Blocks().Find(block) : 0;
  if (bytes == 0) {
    std::free(block);
    return;
  }
  Blocks().Remove(block);
  GiveBackSystemBlock(block, bytes);
}

// The system moves the pages of a block that grows or shrinks without copying them.
void* ResizeSystemBlock(void* block, std::size_t from, std::size_t to) {
  void* moved = mremap(block, from, to, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) return nullptr;
  Blocks().Remove(block);
  Blocks().Add(moved, to);
  return moved;
}

// Between the C library's heap and the system, either way. SDL's own functions, which took the
// blocks it holds from before, are the C library's on Linux.
void* MoveBlock(void* block, std::size_t systemBytes, std::size_t to) {
  void* moved = Take(to);
  if (!moved || !block) return moved;
  std::size_t from = systemBytes != 0 ? systemBytes : malloc_usable_size(block);
  std::memcpy(moved, block, std::min(from, to));
  GiveBack(block);
  return moved;
}

void* SDLCALL Resize(void* block, std::size_t bytes) {
  std::size_t systemBytes = block ? Blocks().Find(block) : 0;
  if (systemBytes == 0 && !IsLarge(bytes)) return std::realloc(block, bytes);
  if (systemBytes != 0 && IsLarge(bytes)) return ResizeSystemBlock(block, systemBytes, bytes);
  return MoveBlock(block, systemBytes, bytes);
}

}  // namespace

void TakeSDLsLargeBlocksFromTheSystem() { SDL_SetMemoryFunctions(Take, TakeCleared, Resize, GiveBack); }
#endif
