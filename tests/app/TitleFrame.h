#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Rect.h"
#include "engine/graphics/decoders/DecodedImage.h"

// A frame as a window shows it: RGB rows, top row first.
struct WindowFrame {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;

  const std::uint8_t* At(int x, int y) const { return &Rgb[(static_cast<std::size_t>(y) * Width + x) * 3]; }
};

// Where the title screen shows its pictures on a screen of a size, worked out from its layout as
// the game places them: the logo centred across, the loading bar centred on the bottom edge.
struct TitlePlaces {
  Rect Logo;
  Rect Fill;
  // The knob at the end of a full bar.
  Rect Knob;
};

// From the layout file's text; false when a control the title draws is missing.
bool FindTitlePlaces(const std::string& layoutText, int width, int height, TitlePlaces& places);

// How many points of the image the frame shows in its place, among the points that are opaque and
// even in colour around them and lie outside every covered rectangle; samples is their number.
double ShareShown(const WindowFrame& frame, const DecodedImage& image, const Rect& place,
                  const std::vector<Rect>& covered, int& samples);
