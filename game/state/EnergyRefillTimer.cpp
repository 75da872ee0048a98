#include "game/state/EnergyRefillTimer.h"

#include "game/GameServices.h"
#include "game/state/Resources.h"
#include "game/state/SettingsFile.h"

void EnergyRefillTimer::Update() {
  GameTimer::Update();
  const int& energy = Settings.Money[EnergyResource];
  if (Time > 0 && (Time + GameplaySettings.EnergyRefillTime <= Now.Seconds || energy >= GameplaySettings.EnergyMaxValue)) {
    ApplyRefill();
  }
  // A period starts; nothing is due yet, so nothing is saved.
  if (Time <= 0 && energy < GameplaySettings.EnergyMaxValue) Time = Now.Seconds;
}

void EnergyRefillTimer::ApplyRefill() {
  const int& energy = Settings.Money[EnergyResource];
  const int period = GameplaySettings.EnergyRefillTime;
  // Each turn adds one energy, so the loop ends by the ceiling at the latest.
  while (energy < GameplaySettings.EnergyMaxValue && Now.Seconds - Time >= period) {
    AddResource(EnergyResource, 1);
    Time += period;
  }
  if (energy >= GameplaySettings.EnergyMaxValue) {
    Time = 0;
    StartMicroseconds = 0;
  }
  SaveSettings();
}
