/*
 * Turns effect text into a list of emitter settings in one pass. ReadParticleEffects walks the
 * blocks, and ReadEmitter parses the body of a matching one as a document of its own. Each
 * settings object starts from the struct's defaults and is overwritten key by key. PutRight runs
 * last, so the emitter code receives ordered lifetimes and a bounded count.
 */
#include "engine/fx/particles/ParticleEffectReader.h"

#include <algorithm>
#include <utility>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr const char* EmitterTag = "<Emitter>";

// A pair of numbers, or one number for both.
void ReadRange(const DescDocument& block, const char* key, float& low, float& high) {
  std::vector<float> values;
  // Without a number, low and high stay as the caller had them. "Life = 500" gives 500 for both
  // ends, and numbers past the second are ignored.
  if (!block.GetFloatList(key, values) || values.empty()) return;
  low = values[0];
  high = values.size() > 1 ? values[1] : values[0];
}

void ReadPoint(const DescDocument& block, const char* key, Point& point) {
  std::vector<float> values;
  // Anything but exactly two numbers leaves the point as it was.
  if (!block.GetFloatList(key, values) || values.size() != 2) return;
  point = {values[0], values[1]};
}

void ReadColor(const DescDocument& block, const char* key, std::uint32_t& color) {
  std::string text;
  if (block.GetString(key, text)) ParseColor(text, color);
}

ParticleBlend ReadBlend(const DescDocument& block) {
  std::string text;
  block.GetString("Blend", text);
  // The match is exact, so a missing key or another spelling gives alpha.
  return text == "additive" ? ParticleBlend::Additive : ParticleBlend::Alpha;
}

void PutRight(ParticleEmitterSettings& settings) {
  settings.Rate = std::max(0.0f, settings.Rate);
  settings.Count = std::clamp(settings.Count, 0, ParticleEmitterSettings::MaxCount);
  settings.LifeMin = std::max(0.0f, settings.LifeMin);
  settings.LifeMax = std::max(0.0f, settings.LifeMax);
  // "Life = 700, 300" becomes 300 to 700.
  if (settings.LifeMax < settings.LifeMin) std::swap(settings.LifeMin, settings.LifeMax);
  // Speeds are ordered but not raised to 0: a negative one sends particles against the direction.
  if (settings.SpeedMax < settings.SpeedMin) std::swap(settings.SpeedMin, settings.SpeedMax);
  // Sizes are not swapped, as shrinking from 12 to 2 is as valid as growing.
  settings.SizeFrom = std::max(0.0f, settings.SizeFrom);
  settings.SizeTo = std::max(0.0f, settings.SizeTo);
}

ParticleEmitterSettings ReadEmitter(const DescDocument& block) {
  ParticleEmitterSettings settings;
  block.GetString("Name", settings.Name);
  block.GetString("Texture", settings.Texture);
  settings.Blend = ReadBlend(block);
  block.GetFloat("Rate", settings.Rate);
  block.GetInt("Count", settings.Count);
  std::string loop;
  if (block.GetString("Loop", loop)) ParseBool(loop, settings.Loop);
  ReadRange(block, "Life", settings.LifeMin, settings.LifeMax);
  ReadRange(block, "Speed", settings.SpeedMin, settings.SpeedMax);
  block.GetFloat("Direction", settings.Direction);
  block.GetFloat("Spread", settings.Spread);
  ReadPoint(block, "Gravity", settings.Gravity);
  ReadRange(block, "Size", settings.SizeFrom, settings.SizeTo);
  ReadColor(block, "ColorFrom", settings.ColorFrom);
  ReadColor(block, "ColorTo", settings.ColorTo);
  PutRight(settings);
  return settings;
}

}  // namespace

std::vector<ParticleEmitterSettings> ReadParticleEffects(const std::string& text) {
  std::vector<ParticleEmitterSettings> emitters;
  DescDocument document(text);
  while (const TextPair* block = document.NextBlock()) {
    if (block->First != EmitterTag) continue;
    ParticleEmitterSettings settings = ReadEmitter(DescDocument(block->Second));
    if (settings.Name.empty()) {
      DebugLog("Particles: an emitter without a name is skipped\n");
      continue;
    }
    emitters.push_back(std::move(settings));
  }
  return emitters;
}
