#pragma once

#include <string>

#include "tools/soundbuild/StereoBuffer.h"

// Encodes the buffer as an Ogg Vorbis file at one fixed quality and stream serial number, so the
// same samples always give the same bytes. Levels beyond full scale are clipped. False (with a
// reason) when the encoder refuses.
bool EncodeOggVorbis(const StereoBuffer& buffer, std::string& bytes, std::string& error);
