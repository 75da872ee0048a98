#pragma once

#include <cstdint>

#include "engine/graphics/BlendMode.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/Vertex.h"

// A picture without transparent pixels, drawn fully opaque, gives the same pixels unblended; a
// software rasterizer then need not read what lies beneath. These say when that holds.

// Whether every pixel of an uploaded image is fully opaque: RGB images always, RGBA ones when every
// alpha byte is 255 (width x height pixels, tightly packed), no other format.
bool IsOpaqueImage(const std::uint8_t* pixels, PixelFormat format, int width, int height);

// Whether a draw covers what lies beneath as it would blended in that mode: the opaque mode always;
// with a texture of opaque pixels, every vertex's alpha full and a mode that then gives back the
// source.
bool DrawsOpaque(BlendMode mode, bool opaqueTexture, const Vertex* vertices, int vertexCount);
