/*
 * Adds lightning bolts and bonus flights to the engine's effect host. Bolts lie in their own list
 * and are aged here, while flights sit among the engine's active and delayed effects and are
 * picked out by their type. Questions about flights and their early landing therefore cover both
 * lists, matching each flight by its field.
 */
#include "game/play/GameFXHost.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/graphics/Texture.h"
#include "game/play/BonusFX.h"

namespace {

// Gives null for another kind of effect and for a null pointer, so callers need only one test.
const BonusFX* AsFlight(const FXBase* effect) { return dynamic_cast<const BonusFX*>(effect); }

// Every bonus flight, started or waiting for its delay.
template <typename Visit>
void ForEachFlight(const FXHost& host, Visit visit) {
  for (const auto& effect : host.ActiveFX) {
    if (const BonusFX* flight = AsFlight(effect.get())) visit(*flight);
  }
  for (const auto& delayed : host.DelayedFX) {
    if (const BonusFX* flight = AsFlight(delayed.Effect.get())) visit(*flight);
  }
}

}  // namespace

void GameFXHost::Update() {
  UpdateLightnings();
  // Runs before the engine's update, so that a delayed flight whose field is gone is removed
  // before that update could start it.
  DropFlightsOfGoneFields();
  FXHost::Update();
}

void GameFXHost::UpdateLightnings() {
  // From the last to the first, as the engine's effects are.
  for (std::size_t i = Lightnings.size(); i-- > 0;) {
    LightningBolt& bolt = Lightnings[i];
    // Tested before the time is taken off, so a bolt that runs out stays listed until the next
    // update: with 10 ms left and a 16 ms frame it drops to -6 and is erased one update later.
    if (bolt.TimeLeft <= 0) {
      Lightnings.erase(Lightnings.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    RegenerateLightningPoints(bolt);
    bolt.TimeLeft -= FrameDeltaMs;
  }
}

void GameFXHost::DropFlightsOfGoneFields() {
  // A started flight is finished, so the engine's update deletes it; it lands nothing.
  for (const auto& effect : ActiveFX) {
    const BonusFX* flight = AsFlight(effect.get());
    if (flight && !flight->HasField()) effect->Finish();
  }
  // A waiting flight has not started, so it is erased outright instead of being finished.
  std::erase_if(DelayedFX, [](const DelayedEffect& delayed) {
    const BonusFX* flight = AsFlight(delayed.Effect.get());
    return flight && !flight->HasField();
  });
}

void GameFXHost::SpawnLightning(Point from, Point to, float segmentLength, float amplitude, float coreWidth,
                                float glowWidth, const Color& glowColor) {
  LightningBolt bolt;
  bolt.From = from;
  bolt.To = to;
  bolt.CoreWidth = coreWidth;
  bolt.GlowWidth = glowWidth;
  bolt.GlowColor = glowColor;
  bolt.Amplitude = amplitude;
  // Fixed once from the bolt's ends and segment length; the later updates make new points without
  // counting again.
  bolt.PointCount = LightningPointCount(from, to, segmentLength);
  // Gives the bolt its points at once, so it can be drawn before the next update.
  RegenerateLightningPoints(bolt);
  Lightnings.push_back(bolt);
}

bool GameFXHost::HasBonusFXInFlight(const Field& field) const {
  bool found = false;
  ForEachFlight(*this, [&](const BonusFX& flight) { found = found || flight.IsFor(field); });
  return found;
}

void GameFXHost::CollectBonusFXTargets(const Field& field, std::vector<Cell>& targets) const {
  targets.clear();
  ForEachFlight(*this, [&](const BonusFX& flight) {
    // Two flights to the same cell list it twice; started flights come before delayed ones.
    if (flight.IsFor(field)) targets.push_back(flight.Target);
  });
}

void GameFXHost::LandBonusFlights(const Field& field) {
  // Taken out before any lands, so that what a landing starts cannot upset the lists walked.
  std::vector<std::unique_ptr<FXBase>> landing;
  auto isFlightFor = [&field](const std::unique_ptr<FXBase>& effect) {
    const BonusFX* flight = AsFlight(effect.get());
    return flight && flight->IsFor(field);
  };
  for (auto& effect : ActiveFX) {
    if (isFlightFor(effect)) landing.push_back(std::move(effect));
  }
  // Moving a flight out leaves a null entry: effects A, flight, B become A, null, B and then A, B.
  // The nulls must go before OnFinished runs, since code called from there may walk the list.
  std::erase(ActiveFX, nullptr);
  for (auto& delayed : DelayedFX) {
    if (isFlightFor(delayed.Effect)) landing.push_back(std::move(delayed.Effect));
  }
  std::erase_if(DelayedFX, [](const DelayedEffect& delayed) { return !delayed.Effect; });
  // Landing goes in list order, started flights first; the flights are destroyed only when this
  // function returns, after the last has landed.
  for (auto& flight : landing) flight->OnFinished();
}

void GameFXHost::Reset() {
  // These point into ActiveFX without owning anything, so they are cleared along with the effects
  // lest they dangle.
  TutorialPointer = nullptr;
  TutorialButtonPointers.clear();
  Lightnings.clear();
  FXHost::Reset();
}

void GameFXHost::DrawBeneathEffects(int layer) {
  if (layer != LightningLayer) return;
  for (const LightningBolt& bolt : Lightnings) DrawLightning(bolt);
}

void DrawFXLayer(int layer) { FXHostInstance->DrawLayer(layer); }

void LoadGameFXResources(const std::string& particleFileName) {
  for (const char* name : {"lightning2.png", "lightning.png"}) {
    // A texture that is not found is skipped, and the particle file is loaded all the same.
    if (Texture* texture = TextureManagerInstance.FindTexture(name)) Graphics.BindTexture(texture);
  }
  InitParticles(particleFileName);
}
