#pragma once

#include <string>
#include <vector>

#include "tools/artbuild/ArtManifest.h"

// One size a texture is drawn at: the suffix of its files and the pixels of one frame.
struct ArtVariant {
  std::string Suffix;
  int FrameWidth = 0;
  int FrameHeight = 0;
};

// Every size of a texture: one for a size in pixels; for a per-size texture every size the game
// has a suffix for, and the plain size last.
std::vector<ArtVariant> VariantsOf(const ArtTexture& texture, const ArtManifest& manifest);
// The file of a variant: the suffix where the name has its "*", else just before the extension.
std::string VariantFileName(const std::string& name, const std::string& suffix);
// The texture name the game asks for: the name without its "*".
std::string PlainTextureName(const std::string& name);

// The files of an atlas for one size: its description (the name the game finds it by, with the
// extension ".atlas") and its image.
std::string AtlasFileName(const std::string& atlas, const std::string& suffix);
std::string AtlasImageName(const std::string& atlas, const std::string& suffix);
