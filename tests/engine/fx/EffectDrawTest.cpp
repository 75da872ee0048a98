/*
 * Draws effects through a recording renderer and compares the logged quads, textures and blend
 * modes with positions worked out by hand. Time passes by setting the global FrameDeltaMs and then
 * calling Update, either on one effect or on the shared host, which passes it on; Draw shows the
 * state reached so far. The fixture supplies a film of two frames, and the last test puts effects
 * and particles on the same layers to check their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/FX.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/SpriteFX.h"
#include "engine/fx/particles/ParticleManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

class EffectDrawTest : public testing::Test {
 protected:
  // The image fills its texture, so texture coordinates run from 0 to 1 and the second of the two
  // frames starts at u = 0.5.
  void SetUp() override {
    Image.RendererId = 7;
    Image.ImageWidth = Image.TextureWidth = Image.ImageHeight = Image.TextureHeight = 64;
    Film.SpriteTexture = &Image;
    Film.SizeX = 2;
    Film.SizeY = 1;
    Film.Time = 100;
  }

  // The centre of a recorded quad.
  static Point Centre(const RecordingRenderer::Draw& draw) {
    // Vertices 0 and 3 are opposite corners, so their midpoint is the centre even when the quad is
    // turned.
    return {(draw.Vertices[0].x + draw.Vertices[3].x) / 2, (draw.Vertices[0].y + draw.Vertices[3].y) / 2};
  }

  RecordingRenderer& Renderer = InstallRecordingRenderer();
  Texture Image{"film.png"};
  Sprite Film;
};

}  // namespace

TEST_F(EffectDrawTest, LinearEffectDrawsItsSpriteFrameAlongThePath) {
  LinearInterpolationFX effect;
  effect.Points = {{0, 0}, {100, 0}};
  effect.Size = {10, 20};
  effect.TimeLeft = effect.Duration = 200;
  effect.Draw();
  EXPECT_TRUE(Renderer.Draws.empty()) << "nothing without a sprite";
  effect.Sprite = &Film;
  FrameDeltaMs = 100;
  // 100 of 200 ms puts the centre at (50, 0), and a size of 10 by 20 gives the corners (45, -10)
  // and (55, 10). At 100 ms per frame the film has reached its second frame, u from 0.5 to 1.
  effect.Update();
  effect.Draw();
  ASSERT_EQ(1u, Renderer.Draws.size());
  const RecordingRenderer::Draw& draw = Renderer.Draws[0];
  EXPECT_EQ("film.png", draw.TextureName);
  ExpectVertexAt(draw.Vertices[0], 45, -10, 0.5f, 0, "half-way, second frame");
  ExpectVertexAt(draw.Vertices[3], 55, 10, 1, 1, "half-way, second frame");
  effect.FlipX = true;
  effect.Draw();
  // Flipping swaps the u values and leaves the corners in place.
  ExpectVertexAt(Renderer.Draws[1].Vertices[0], 45, -10, 1, 0, "flipped");
}

TEST_F(EffectDrawTest, LoopingEffectsRunUntilFinished) {
  SpriteFX effect;
  effect.Rect = {0, 0, 10, 10};
  effect.TimeLeft = effect.Duration = 100;
  effect.Loop = true;
  FrameDeltaMs = 60;
  effect.Update();
  // The first update leaves 40 ms; the second goes to -20 and adds the duration of 100, leaving
  // 80.
  effect.Update();
  EXPECT_FLOAT_EQ(80, effect.TimeLeft) << "the duration is added back once";
  EXPECT_FALSE(effect.IsFinished());
  // Finishing has to clear Loop as well, or the next update would add the duration again.
  effect.Finish();
  EXPECT_TRUE(effect.IsFinished());
  EXPECT_FALSE(effect.Loop);
  LinearInterpolationFX linear;
  linear.TimeLeft = linear.Duration = 100;
  linear.Loop = true;
  // The frame time is still the 60 ms set above, so two updates pass the end of this effect too.
  linear.Update();
  linear.Update();
  EXPECT_FALSE(linear.IsFinished());
  linear.Finish();
  EXPECT_TRUE(linear.IsFinished());
}

TEST_F(EffectDrawTest, SpriteEffectDrawsTurnedInItsRectangle) {
  SpriteFX effect;
  effect.Sprite = &Film;
  effect.Rect = {0, 0, 20, 10};
  effect.Angle = 90;
  effect.TimeLeft = effect.Duration = 100;
  effect.Draw();
  ASSERT_EQ(1u, Renderer.Draws.size());
  // The centre is (10, 5). The corner lies at (-10, -5) from it, and a quarter turn with y
  // pointing down makes that (5, -10), so it lands on (15, -5).
  ExpectVertexAt(Renderer.Draws[0].Vertices[0], 15, -5, 0, 0, "top-left corner turned a quarter clockwise");
}

TEST_F(EffectDrawTest, PathEffectTurnsAndScalesAlongItsSpline) {
  // The host owns the effect, so the pointer holds only as long as the effect is active; after 50
  // of 100 ms it still is.
  FX* effect = SpawnPathFX(100, {{0, 0}, {100, 0}}, {10, 10}, &Image, WholeImage, "", 0, 180, 1, 3);
  ASSERT_EQ(1u, FXHostInstance->ActiveFX.size());
  EXPECT_EQ(2, effect->Layer);
  EXPECT_EQ(nullptr, effect->Emitter);
  FrameDeltaMs = 50;
  FXHostInstance->Update();
  EXPECT_FLOAT_EQ(2, effect->CurrentScale());
  effect->Draw();
  ASSERT_EQ(1u, Renderer.Draws.size());
  Point centre = Centre(Renderer.Draws[0]);
  EXPECT_NEAR(50, centre.x, 1e-3f);
  EXPECT_NEAR(0, centre.y, 1e-3f);
  // Half-way the turn is 90 of 180 degrees and the scale is 2, between 1 and 3. The corner at
  // (-10, -10) from the centre (50, 0) turns to (10, -10), which gives (60, -10).
  ExpectVertexAt(Renderer.Draws[0].Vertices[0], 60, -10, 0, 0, "20 wide, turned by 90 degrees");
}

TEST_F(EffectDrawTest, PathEffectWithoutTextureOrDurationDrawsNothingAndStaysFinite) {
  FX* effect = SpawnPathFX(0, {{0, 0}, {10, 10}, {20, 0}}, {10, 10}, nullptr, {}, "", 0, 90, 1, 1);
  effect->Draw();
  EXPECT_TRUE(Renderer.Draws.empty());
  // Asking for the position directly matters here, because Draw has nothing to draw and would not
  // show a bad number.
  Point at = effect->PointAt(effect->Progress());
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "no division by a zero duration";
}

TEST_F(EffectDrawTest, LayerDrawsItsEffectsThenItsParticlesAndRestoresTheBlend) {
  FXHost& host = *FXHostInstance;
  host.Particles = std::make_unique<ParticleManager>();
  ASSERT_TRUE(host.Particles->OpenFromMemory(
      "<Emitter>\n{\n Name = glow\n Blend = additive\n Count = 4\n Life = 500\n}\n"
      "<Emitter>\n{\n Name = smoke\n Count = 2\n Life = 500\n}\n"));
  auto onLayer = [&host](int layer, Texture* texture) {
    auto effect = std::make_unique<SpriteFX>();
    effect->Layer = layer;
    effect->TimeLeft = effect->Duration = 100;
    effect->Rect = {0, 0, 4, 4};
    if (texture) {
      // Effects keep a plain pointer to their sprite, so it has to outlive this call; both effects
      // share it.
      static Sprite sprite;
      sprite.SpriteTexture = texture;
      effect->Sprite = &sprite;
    }
    host.ActiveFX.push_back(std::move(effect));
  };
  onLayer(3, &Image);
  onLayer(4, &Image);
  SpawnParticles(0, 3, {200, 100}, "glow", 1);
  // Layer 4 has its own effect and emitter, so the count of five below also shows that
  // DrawLayer(3) leaves other layers alone.
  SpawnParticles(0, 4, {0, 0}, "smoke", 1);
  FrameDeltaMs = 10;
  host.Update();
  // Emptying the log makes the draws counted below those of DrawLayer alone.
  Renderer.ClearLog();

  host.DrawLayer(3);
  ASSERT_EQ(5u, Renderer.Draws.size()) << "one effect, then four particles";
  EXPECT_EQ("film.png", Renderer.Draws[0].TextureName);
  EXPECT_EQ(BlendAlpha, Renderer.Draws[0].Blend);
  for (size_t i = 1; i < 5; ++i) {
    // The additive blend comes from the "glow" emitter and must be in force for its four
    // particles, but not for the effect drawn before them.
    EXPECT_EQ(BlendAdditive, Renderer.Draws[i].Blend);
    Point centre = Centre(Renderer.Draws[i]);
    EXPECT_EQ(200, centre.x) << "motionless particles stay where they were born";
  }
  // The renderer and Graphics both hold a current blend, and the two must agree again after the
  // layer is drawn.
  EXPECT_EQ(BlendAlpha, Renderer.Blend);
  EXPECT_EQ(BlendAlpha, Graphics.Blend);
  // The result is the number of particles drawn, here the two of "smoke".
  EXPECT_EQ(2, host.Particles->RenderLayer(4));
  StopAllEmitters();
  EXPECT_EQ(0, host.Particles->RenderLayer(3)) << "idle emitters draw nothing";
}
