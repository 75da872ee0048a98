/*
 * Checks how the text of an effects file becomes a list of emitter settings. Blocks are kept in
 * the order of the text, absent keys leave the defaults, and values out of range are corrected
 * instead of rejecting the emitter. Blocks that aren't emitters, or emitters without a name, are
 * dropped.
 */
#include "engine/fx/particles/ParticleEffectReader.h"

#include <gtest/gtest.h>

TEST(ParticleEffectReaderTest, ReadsEveryKeyOfAnEmitter) {
  auto emitters = ReadParticleEffects(R"(
<Emitter>
{
   Name = sparkle
   Texture = particle_dot.png
   Blend = additive
   Rate = 60
   Count = 30
   Loop = 1
   Life = 300, 700
   Speed = 40, 120
   Direction = 270
   Spread = 90
   Gravity = 5, 200
   Size = 12, 2
   ColorFrom = 255, 255, 200, 255
   ColorTo = 255, 120, 0, 0
}
)");
  ASSERT_EQ(1u, emitters.size());
  const ParticleEmitterSettings& e = emitters[0];
  EXPECT_EQ("sparkle", e.Name);
  EXPECT_EQ("particle_dot.png", e.Texture);
  EXPECT_EQ(ParticleBlend::Additive, e.Blend);
  EXPECT_EQ(60, e.Rate);
  EXPECT_EQ(30, e.Count);
  EXPECT_TRUE(e.Loop);
  EXPECT_EQ(300, e.LifeMin);
  EXPECT_EQ(700, e.LifeMax);
  EXPECT_EQ(40, e.SpeedMin);
  EXPECT_EQ(120, e.SpeedMax);
  EXPECT_EQ(270, e.Direction);
  EXPECT_EQ(90, e.Spread);
  EXPECT_EQ(5, e.Gravity.x);
  EXPECT_EQ(200, e.Gravity.y);
  EXPECT_EQ(12, e.SizeFrom);
  EXPECT_EQ(2, e.SizeTo);
  // The text gives red, green, blue, alpha, but the packed value has alpha in its top byte: 255,
  // 255, 200, 255 becomes FF FF FF C8.
  EXPECT_EQ(0xFFFFFFC8u, e.ColorFrom);
  EXPECT_EQ(0x00FF7800u, e.ColorTo);
}

TEST(ParticleEffectReaderTest, MissingKeysKeepDefaultsAndBadValuesArePutRight) {
  auto emitters = ReadParticleEffects(R"(
<Emitter>
{
   Name = plain
}
<Emitter>
{
   Name = odd
   Rate = -5
   Count = -3
   Life = 900, 100
   Speed = 50
   Size = -4
   Gravity = 7
   ColorFrom = 10, 20, 30
}
<Emitter>
{
   Name = flood
   Count = 2000000000
}
)");
  ASSERT_EQ(3u, emitters.size());
  // Comparing with a freshly made object keeps the test valid when the defaults change.
  const ParticleEmitterSettings defaults;
  EXPECT_EQ(defaults.Count, emitters[0].Count);
  EXPECT_EQ(defaults.LifeMin, emitters[0].LifeMin);
  EXPECT_EQ(ParticleBlend::Alpha, emitters[0].Blend);
  EXPECT_FALSE(emitters[0].Loop);
  const ParticleEmitterSettings& odd = emitters[1];
  EXPECT_EQ(0, odd.Rate) << "negative rate";
  EXPECT_EQ(0, odd.Count) << "negative count";
  // 900, 100 is put in order, so code that picks a life between the ends can rely on LifeMin not
  // being above LifeMax.
  EXPECT_EQ(100, odd.LifeMin) << "life range given backwards";
  EXPECT_EQ(900, odd.LifeMax) << "life range given backwards";
  EXPECT_EQ(50, odd.SpeedMin) << "one number is both ends";
  EXPECT_EQ(50, odd.SpeedMax) << "one number is both ends";
  EXPECT_EQ(0, odd.SizeFrom) << "negative size";
  EXPECT_EQ(0, odd.Gravity.y) << "gravity needs two numbers";
  // 10, 20, 30 are 0A, 14 and 1E in hexadecimal, below an alpha of FF.
  EXPECT_EQ(0xFF0A141Eu, odd.ColorFrom) << "three colour numbers keep full alpha";
  // Two billion is cut down to MaxCount.
  EXPECT_EQ(ParticleEmitterSettings::MaxCount, emitters[2].Count) << "a burst that would fill the memory";
}

// The sound block does have a name, so it is its tag that rules it out; the second emitter is
// ruled out by its missing name alone.
TEST(ParticleEffectReaderTest, SkipsNamelessEmittersAndOtherBlocks) {
  auto emitters = ReadParticleEffects(R"(
Version = 1
<Emitter>
{
   Count = 4
}
<Sound>
{
   Name = not an emitter
}
<Emitter>
{
   Name = kept
}
)");
  ASSERT_EQ(1u, emitters.size());
  EXPECT_EQ("kept", emitters[0].Name);
  EXPECT_TRUE(ReadParticleEffects("").empty());
}
