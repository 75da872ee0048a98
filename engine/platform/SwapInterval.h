#pragma once

class Platform;

// How many display refreshes a buffer swap waits for.
enum class SwapInterval {
  // Waits for the refresh unless the frame is already late, then swaps at once.
  Adaptive = -1,
  Immediate = 0,
  VerticalSync = 1,
};

// Sets the swap interval of the current OpenGL context. With pacing wanted it takes adaptive sync
// where the driver offers it, else vertical sync, else swaps at once and logs one line (the main loop then paces the frames); without,
// swaps at once (the benchmarks count frames as fast as they come). Returns the interval set.
SwapInterval ChooseSwapInterval(Platform& platform, bool paceToDisplay);
