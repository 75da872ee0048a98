/*
 * Connects game code with the effect host: it loads the kit, finds emitters in it, and builds
 * effects that the host then owns. A spawned effect is filled in completely, given its emitter by
 * Start, and only then appended and told that it started. The returned pointers are borrowed and
 * end when the host deletes the effect.
 */
#include "engine/fx/ParticleEffects.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/FX.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/LoadParticleTexture.h"
#include "engine/fx/PSFX.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr int PathEffectLayer = 2;

template <typename Effect>
Effect* AppendStarted(std::unique_ptr<Effect> effect) {
  // Taken before the move, which leaves the unique_ptr empty.
  Effect* started = effect.get();
  FXHostInstance->ActiveFX.push_back(std::move(effect));
  started->OnStarted();
  return started;
}

}  // namespace

void InitParticles(const std::string& fileName) {
  // The caller has said why there is no name.
  if (fileName.empty()) return;
  std::string text;
  // Read as it is: the effects file is not scrambled.
  if (!FileSystemInstance.ReadTextFile(fileName, text, false) || text.empty()) {
    DebugLog("Particles: no effects file %s\n", fileName.c_str());
    return;
  }
  auto particles = std::make_unique<ParticleManager>(LoadParticleTexture);
  // A kit without emitters is installed all the same; lookups in it then find nothing.
  if (!particles->OpenFromMemory(text)) DebugLog("Particles: no emitter in %s\n", fileName.c_str());
  particles->RefreshAtlases();
  particles->StopAllEmitters();
  // Called before the assignment because destroying a kit doesn't free its textures on the
  // renderer.
  FXHostInstance->DropParticles();
  FXHostInstance->Particles = std::move(particles);
}

void ShutdownFX() {
  StopAllEmitters();
  // Waiting effects go too: one may hold an emitter of the kit that is dropped next.
  FXHostInstance->DelayedFX.clear();
  // Deleted effects interrupt their emitters, so the kit must still exist here.
  FXHostInstance->ActiveFX.clear();
  FXHostInstance->DropParticles();
}

ParticleEmitter* AcquireEmitter(const std::string& name) {
  ParticleManager* particles = FXHostInstance->Particles.get();
  if (!particles) return nullptr;
  ParticleEmitter* emitter = particles->FindIdleEmitter(name);
  if (!emitter) {
    ParticleEmitter* original = particles->FindEmitter(name);
    if (!original) return nullptr;
    // Lets several effects use the same emitter name at once, each with its own position and
    // scale.
    emitter = &particles->DuplicateEmitter(*original);
  }
  particles->SetRandomMode(*emitter, true);
  return emitter;
}

PSFX* SpawnParticles(float durationMs, int layer, const Point& position, const std::string& emitterName,
                     float scale) {
  ParticleEmitter* emitter = AcquireEmitter(emitterName);
  if (!emitter) return nullptr;
  auto effect = std::make_unique<PSFX>();
  // Both are set alike so that progress starts at 0.
  effect->TimeLeft = effect->Duration = durationMs;
  // Set before Start, which copies the layer to the emitter.
  effect->Layer = layer;
  effect->Start(scale, emitter, position);
  return AppendStarted(std::move(effect));
}

void StopAllEmitters() {
  if (ParticleManager* particles = FXHostInstance->Particles.get()) particles->StopAllEmitters();
}

FX* SpawnPathFX(float durationMs, const std::vector<Point>& path, const Point& size, Texture* texture,
                const Rect& uv, const std::string& emitterName, float angleFrom, float angleTo, float scaleFrom,
                float scaleTo) {
  auto effect = std::make_unique<FX>();
  effect->Layer = PathEffectLayer;
  effect->TimeLeft = effect->Duration = durationMs;
  effect->Points = path;
  // Needs Points, and must run before the first update or draw evaluates the curve.
  effect->BuildControlPoints();
  effect->Size = size;
  effect->Texture = texture;
  effect->UV = uv;
  effect->AngleFrom = angleFrom;
  effect->AngleTo = angleTo;
  effect->ScaleFrom = scaleFrom;
  effect->ScaleTo = scaleTo;
  // The emitter starts at the first point, so an empty path gets none. If no emitter is found, the
  // quad flies without one.
  if (!emitterName.empty() && !path.empty()) {
    if (ParticleEmitter* emitter = AcquireEmitter(emitterName)) effect->Start(1, emitter, path.front());
  }
  return AppendStarted(std::move(effect));
}
