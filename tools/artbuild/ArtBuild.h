#pragma once

#include <string>

#include "tools/artbuild/ArtManifest.h"

// The two steps of the art build. The build runs the first once per drawing, so that drawings
// render in parallel and a changed drawing renders alone, and the second once over all of them.

// Renders every texture made from the drawing (a bare file name in the art folder), at every size,
// into the stage folder under its sized file name: JPEG or PNG as the name says. Then writes the
// drawing's stamp there: a fingerprint of all it was made from, so that a later run with the same
// fingerprint renders nothing and leaves the stamp untouched. Fails when the drawing makes no
// texture or cannot be drawn.
std::string DrawingStampName(const std::string& drawing);
bool RenderDrawing(const ArtManifest& manifest, const std::string& artFolder, const std::string& drawing,
                   const std::string& stageFolder, std::string& error);

// Fills the output folder from the stage folder: the textures of their own, the atlases (image and
// description) of every size, the sprite file, "textures.atlases", "sprites.preload" and
// "textures.preload"; removes every other file. An atlas whose image is newer than its members and
// the manifest is kept as it is.
bool PackArt(const ArtManifest& manifest, const std::string& manifestPath, const std::string& stageFolder,
             const std::string& outputFolder, std::string& error);
