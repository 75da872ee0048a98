#pragma once

// Whether the field fits the screen at a tile size. The engine knows the sizes the art comes in;
// what stands around the field is the game's, which installs its answer at start-up. This base
// lets every size fit.
class TileSizeFit {
 public:
  virtual ~TileSizeFit() = default;
  // The field at that cell size and border width (pixels) on the drawing layer's screen.
  virtual bool Fits(float /*tileSize*/, float /*borderWidth*/) { return true; }
};
