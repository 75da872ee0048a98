#pragma once

#include "game/state/GameTimer.h"

// Refills one energy every `EnergyRefillTime` seconds while energy is below `EnergyMaxValue`, and
// goes idle when energy is full. One instance, `EnergyRefillTimerInstance`, updated every frame.
class EnergyRefillTimer : public GameTimer {
 public:
  void Update() override;
  // Adds the energy of every whole period that has run, then saves the settings.
  void ApplyRefill();
};
