#pragma once

// The animation of a HUD bonus meter: fractions of a full meter (To above 1 when a bonus was
// earned) and the time in ms.
struct MeterAnimation {
  float From = 0.0f;
  float To = 0.0f;
  float TimeLeft = 0.0f;
  float Duration = 0.0f;
};
