#pragma once

#include "tools/soundbuild/SoundDescription.h"
#include "tools/soundbuild/StereoBuffer.h"

// The raw mix of a description, before any levelling: a sample as long as its voices and echo
// ring (cut at its Length when it has one, and at ten minutes), a music piece exactly one loop long, wrapping.
StereoBuffer SynthesizeSound(const SoundDescription& description);
