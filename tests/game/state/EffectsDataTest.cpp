// The default effects data must give every effect the game spawns an emitter: checked over the
// built runtime data folder, through the game's own readers.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/files/DescDocument.h"
#include "engine/fx/particles/ParticleEffectReader.h"
#include "game/GameServices.h"
#include "game/field/BreakEffectNames.h"
#include "game/level/Level.h"
#include "game/state/EffectsDescription.h"
#include "tests/game/level/DataSources.h"
#include "tests/game/state/RuntimeData.h"

namespace {

// Spawned until their emitter goes idle, so they must come to an end by themselves.
const char* const BurstEmitters[] = {
    "hit_obstacle", "fireball_small", "fireball_large", "Fireworks", "Achievement",
    "Score Reached Star 1", "Score Reached Star 2", "Score Reached Star 3",
    "interface_star_1", "interface_star_2", "interface_star_3",
};
// A struck cell breaks one of its 1 to 3 tile layers.
constexpr int TileLayerCounts[] = {1, 2, 3};
// Carried by an effect that ends them: a flight's trail, or the 5-second blink.
const char* const CarriedEmitters[] = {"ElectricFlying", "Bonus Fire", "Bonus Wildcard", "shine"};
// A chip breaks in the look of its set, by the first character of the set's name: every colour's
// digit, the wildcard's "a" and "0" for a chip shown with no set.
const char BreakChipCharacters[] = "123456789a0";

class EffectsDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ParticleFile = LoadEffectsDescription();
    for (const ParticleEmitterSettings& emitter : ReadParticleEffects(RuntimeData::Read(ParticleFile, false))) {
      Emitters.emplace(emitter.Name, emitter);
    }
  }

  // The DieFX of every obstacle type of the data.
  static std::vector<std::string> DieEffects() {
    std::vector<std::string> names;
    DescDocument document(RuntimeData::Read("obstacles.desc", true));
    for (const TextPair& block : document.Blocks) {
      std::string name;
      if (DescDocument(block.Second).GetString("DieFX", name)) names.push_back(name);
    }
    return names;
  }

  // The break effect of every chip set the levels name.
  static std::set<std::string> LevelBreakChipEffects() {
    std::set<std::string> names;
    for (const std::string& fileName : DataLevelFileNames()) {
      Level level;
      level.ReadLevelText(fileName, ReadDataSource(fileName));
      for (const std::string& set : level.Subset) {
        if (!set.empty()) names.insert(BreakChipEffectName(set.front()));
      }
    }
    return names;
  }

  void ExpectBurst(const std::string& name) const {
    auto emitter = Emitters.find(name);
    ASSERT_NE(emitter, Emitters.end()) << name << " is missing";
    EXPECT_FALSE(emitter->second.Loop) << name << " would never end";
  }

  RuntimeData Data;
  std::string ParticleFile;
  std::map<std::string, ParticleEmitterSettings> Emitters;
};

TEST_F(EffectsDataTest, TheEffectsFileNamesTheParticleFileAndAnOffsetForEveryChipLook) {
  EXPECT_EQ(ParticleFile, "particles.ptc");
  EXPECT_EQ(ChipBlinkOffsets.size(), 11u) << "digits 1 to 9, the wildcard and the covered chip";
  EffectsDescription description = EffectsDescription::Read(RuntimeData::Read("effects.desc", true));
  for (float value : description.ChipBlinkOffset) {
    EXPECT_GE(value, 0) << "inside the 78-pixel cell";
    EXPECT_LE(value, 78) << "inside the 78-pixel cell";
  }
}

TEST_F(EffectsDataTest, EveryEffectTheGameSpawnsUntilItStopsIsABurst) {
  for (const char* name : BurstEmitters) ExpectBurst(name);
  for (int layers : TileLayerCounts) ExpectBurst(BreakTileEffectName(layers));
  for (const char* character = BreakChipCharacters; *character; ++character) {
    ExpectBurst(BreakChipEffectName(*character));
  }
  for (const std::string& name : LevelBreakChipEffects()) ExpectBurst(name);
  std::vector<std::string> dieEffects = DieEffects();
  EXPECT_FALSE(dieEffects.empty());
  for (const std::string& name : dieEffects) ExpectBurst(name);
}

TEST_F(EffectsDataTest, EveryCarriedEffectIsThereAndEveryEmitterHasItsTexture) {
  for (const char* name : CarriedEmitters) EXPECT_EQ(Emitters.count(name), 1u) << name << " is missing";
  for (const auto& [name, emitter] : Emitters) {
    EXPECT_NE(FileSystemInstance.FindFile(emitter.Texture), nullptr) << name << ": " << emitter.Texture;
  }
}

}  // namespace
