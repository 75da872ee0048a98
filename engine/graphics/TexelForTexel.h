#pragma once

#include "engine/graphics/DrawState.h"
#include "engine/graphics/Vertex.h"

// Whether a quad (its four corners as its own strip orders them) shows its texture texel for texel
// on whole pixels in that state: lined up with the screen and with the texture, each side as many
// pixels long as texels, its corners on pixel edges and on texel edges (mirrored or not). Then
// every pixel's centre falls on a texel's centre, where filtering gives back that very texel, so
// the quad may be drawn unfiltered for the same pixels at less cost.
bool ShowsTexelForTexel(const Vertex* corners, const DrawState& state, int textureWidth, int textureHeight);
