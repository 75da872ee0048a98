#include "game/state/EnergyRefillTimer.h"

#include "game/GameServices.h"
#include "game/state/Resources.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"

void EnergyRefillTimer::Update() {
  GameTimer::Update();
  const int& energy = Settings.Money[EnergyResource];
  bool periodOver = SaturatedAdd(Time, GameplaySettings.EnergyRefillTime) <= Now.Seconds;
  if (Time > 0 && (periodOver || energy >= GameplaySettings.EnergyMaxValue)) {
    ApplyRefill();
  }
  // A period starts; nothing is due yet, so nothing is saved.
  if (Time <= 0 && energy < GameplaySettings.EnergyMaxValue) Time = Now.Seconds;
}

void EnergyRefillTimer::ApplyRefill() {
  const int& energy = Settings.Money[EnergyResource];
  const int period = GameplaySettings.EnergyRefillTime;
  // Each turn adds one energy, so the loop ends by the ceiling at the latest.
  while (energy < GameplaySettings.EnergyMaxValue && SaturatedSubtract(Now.Seconds, Time) >= period) {
    AddResource(EnergyResource, 1);
    Time = SaturatedAdd(Time, period);
  }
  if (energy >= GameplaySettings.EnergyMaxValue) {
    Time = 0;
    StartMicroseconds = 0;
  }
  SaveSettings();
}
