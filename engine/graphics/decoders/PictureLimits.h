#pragma once

#include <cstddef>
#include <cstdint>

// The largest picture the game decodes: four times its largest picture (2048 x 2048), 64 MB as
// RGBA.
constexpr std::uint64_t LargestPicturePixels = 4096 * 4096;
// The densest picture the game ships packs about a hundred pixels into a byte of its file; this
// leaves twenty times that. A header that claims more is damaged, and the decoder would allocate
// the claim before it found out.
constexpr std::uint64_t MostPixelsPerFileByte = 2048;

// Whether to decode the picture a header claims, asked before anything is allocated for it.
// False, with one log line that names the decoder, for more pixels than LargestPicturePixels or
// than a file of fileSize bytes can hold.
bool IsAcceptedPictureSize(const char* decoder, std::uint64_t width, std::uint64_t height, std::size_t fileSize);
