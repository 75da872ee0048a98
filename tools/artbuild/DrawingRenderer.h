#pragma once

#include <string>

#include "tools/artbuild/ArtImage.h"
#include "tools/artbuild/ArtManifest.h"
#include "tools/artbuild/ArtVariant.h"

// Draws a texture's SVG drawing (librsvg onto cairo) into a sheet of its frames at one size:
// Columns x Rows frames of the variant's frame size, row by row, each frame the whole drawing fitted
// into it. The drawing's links (its style sheet, shared symbols) resolve from its own folder. Empty
// image and a message when the drawing cannot be read or drawn.
ArtImage RenderFrames(const std::string& drawingPath, const ArtTexture& texture, const ArtVariant& variant,
                      std::string& error);
