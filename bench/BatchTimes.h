#pragma once

#include <time.h>

#include "bench/PlainFrames.h"

// Wall and processor time of batches of frames, summed over a run, so that two kinds of frame
// interleaved batch by batch meet the same load of a busy machine. The processor time is the
// whole process's, Mesa's drawing threads included.
struct BatchTimes {
  static constexpr int BatchFrames = 20;

  double WallMs = 0;
  double CpuMs = 0;
  int Frames = 0;

  template <typename DrawFrame>
  void Run(DrawFrame frame) {
    double wall = Now(CLOCK_MONOTONIC);
    double cpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < BatchFrames; ++i) frame();
    // Mesa draws behind the calls; the batch ends when its last frame is on the screen.
    PlainFrames::Finish();
    WallMs += Now(CLOCK_MONOTONIC) - wall;
    CpuMs += Now(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    Frames += BatchFrames;
  }

  // Milliseconds on the clock.
  static double Now(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
};
