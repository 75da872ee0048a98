/*
 * Spawns birds from a seeded generator and follows them through two owners of state. FlyingBirds
 * keeps the spawn timer and a list of birds with their remaining time, while the effects
 * themselves belong to GameFXHostInstance. A bird ends when FlyingBirds marks its effect finished
 * and the host's next update deletes it, so a frame updates the birds before the host.
 */
#include "game/play/FlyingBirds.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "game/GameServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

// Birds over a 1024 x 768 screen with 78-pixel cells; the generator starts afresh in every test.
class FlyingBirdsTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallRecordingRenderer(1024, 768);
    ASSERT_TRUE(Graphics.Init());
    FXHostInstance = &GameFXHostInstance;
    SpriteRegistryInstance.RegisterSprite(DescDocument("Name=flying_bird\nSizeX=4\nTime=400\n"));
    Birds.Timer = 1800;
    Birds.Period = 9000;
    Birds.Top = 0;
    Birds.Bottom = 768;
  }

  // Updates the host alone, so the spawn timer stands still and no new bird can blur the result.
  static void Frame(float deltaMs) {
    FrameDeltaMs = deltaMs;
    GameFXHostInstance.Update();
  }

  // The birds go first: an effect they finish is then deleted by the host in the same frame.
  void FrameWithBirds(float deltaMs) {
    FrameDeltaMs = deltaMs;
    Birds.Update();
    GameFXHostInstance.Update();
  }

  FlyingBirds Birds;
};

TEST_F(FlyingBirdsTest, ABirdCrossesTheBandAtItsOwnSizeSpeedAndSide) {
  Birds.Spawn(1024, 768);
  Birds.Spawn(1024, 768);
  ASSERT_EQ(2u, Birds.List.size());
  // The draws 16838, 5758, 10113, 17515, 31051: a small bird (even), 0.7588 cells, a third of the
  // way down the band, flying left (odd) for 14.9 s; sizes grow by 1024 / 768 on a wide screen.
  const LinearInterpolationFX& small = *Birds.List[0].Effect;
  EXPECT_EQ(0, small.Layer);
  EXPECT_NEAR(78.9138f, small.Size.x, 1e-3f);
  EXPECT_NEAR(1063.457f, small.Points[0].x, 1e-2f) << "half its size beyond the right edge";
  EXPECT_NEAR(-118.371f, small.Points[1].x, 1e-2f) << "one and a half sizes beyond the left edge";
  // The bird keeps 0.6 of its size from both ends of the band: 47.35 + (768 - 2 x 47.35) x 10113 /
  // 32767 = 255.15.
  EXPECT_NEAR(255.152f, small.Points[0].y, 1e-2f);
  EXPECT_TRUE(small.FlipX) << "turned to fly left";
  EXPECT_NEAR(14947.63f, small.Duration, 1e-1f);
  // Gone once its centre is half a size past the left edge: 1102.9 of the path's 1181.8 pixels, or
  // 0.9332 of 14947.63 ms. This comes before the looping effect would start over from the right.
  EXPECT_NEAR(13949.54f, Birds.List[0].TimeLeft, 1e-1f) << "until it has left the screen";
  EXPECT_TRUE(small.Loop);
  EXPECT_TRUE(small.RealTime);
  EXPECT_EQ("flying_bird", small.Sprite->Name);
  // The next five draws: a large bird flying right for 7.1 s.
  const LinearInterpolationFX& large = *Birds.List[1].Effect;
  EXPECT_EQ(1, large.Layer);
  EXPECT_NEAR(133.652f, large.Size.x, 1e-3f);
  EXPECT_NEAR(-66.826f, large.Points[0].x, 1e-2f);
  EXPECT_NEAR(1224.477f, large.Points[1].x, 1e-2f);
  EXPECT_FALSE(large.FlipX);
  EXPECT_NEAR(7062.35f, large.Duration, 1e-1f);
  EXPECT_NEAR(6331.39f, Birds.List[1].TimeLeft, 1e-1f);
}

TEST_F(FlyingBirdsTest, BirdsFlyOnLayersZeroAndOneOnlyAndKeepToTheBand) {
  Birds.Top = 100;
  Birds.Bottom = 500;
  for (int i = 0; i < 40; ++i) Birds.Spawn(1024, 768);
  for (const FlyingBirds::Bird& bird : Birds.List) {
    const LinearInterpolationFX& effect = *bird.Effect;
    // One cell on this screen is 78 x 1024 / 768 = 104 pixels; small birds stay below that and
    // large ones above.
    bool large = effect.Size.x > 1.0f * 78 * 1024 / 768;
    EXPECT_EQ(large ? 1 : 0, effect.Layer) << "never layer 4, where the frame draws its bolts";
    EXPECT_GE(effect.Points[0].y, 100 + 0.6f * effect.Size.x - 1e-3f);
    EXPECT_LE(effect.Points[0].y, 500 - 0.6f * effect.Size.x + 1e-3f);
  }
}

TEST_F(FlyingBirdsTest, AtMostThreeBirdsFlyFromOneFlockAndAFullFlockTriesAgainAfterHalfAPeriod) {
  Birds.Timer = 0;
  Birds.Period = 100;
  // The timer runs out in each of these frames, spawns a bird and restarts at the full period
  // rather than adding it to what is left. Three frames last 300 ms, far less than a crossing, so
  // no bird leaves meanwhile.
  for (int frame = 0; frame < 3; ++frame) FrameWithBirds(100);
  EXPECT_EQ(3u, Birds.List.size());
  EXPECT_FLOAT_EQ(100.0f, Birds.Timer);
  FrameWithBirds(100);
  EXPECT_EQ(3u, Birds.List.size()) << "no fourth bird";
  EXPECT_FLOAT_EQ(50.0f, Birds.Timer);
}

TEST_F(FlyingBirdsTest, WithAnEmptyBandNoBirdIsSpawnedButTheTimerRunsOn) {
  Birds.Top = 300;
  Birds.Bottom = 300;
  Birds.Timer = 50;
  // 50 - 60 is below zero, so the timer is due; it restarts at the whole period, not at the half
  // that a full flock gets.
  FrameWithBirds(60);
  EXPECT_TRUE(Birds.List.empty());
  EXPECT_TRUE(GameFXHostInstance.ActiveFX.empty());
  EXPECT_FLOAT_EQ(9000.0f, Birds.Timer);
}

TEST_F(FlyingBirdsTest, ABirdThatHasLeftTheScreenIsFinishedAndGoes) {
  Birds.Spawn(1024, 768);
  // Keeps the timer from coming due during the long frame, which would add a second bird.
  Birds.Timer = 1e9f;
  float onScreen = Birds.List[0].TimeLeft;
  FrameWithBirds(onScreen - 1);
  EXPECT_EQ(1u, GameFXHostInstance.ActiveFX.size());
  FrameWithBirds(1);
  EXPECT_TRUE(Birds.List.empty());
  EXPECT_TRUE(GameFXHostInstance.ActiveFX.empty()) << "finished, so the host deleted it";
}

TEST_F(FlyingBirdsTest, BirdsScrollWithTheSceneAndAClearFinishesThemAll) {
  Birds.Spawn(1024, 768);
  Birds.Spawn(1024, 768);
  float y = Birds.List[1].Effect->Points[1].y;
  Birds.Scroll(-40);
  EXPECT_FLOAT_EQ(y - 40, Birds.List[1].Effect->Points[1].y);
  // Clear empties the list at once, but the effects stay with the host until its next update,
  // hence the frame before the second check.
  Birds.Clear();
  EXPECT_TRUE(Birds.List.empty());
  Frame(16);
  EXPECT_TRUE(GameFXHostInstance.ActiveFX.empty());
}

}  // namespace
