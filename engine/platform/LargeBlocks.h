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

// Blocks of this size and more come straight from the system and go straight back: pictures and
// textures but the smallest, and every decoded sound but the shortest. The driver's own working
// blocks of a frame (64 KiB) stay below it, so that a frame makes no calls to the system.
constexpr int SystemBlockBytes = 128 << 10;

// Makes the C library's allocator take the blocks of SystemBlockBytes and more that other
// libraries ask for (the driver's copies of textures among them) straight from the system when no
// free chunk of its heap fits them, and give them straight back. Once the process has freed one
// such block glibc would raise its threshold and keep later ones in its heap, which it can shrink
// only from the top. Our own large buffers and SDL's do not rest on it: they take their blocks
// through SystemBlockAllocator and TakeSDLsLargeBlocksFromTheSystem. Nothing happens on other C
// libraries.
void ReturnLargeBlocksToTheSystem();

// A large block straight from the system with all its pages already in memory, for a buffer that
// is about to be written whole (a decoded picture). Null when the system has none.
void* TakePopulatedBlock(std::size_t bytes);
// A large block straight from the system, cleared, whose pages come in only as they are written.
// Null when the system has none.
void* TakeSystemBlock(std::size_t bytes);
// Gives back a block either of them gave, of the size asked for.
void GiveBackSystemBlock(void* block, std::size_t bytes);
