/*
 * Runs the effects' life cycle: a delayed effect moves to the active list when due, is updated
 * until it reports itself finished, and is then removed and deleted. Active effects are handled
 * before delayed ones, and particles last, so emitters already have their new positions when the
 * kit advances.
 */
#include "engine/fx/FXHost.h"

#include "engine/EngineServices.h"

void FXHost::Update() {
  UpdateActive();
  StartDueDelayed();
  if (Particles) Particles->Update(FrameDeltaMs);
}

void FXHost::DrawLayer(int layer) {
  DrawBeneathEffects(layer);
  for (const auto& effect : ActiveFX) {
    if (effect->Layer == layer) effect->Draw();
  }
  if (!Particles) return;
  Graphics.PushBlendMode(BlendAlpha);
  Particles->RenderLayer(layer);
  Graphics.PopBlendMode();
}

void FXHost::Reset() {
  DelayedFX.clear();
  // Before the kit, as a deleted effect still interrupts its emitter there.
  ActiveFX.clear();
  DropParticles();
}

void FXHost::DropParticles() {
  if (Particles) Particles->ReleaseAtlasTextures();
  Particles.reset();
}

void FXHost::UpdateActive() {
  // From the last to the first, so removals don't skip an effect, and effects appended meanwhile
  // (by an update or an OnFinished) wait for the next frame.
  for (size_t i = ActiveFX.size(); i-- > 0;) {
    if (!ActiveFX[i]->IsFinished()) {
      ActiveFX[i]->Update();
      continue;
    }
    // Taken out of the list before OnFinished, which may append to it; the effect is deleted at
    // the end of this block.
    std::unique_ptr<FXBase> finished = std::move(ActiveFX[i]);
    ActiveFX.erase(ActiveFX.begin() + static_cast<std::ptrdiff_t>(i));
    finished->OnFinished();
  }
}

void FXHost::StartDueDelayed() {
  for (size_t i = DelayedFX.size(); i-- > 0;) {
    DelayedFX[i].DelayMs -= FrameDeltaMs;
    if (DelayedFX[i].DelayMs > 0) continue;
    std::unique_ptr<FXBase> effect = std::move(DelayedFX[i].Effect);
    DelayedFX.erase(DelayedFX.begin() + static_cast<std::ptrdiff_t>(i));
    // The plain pointer stays valid even if OnStarted appends to ActiveFX and the vector
    // reallocates.
    FXBase* started = ActiveFX.emplace_back(std::move(effect)).get();
    started->OnStarted();
  }
}
