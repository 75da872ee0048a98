#pragma once

#include <vector>

class LinearInterpolationFX;

// The birds that cross the map and the in-level scene now and then, within a band of the screen:
// small ones slowly on effect layer 0, large ones faster on layer 1 (the scenes draw both layers
// themselves). The owning scene sets the timer, the period and the band, and calls Update once a
// frame. Times are ms, the band is pixels.
class FlyingBirds {
 public:
  // Birds alive at once at most; with that many, the next try comes after half a period.
  static constexpr int MostBirds = 3;

  struct Bird {
    // An effect of the game's host, not owned; it loops until this list finishes it.
    LinearInterpolationFX* Effect = nullptr;
    // Until the bird has left the screen.
    float TimeLeft = 0.0f;
  };

  // A new bird of random size and direction at a random height of the band, across a screen of
  // that size.
  void Spawn(float screenWidth, float screenHeight);
  // Birds that have left the screen are finished; when the timer runs out a bird is spawned, unless
  // the band is empty or enough birds fly.
  void Update();
  // Every bird moves with the scene by dy pixels.
  void Scroll(float dy);
  // Every bird finished and forgotten.
  void Clear();

  float Timer = 0.0f;
  float Period = 0.0f;
  float Top = 0.0f;
  float Bottom = 0.0f;
  std::vector<Bird> List;
};
