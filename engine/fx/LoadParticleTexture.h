#pragma once

#include <string>

#include "engine/fx/particles/ParticleImage.h"

// The pixels of a particle texture for the kit's atlases: the WebP file of the name's stem when
// there is one, else the named file in whatever format it is. The file's cached bytes are
// released afterwards. Empty when neither can be read and decoded.
ParticleImage LoadParticleTexture(const std::string& fileName);
