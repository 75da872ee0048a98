#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/decoders/DecodedImage.h"

// Image decoders from a file's bytes in memory. Each returns false (with one DebugLog line) for a
// truncated, garbage or too large file and never reads past the bytes. Every decoder but PVR
// lays the image into a buffer of the padded texture size (reusing the one handed in), clearing
// only the padding; asked for the size only (DecodedImage::SizeOnly), each stops once the header
// is read.

// RGBA (PixelRgba).
bool DecodeWebp(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image);
// RGBA (PixelRgba), whatever the stored colour space.
bool DecodeJpeg(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image);
// PixelRgb or PixelRgba; grey images come out as colour.
bool DecodePng(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image);
// PVR with a version 3 header: PVRTC data is kept as it is; other data is taken as RGBA.
bool DecodePvr3(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image);
// PVR with a legacy (version 2) header, the same way.
bool DecodePvr(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image);

// True when the bytes start with the version 3 PVR mark (in either byte order).
bool IsPvr3(const std::uint8_t* bytes, std::size_t size);
