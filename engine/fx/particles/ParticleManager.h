#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/particles/ParticleAtlas.h"
#include "engine/fx/particles/ParticleEmitter.h"
#include "engine/fx/particles/ParticleImage.h"
#include "engine/platform/RandomGenerator.h"

// The particle kit: every emitter of the loaded effect files and their duplicates, and the atlases
// of their textures. Its random numbers are its own, so what effects do never changes the game's
// random sequence. It draws through the drawing layer.
class ParticleManager {
 public:
  // Without a loader every particle is drawn as an untextured square.
  explicit ParticleManager(ParticleImageLoader loader = {});

  // Loads every emitter of an effect file's text (ReadParticleEffects); false when it has none.
  bool OpenFromMemory(const std::string& text);

  // The first emitter of exactly that name, or null.
  ParticleEmitter* FindEmitter(const std::string& name);
  // The first emitter of that name that is neither running nor held by an effect, or null.
  ParticleEmitter* FindIdleEmitter(const std::string& name);
  // A new idle emitter with the template's settings and layer, kept with the others.
  ParticleEmitter& DuplicateEmitter(const ParticleEmitter& original);
  void SetRandomMode(ParticleEmitter& emitter, bool on);

  // Every emitter idle, every particle gone.
  void StopAllEmitters();
  // Advances every emitter by milliseconds of frame time.
  void Update(float deltaMs);

  // Packs the textures of newly loaded emitters into the atlases and uploads what changed.
  void RefreshAtlases();
  // Frees the atlases' renderer copies, which the kit's own end leaves alone; it draws untextured
  // after.
  void ReleaseAtlasTextures();
  // Draws every emitter of the layer that is not idle, each with its own blend, and returns the
  // number of particles drawn. The caller restores the drawing layer's blend mode afterwards.
  int RenderLayer(int layer);

  const std::vector<std::unique_ptr<ParticleEmitter>>& Emitters() const { return AllEmitters; }

 private:
  // Where a texture file lies in the atlases, in pixels of its atlas; no atlas for one that could
  // not be had.
  struct TexturePlace {
    ParticleAtlas* Atlas = nullptr;
    Rect Area;
  };

  std::uint32_t NextSeed();
  TexturePlace PlaceTexture(const std::string& fileName);
  int RenderEmitter(const ParticleEmitter& emitter);

  ParticleImageLoader LoadImage;
  std::vector<std::unique_ptr<ParticleAtlas>> Atlases;
  std::map<std::string, TexturePlace> TexturePlaces;
  std::vector<std::unique_ptr<ParticleEmitter>> AllEmitters;
  RandomGenerator Random;
};
