#pragma once

#include <string>

#include "tools/artbuild/ArtManifest.h"

// The style sheet a frame of a texture is drawn with, on top of the drawing's own: of the groups
// of class "frame" only the one of class "frame-N" shows (N counts from 1), and the class
// "breathe" gets the frame's opacity of the texture's pulse, lowest at the first frame.
std::string FrameStyle(const ArtTexture& texture, int frame);
// The opacity of the class "breathe" in a frame: from low at frame 0 up to high half-way through
// the frames and back, along a cosine.
float BreatheOpacity(const ArtTexture& texture, int frame);
