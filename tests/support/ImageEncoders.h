#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small image files made in memory for the decoder tests and the read-back test. Pixels are
// tightly packed rows, top row first, of the given channels (1 grey, 3 RGB, 4 RGBA).
std::vector<std::uint8_t> EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);
std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgb);
// Lossless, so the decoded pixels can be compared exactly.
std::vector<std::uint8_t> EncodeWebp(int width, int height, const std::vector<std::uint8_t>& rgba);

// Writes the bytes to a file; false when it could not be written.
bool WriteBytesToFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A width x height image of one colour repeated (channels = the colour's size).
std::vector<std::uint8_t> SolidPixels(int width, int height, const std::vector<std::uint8_t>& color);
