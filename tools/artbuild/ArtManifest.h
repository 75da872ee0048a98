#pragma once

#include <string>
#include <vector>

// How the size of a texture is given: in pixels, or per frame in field cells or border widths,
// drawn once for every size the game can choose.
enum class ArtSizing {
  Pixels,
  TileSize,
  BorderWidth,
};

// One texture the art build makes from a drawing: a file of its own or a region of an atlas,
// holding Columns x Rows frames.
struct ArtTexture {
  std::string Name;     // "meadow_1.png"; a "*" marks where the size suffix goes ("border*_hl.png")
  std::string Drawing;  // the SVG in the art folder, by default the name's stem + ".svg"
  ArtSizing Sizing = ArtSizing::Pixels;
  float Width = 0;   // pixels, or cells or border widths of one frame
  float Height = 0;
  int Columns = 1;
  int Rows = 1;
  bool Breathes = false;  // the class "breathe" pulses from BreatheLow to BreatheHigh opacity and back
  float BreatheLow = 1;
  float BreatheHigh = 1;
  std::string Atlas;  // empty: a file of its own
  int Quality = 0;    // JPEG quality, for ".jpg" names
  bool Preload = false;
};

// One sprite description, showing a texture's frames over Time milliseconds.
struct ArtSprite {
  std::string Name;
  std::string Texture;
  int Time = 500;
  std::string Color;  // "r, g, b" as the sprite file writes it; empty for white
};

// What every drawing of the art folder becomes, read from the manifest ("art.manifest").
struct ArtManifest {
  std::vector<ArtTexture> Textures;
  std::vector<ArtSprite> Sprites;
  std::string SpriteFile;
  float PlainTileSize = 0;
  float PlainBorderWidth = 0;

  const ArtTexture* FindTexture(const std::string& name) const;
};

// Reads the manifest's descriptor text. False with a message naming the entry on any name that
// would leave the output folder, a missing size, an unknown texture of a sprite, a sprite or
// texture given twice, or an atlas whose members differ in sizing.
bool ReadArtManifest(const std::string& text, ArtManifest& manifest, std::string& error);
