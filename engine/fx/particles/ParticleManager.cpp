/*
 * Owns the emitters and the atlases holding their textures, and draws them layer by layer. Loading
 * only creates emitters; their images are fetched and packed when RenderLayer first calls
 * RefreshAtlases, or earlier if the caller does. TexturePlaces remembers the outcome for each file
 * name, so drawing an emitter afterwards needs just a lookup. Emitters and atlases sit behind
 * unique pointers, so pointers to them survive growth of the vectors.
 */
#include "engine/fx/particles/ParticleManager.h"

#include <cmath>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/fx/particles/ParticleEffectReader.h"
#include "engine/graphics/Color.h"
#include "engine/platform/DebugLog.h"

namespace {

Color Unpack(std::uint32_t argb) {
  // Each byte becomes 0 to 1: 0x80FF0000 gives red 1, green and blue 0, and alpha 128 / 255, about
  // 0.5.
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

Color Mix(const Color& from, const Color& to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

}  // namespace

ParticleManager::ParticleManager(ParticleImageLoader loader) : LoadImage(std::move(loader)) {}

bool ParticleManager::OpenFromMemory(const std::string& text) {
  std::vector<ParticleEmitterSettings> effects = ReadParticleEffects(text);
  for (ParticleEmitterSettings& settings : effects) {
    auto shared = std::make_shared<const ParticleEmitterSettings>(std::move(settings));
    AllEmitters.push_back(std::make_unique<ParticleEmitter>(std::move(shared), NextSeed()));
  }
  // The settings were moved out, but the vector keeps its elements, so it still tells whether
  // there were any. Emitters from earlier calls stay.
  return !effects.empty();
}

ParticleEmitter* ParticleManager::FindEmitter(const std::string& name) {
  for (auto& emitter : AllEmitters) {
    if (emitter->Name() == name) return emitter.get();
  }
  return nullptr;
}

ParticleEmitter* ParticleManager::FindIdleEmitter(const std::string& name) {
  for (auto& emitter : AllEmitters) {
    // An interrupted emitter qualifies too, and its old particles fly on when it is restarted.
    if (emitter->Name() == name && !emitter->IsRunning() && !emitter->Held) return emitter.get();
  }
  return nullptr;
}

ParticleEmitter& ParticleManager::DuplicateEmitter(const ParticleEmitter& original) {
  auto settings = std::make_shared<const ParticleEmitterSettings>(original.Settings());
  auto& duplicate = AllEmitters.emplace_back(std::make_unique<ParticleEmitter>(std::move(settings), NextSeed()));
  // Position, Scale and Held are not copied; the duplicate starts with their defaults.
  duplicate->Layer = original.Layer;
  return *duplicate;
}

void ParticleManager::SetRandomMode(ParticleEmitter& emitter, bool on) { emitter.SetRandomMode(on, NextSeed()); }

void ParticleManager::StopAllEmitters() {
  for (auto& emitter : AllEmitters) emitter->Stop();
}

void ParticleManager::Update(float deltaMs) {
  for (auto& emitter : AllEmitters) emitter->Update(deltaMs);
}

std::uint32_t ParticleManager::NextSeed() {
  // Two draws, as one only covers fifteen bits.
  auto high = static_cast<std::uint32_t>(Random.Next());
  // The first draw supplies the upper bits: draws of 1 and 5 give 32768 + 5 = 32773. Separate
  // statements fix which draw comes first.
  return (high << 15) | static_cast<std::uint32_t>(Random.Next());
}

void ParticleManager::RefreshAtlases() {
  // Idle emitters are included, so their images are ready before they first run. Placing
  // everything before the uploads lets one upload cover several new images.
  for (const auto& emitter : AllEmitters) PlaceTexture(emitter->Settings().Texture);
  for (const auto& atlas : Atlases) atlas->Upload();
}

void ParticleManager::ReleaseAtlasTextures() {
  for (const auto& atlas : Atlases) atlas->ReleaseTexture();
}

ParticleManager::TexturePlace ParticleManager::PlaceTexture(const std::string& fileName) {
  auto known = TexturePlaces.find(fileName);
  if (known != TexturePlaces.end()) return known->second;
  // The entry is made before loading, so a file that fails is neither loaded nor logged again each
  // frame. The reference stays valid because map entries do not move.
  TexturePlace& place = TexturePlaces[fileName];
  if (fileName.empty() || !LoadImage) return place;
  ParticleImage image = LoadImage(fileName);
  if (image.Pixels.empty()) {
    DebugLog("Particles: no texture %s\n", fileName.c_str());
    return place;
  }
  // Only the newest atlas is tried; space left in older ones is not used again.
  if (Atlases.empty() || !Atlases.back()->Pack(std::move(image), place.Area)) {
    auto atlas = std::make_unique<ParticleAtlas>();
    if (!atlas->Pack(std::move(image), place.Area)) {
      DebugLog("Particles: the texture %s is larger than an atlas\n", fileName.c_str());
      return place;
    }
    // A new atlas is kept only once an image has gone into it, so a texture too large for one
    // leaves no empty atlas behind.
    Atlases.push_back(std::move(atlas));
  }
  place.Atlas = Atlases.back().get();
  return place;
}

int ParticleManager::RenderLayer(int layer) {
  RefreshAtlases();
  int drawn = 0;
  for (const auto& emitter : AllEmitters) {
    // Emitters draw in the order they were added, so later ones blend over earlier ones.
    if (emitter->Layer == layer && !emitter->IsIdle()) drawn += RenderEmitter(*emitter);
  }
  return drawn;
}

int ParticleManager::RenderEmitter(const ParticleEmitter& emitter) {
  const ParticleEmitterSettings& settings = emitter.Settings();
  if (emitter.Particles().empty()) return 0;
  // RenderLayer has already placed this name, so no file is loaded between draws.
  TexturePlace place = PlaceTexture(settings.Texture);
  Graphics.Renderer->SetBlendMode(settings.Blend == ParticleBlend::Additive ? BlendAdditive : BlendAlpha);
  Graphics.BindTexture(place.Atlas ? place.Atlas->Image.get() : nullptr);
  Rect uv = place.Atlas ? place.Atlas->TextureRect(place.Area) : Rect{};
  Color from = Unpack(settings.ColorFrom);
  Color to = Unpack(settings.ColorTo);
  for (const Particle& particle : emitter.Particles()) {
    float share = particle.LifeShare();
    // With "Size = 12, 2", a particle halfway through its life is 7 pixels wide, or 14 at scale 2.
    float size = std::lerp(settings.SizeFrom, settings.SizeTo, share) * particle.Scale;
    Graphics.DrawQuadCentered(particle.Position, {size, size}, uv, Mix(from, to, share));
  }
  return static_cast<int>(emitter.Particles().size());
}
