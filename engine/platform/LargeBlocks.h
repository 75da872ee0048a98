#pragma once

// Blocks of this size and more: every decoded picture but the smallest.
constexpr int LargeBlockBytes = 1 << 20;

// Makes the C library's allocator take every large block straight from the system and give it
// straight back when it is freed. Once the process has freed one such block glibc would raise its
// threshold and keep later ones in its heap, which it can shrink only from the top: each picture
// loaded and let go (a level's background, a splash image) would leave the memory it took behind.
// Nothing happens on other C libraries.
void ReturnLargeBlocksToTheSystem();
