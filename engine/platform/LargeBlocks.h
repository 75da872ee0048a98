#pragma once

#include <cstddef>

// Blocks of this size and more: every decoded picture but the smallest.
constexpr int LargeBlockBytes = 1 << 20;

// Makes the C library's allocator take every large block straight from the system and give it
// straight back when it is freed. Once the process has freed one such block glibc would raise its
// threshold and keep later ones in its heap, which it can shrink only from the top: each picture
// loaded and let go (a level's background, a splash image) would leave the memory it took behind.
// Nothing happens on other C libraries.
void ReturnLargeBlocksToTheSystem();

// A large block straight from the system with all its pages already in memory, for a buffer that
// is about to be written whole (a decoded picture). Throws std::bad_alloc when the system has none.
void* TakePopulatedBlock(std::size_t bytes);
// Gives back a block TakePopulatedBlock gave, of the size asked for.
void GiveBackPopulatedBlock(void* block, std::size_t bytes);
