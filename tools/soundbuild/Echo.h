#pragma once

#include "tools/soundbuild/SoundDescription.h"
#include "tools/soundbuild/StereoBuffer.h"

// A feedback delay whose repeats grow darker, the right channel a little later than the left
// for width. On a wrapping buffer the echo is that of the loop played for ever, so the seam
// carries the repeats of the loop's end.
void ApplyEcho(const EchoSettings& echo, StereoBuffer& buffer);

// Seconds until the repeats have died away (below -60 dB); 0 without an echo.
double EchoTail(const EchoSettings& echo);
