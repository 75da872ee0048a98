#pragma once

#include <memory>
#include <vector>

#include "engine/fx/FXBase.h"
#include "engine/fx/particles/ParticleManager.h"

// Owns the running effects, the effects waiting for their delay, and the particle kit. Game code
// may append to both lists; whoever appends to ActiveFX calls the effect's OnStarted.
class FXHost {
 public:
  struct DelayedEffect {
    std::unique_ptr<FXBase> Effect;
    float DelayMs = 0;
  };

  FXHost() = default;
  virtual ~FXHost() = default;
  FXHost(const FXHost&) = delete;
  FXHost& operator=(const FXHost&) = delete;

  // Once per frame: finished effects deleted, the others advanced, delayed ones whose time has
  // come started (first updated next frame), then the particles advanced.
  virtual void Update();

  // What the host itself draws on the layer (DrawBeneathEffects), the effects of the layer in list
  // order, then its particles under the kit's own blends; the drawing layer's blend mode is as
  // before afterwards.
  void DrawLayer(int layer);

  // Every effect deleted and the particle kit dropped.
  void Reset();
  // The particle kit dropped, its textures freed on the renderer first. The host's own end frees
  // none: it may come after the renderer's at exit.
  void DropParticles();

  // Null until particles are loaded. Declared before the lists because effects let go of their
  // emitters when deleted, so they must go first.
  std::unique_ptr<ParticleManager> Particles;
  // In start order.
  std::vector<std::unique_ptr<FXBase>> ActiveFX;
  std::vector<DelayedEffect> DelayedFX;

 protected:
  // A game's host draws its own contents of a layer here, beneath the layer's effects.
  virtual void DrawBeneathEffects(int /*layer*/) {}

 private:
  void UpdateActive();
  void StartDueDelayed();
};
