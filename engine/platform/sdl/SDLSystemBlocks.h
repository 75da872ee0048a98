#pragma once

// Makes SDL, and the libraries that allocate through it (SDL_mixer decoding a sound), take every
// block of SystemBlockBytes and more straight from the system and give it straight back when it is
// freed, as SystemBlockAllocator does for our own buffers; smaller blocks stay with the C library.
// May be called at any time and more than once: a block SDL took before goes back where it came
// from. Nothing changes under AddressSanitizer, which checks every block in its own heap.
void TakeSDLsLargeBlocksFromTheSystem();
