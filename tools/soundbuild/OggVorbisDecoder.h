#pragma once

#include <string>

#include "tools/soundbuild/StereoBuffer.h"

// What an Ogg Vorbis file holds, decoded.
struct DecodedSound {
  int Channels = 0;
  long Rate = 0;
  StereoBuffer Samples;  // a mono file fills both channels alike
};

// Decodes the whole file from memory with libvorbisfile; false (with a reason) for a file it
// can't read.
bool DecodeOggVorbis(const std::string& bytes, DecodedSound& sound, std::string& error);
