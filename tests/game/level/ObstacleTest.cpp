/*
 * Checks how obstacles on tiles are hit, wait and move, and how obstacle types pick sprites and
 * are read from descriptor text. The fixture tests parse cell codes into tiles, so the types must
 * be registered and the level prepared first. Moves are driven by hand: StartMove puts an obstacle
 * into its moving state and Tile::Update advances it by milliseconds. The remaining tests work on
 * a DescObstacle directly or through the global ObstacleTypes registry, which the fixture fills as
 * well.
 */
#include "game/level/Obstacle.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "game/level/DescObstacle.h"
#include "game/level/Level.h"
#include "game/level/TileGrid.h"
#include "tests/game/level/TestObstacles.h"
#include "tests/game/state/RecordingHooks.h"

namespace {

using Events = std::vector<std::string>;

class ObstacleTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterCellCodeObstacles();
    // Two colours of equal weight, paired with the subset by position. PrepareLevel comes last
    // because it works from both lists.
    level.Subset = {"1", "2"};
    level.Random = {1, 1};
    level.PrepareLevel();
  }

  // Starts the obstacle of `from` moving to `to`, as the field does when its timer runs out.
  static void StartMove(Tile& from, Tile& to) {
    from.Obstacle->Target = &to;
    from.Obstacle->Moving = 1;
    // MoveAnim is the time left in the move and runs down from MoveTime. MoveTimer is the wait
    // before the next move, refilled here so that it is full again when this move ends.
    from.Obstacle->MoveAnim = static_cast<float>(from.Obstacle->Type->MoveTime);
    from.Obstacle->MoveTimer = static_cast<float>(from.Obstacle->Period);
  }

  Level level;
  TileGrid grid;
};

TEST_F(ObstacleTest, HitsPlayTheirSoundAndEffectAndCountTheDestruction) {
  RecordingPresentation presentation;
  RecordingStatistics statistics;
  RecordingAchievements achievements;
  Tile& tile = grid[9];
  tile.Parse("1g2", level);
  // The particle effect is reported at the tile's position, so this has to be set before the first
  // hit.
  tile.Position = {120, 80};
  tile.Obstacle->Hit();
  // The code 1g2 gives a lock with 2 hit points. The first hit leaves 1 and uses the shared
  // hit_obstacle effect; the second reaches 0 and uses the type's own DieSound and DieFX.
  // Statistics and achievements hear of the destruction, not of the earlier hit.
  EXPECT_EQ(tile.Obstacle->HitPoints, 1);
  EXPECT_EQ(presentation.Events, (Events{"sound lock_a_hit.ogg", "particles hit_obstacle at 120,80 layer 3"}));
  EXPECT_TRUE(statistics.Events.empty());
  presentation.Events.clear();
  tile.Obstacle->Hit();
  EXPECT_EQ(tile.Obstacle->HitPoints, 0);
  EXPECT_EQ(presentation.Events, (Events{"sound lock_a_die.ogg", "particles lock_a_die at 120,80 layer 3"}));
  EXPECT_EQ(statistics.Events, (Events{"obstacle 1 1"}));
  EXPECT_EQ(achievements.Events, (Events{"obstacles"}));
}

TEST_F(ObstacleTest, TimedObstacleCountsDownOnlyWhileWaiting) {
  Tile& tile = grid[0];
  // The t2 in the code is a period of 2 seconds, so the timer starts at 2000 ms and 500 ms later
  // stands at 1500.
  tile.Parse("1h1t2", level);
  tile.Update(500.0f, 0.0f);
  EXPECT_EQ(tile.Obstacle->MoveTimer, 1500.0f);
  StartMove(tile, grid[1]);
  tile.Update(100.0f, 0.0f);
  EXPECT_EQ(tile.Obstacle->MoveTimer, 2000.0f) << "the timer rests during a move";
}

// A move of 1000 ms has two separate events. After 400 + 200 ms only 400 are left, less than half,
// so the target tile takes the pointer and Update returns true. Owner still names the old tile
// until the target's own updates use up the last 400 ms.
TEST_F(ObstacleTest, MoveHandsTheObstacleOverHalfWayAndEndsOnTheTarget) {
  Tile& from = grid[0];
  Tile& to = grid[1];
  from.Parse("1n1m3", level);
  to.Parse("2", level);
  // The raw pointer identifies the obstacle across the handover: the same object must turn up in
  // the target, not a copy.
  Obstacle* moving = from.Obstacle.get();
  StartMove(from, to);
  EXPECT_FALSE(from.Update(400.0f, 0.0f)) << "600 of 1000 ms left";
  EXPECT_EQ(from.Obstacle.get(), moving);
  EXPECT_TRUE(from.Update(200.0f, 0.0f)) << "past half-way the target takes it";
  EXPECT_EQ(from.Obstacle, nullptr);
  EXPECT_EQ(to.Obstacle.get(), moving);
  EXPECT_EQ(moving->Owner, &from) << "the owner changes when the move ends";
  EXPECT_FALSE(to.Update(400.0f, 0.0f));
  EXPECT_EQ(moving->Owner, &to);
  EXPECT_EQ(moving->Target, nullptr);
  EXPECT_EQ(moving->Moving, 0);
  // Ending the move also prepares the next one: the wait is back at the period of 3 moves and
  // MoveAnim at the full MoveTime.
  EXPECT_EQ(moving->MoveTimer, 3.0f);
  EXPECT_EQ(moving->MoveAnim, 1000.0f);
}

TEST_F(ObstacleTest, MovingObstacleLeavesItsChildBehind) {
  Tile& from = grid[0];
  Tile& to = grid[8];
  from.Parse("1i3m2", level);
  to.Parse("1", level);
  StartMove(from, to);
  // 600 of 1000 ms pass in a single step, which is already beyond half-way, so the handover
  // happens in this one update. The type's Child, static_a, then takes the vacated tile with the
  // old tile as its owner.
  from.Update(600.0f, 0.0f);
  ASSERT_NE(to.Obstacle, nullptr);
  EXPECT_EQ(to.Obstacle->Type->Name, "dynamic3_a");
  EXPECT_EQ(to.Obstacle->HitPoints, 3);
  ASSERT_NE(from.Obstacle, nullptr);
  EXPECT_EQ(from.Obstacle->Type->Name, "static_a");
  EXPECT_EQ(from.Obstacle->HitPoints, 1) << "the child has its type's default hit points";
  EXPECT_EQ(from.Obstacle->Owner, &from);
}

// With a MoveTime of 0 there is no time between half-way and the end, so a single update has to do
// both: hand the obstacle to the target and change its owner.
TEST_F(ObstacleTest, InstantMoveTimeStillHandsOver) {
  auto instant = std::make_unique<DescObstacle>();
  instant->Name = "dynamic1_a";
  instant->Type = DynamicObstacle;
  instant->MoveTime = 0;
  // The fixture has already registered dynamic1_a, and the first definition of a name wins, so the
  // registry is emptied before the instant type goes in. Parsing follows, because the obstacle
  // gets its type then.
  ObstacleTypes.DeleteObstacleTypes();
  ObstacleTypes.Register(std::move(instant));
  Tile& from = grid[0];
  Tile& to = grid[1];
  from.Parse("1h1m1", level);
  Obstacle* moving = from.Obstacle.get();
  StartMove(from, to);
  EXPECT_TRUE(from.Update(16.0f, 0.0f));
  EXPECT_EQ(to.Obstacle.get(), moving);
  EXPECT_EQ(moving->Owner, &to);
}

TEST(DescObstacle, SpriteStepsChooseBySpareHitPoints) {
  DescObstacle type;
  const Sprite* plain = RegisterTestSprite("plain");
  const Sprite* cracked = RegisterTestSprite("cracked");
  const Sprite* whole = RegisterTestSprite("whole");
  type.Sprite = plain;
  // Without steps the plain sprite serves for whatever number of hit points is asked.
  EXPECT_EQ(type.SpriteFor(5), plain);
  EXPECT_EQ(type.DefaultHitPoints(), 1);
  type.AddSpriteStep(cracked, 1);
  type.AddSpriteStep(whole, 3);
  struct Case {
    int HitPoints;
    const Sprite* Expected;
  };
  // The first step whose threshold is at least the asked hit points is chosen. With thresholds 1
  // and 3, 2 hit points give the sprite of step 3, and 0 gives that of step 1. 4 is above both and
  // gives null, although the plain sprite is still set.
  const Case cases[] = {{1, cracked}, {2, whole}, {3, whole}, {4, nullptr}, {0, cracked}};
  for (const Case& c : cases) EXPECT_EQ(type.SpriteFor(c.HitPoints), c.Expected) << c.HitPoints << " hit points";
  EXPECT_EQ(type.FirstSprite(), cracked);
  // The default equals the number of steps, 2, and not the highest threshold, 3.
  EXPECT_EQ(type.DefaultHitPoints(), 2);
  EXPECT_TRUE(type.CoversHitPoints(3));
  EXPECT_FALSE(type.CoversHitPoints(4));
}

// A new step goes in front of one with the same threshold, and the lookup takes the first match,
// so the step added last is the one seen.
TEST(DescObstacle, EqualHitPointsGoBeforeEarlierSteps) {
  DescObstacle type;
  type.AddSpriteStep(RegisterTestSprite("first"), 2);
  type.AddSpriteStep(RegisterTestSprite("second"), 2);
  EXPECT_EQ(type.SpriteFor(2)->Name, "second");
}

TEST(DescObstacle, FramesRunThroughTheSpriteGridOverItsPeriod) {
  Texture texture("rock.png");
  // 4 columns and 2 rows make 8 frames that share 800 ms, so each lasts 100 ms. At 500 ms frame 5
  // shows, which is column 1 of row 1. 1300 ms wraps round to the same frame, and 799 ms is still
  // the last one.
  Sprite* rock = RegisterTestSprite("rock", 800, 4, 2);
  DescObstacle type;
  type.AddSpriteStep(rock, 2);
  Rect frame;
  EXPECT_EQ(type.FrameUV(1, 0, frame), nullptr) << "a sprite without texture draws nothing";
  rock->SpriteTexture = &texture;
  struct Case {
    int TimeMs;
    Rect Expected;
  };
  const Case cases[] = {
      {0, {0, 0, 0.25f, 0.5f}}, {500, {0.25f, 0.5f, 0.5f, 1}}, {1300, {0.25f, 0.5f, 0.5f, 1}}, {799, {0.75f, 0.5f, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(type.FrameUV(2, c.TimeMs, frame), &texture) << c.TimeMs;
    EXPECT_EQ(frame, c.Expected) << c.TimeMs;
  }
  // The odd values show that a failed lookup leaves the caller's rectangle untouched.
  frame = {9, 9, 9, 9};
  EXPECT_EQ(type.FrameUV(3, 0, frame), nullptr) << "no step covers 3 hit points";
  EXPECT_EQ(frame, (Rect{9, 9, 9, 9}));
}

TEST(ObstacleTypes, FirstDefinitionOfANameWins) {
  RegisterTestObstacle("rock", StaticObstacle);
  RegisterTestObstacle("rock", LockObstacle);
  RegisterTestObstacle("bush", DynamicObstacle);
  ASSERT_NE(ObstacleTypes.Find("rock"), nullptr);
  EXPECT_EQ(ObstacleTypes.Find("rock")->Type, StaticObstacle);
  EXPECT_EQ(ObstacleTypes.Find("bush")->Type, DynamicObstacle);
  // Names are compared with their case.
  EXPECT_EQ(ObstacleTypes.Find("Rock"), nullptr);
}

}  // namespace

namespace {

TEST(ObstacleTypes, ReadsEveryDescObstacleBlockInOrder) {
  // Sprites are looked up while a block is read, so they have to be registered first. vine1 is
  // left out on purpose.
  RegisterTestSprite("rock_sprite");
  RegisterTestSprite("vine3");
  ObstacleTypes.ReadObstacleDescriptors(
      "<DescObstacle>\n{\n   Name=rock\n   Type=0\n   Sprite=rock_sprite\n   DieFX=rock_break\n}\n"
      "<Other>\n{\n   Name=ignored\n}\n"
      "<DescObstacle>\n{\n   Name=vine\n   Type=2\n   MoveTime=600\n   Child=rock\n"
      "   Sprites={vine1, vine3}\n   SpritesHP={1, 3}\n   MoveSound=vine.ogg\n}\n"
      "<DescObstacle>\n{\n   Name=rock\n   Type=1\n}\n");
  const DescObstacle* rock = ObstacleTypes.Find("rock");
  const DescObstacle* vine = ObstacleTypes.Find("vine");
  ASSERT_NE(rock, nullptr);
  ASSERT_NE(vine, nullptr);
  EXPECT_EQ(ObstacleTypes.Find("ignored"), nullptr);
  EXPECT_EQ(rock->Type, StaticObstacle) << "the first definition wins";
  ASSERT_NE(rock->Sprite, nullptr);
  EXPECT_EQ(rock->Sprite->Name, "rock_sprite");
  EXPECT_EQ(rock->DieFX, "rock_break");
  EXPECT_EQ(rock->MoveTime, 1000);
  EXPECT_EQ(vine->Type, DynamicObstacle);
  EXPECT_EQ(vine->MoveTime, 600);
  EXPECT_EQ(vine->Child, "rock");
  EXPECT_EQ(vine->MoveSound, "vine.ogg");
  // The step of the unknown vine1 is kept with a null sprite and still counts towards the default
  // hit points. Dropping it would give 1 here, and vine3 would also answer for 1 hit point.
  EXPECT_EQ(vine->DefaultHitPoints(), 2);
  EXPECT_EQ(vine->SpriteFor(2)->Name, "vine3");
  EXPECT_EQ(vine->SpriteFor(1), nullptr) << "vine1 is not a known sprite";
}

TEST(ObstacleTypes, MismatchedSpriteListsGiveNoSteps) {
  // Three sprites against two hit points cannot be paired, so the lists yield no steps at all, not
  // even the first two.
  ObstacleTypes.ReadObstacleDescriptors(
      "<DescObstacle>\n{\n   Name=ice\n   Sprite=ice\n   Sprites={a, b, c}\n   SpritesHP={1, 2}\n}\n");
  RegisterTestSprite("ice");
  const DescObstacle* ice = ObstacleTypes.Find("ice");
  ASSERT_NE(ice, nullptr);
  EXPECT_TRUE(ice->SpriteSteps.empty());
  EXPECT_EQ(ice->DefaultHitPoints(), 1);
  EXPECT_EQ(ice->SpriteFor(1), nullptr) << "the sprite was not known when the block was read";
}

}  // namespace
