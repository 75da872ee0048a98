#pragma once

#include <cstddef>

// Under AddressSanitizer its own allocator stands in for the C library's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOWSTONETREK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLOWSTONETREK_ADDRESS_SANITIZER 1
#endif

// Blocks of this size and more: every decoded picture but the smallest.
constexpr int LargeBlockBytes = 1 << 20;

// Blocks of this size and more come straight from the system and go straight back: pictures and
// textures but the smallest, and every decoded sound but the shortest. The driver's own working
// blocks of a frame (64 KiB) stay below it, so that a frame makes no calls to the system.
constexpr int SystemBlockBytes = 128 << 10;

// Makes the C library's allocator take every block of SystemBlockBytes and more straight from the
// system and give it straight back when it is freed. Once the process has freed one such block
// glibc would raise its threshold and keep later ones in its heap, which it can shrink only from
// the top: each picture loaded and let go (a level's background, a splash image) would leave the
// memory it took behind, and a sound decoded or a texture made during play would pin the heap
// above the memory the driver takes and gives back in every frame, which then stays taken for
// good. Nothing happens on other C libraries.
void ReturnLargeBlocksToTheSystem();

// A large block straight from the system with all its pages already in memory, for a buffer that
// is about to be written whole (a decoded picture). Throws std::bad_alloc when the system has none.
void* TakePopulatedBlock(std::size_t bytes);
// Gives back a block TakePopulatedBlock gave, of the size asked for.
void GiveBackPopulatedBlock(void* block, std::size_t bytes);
