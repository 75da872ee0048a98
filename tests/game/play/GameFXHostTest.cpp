/*
 * Exercises the host that owns the game's running effects and lightning bolts, and the functions
 * that spawn effects into it. Spawned effects go into ActiveFX, bolts into Lightnings, and the
 * tutorial pointers are also remembered by plain pointers so that they can be ended later. Ending
 * an effect only marks it; the next update deletes it, so the tests run a frame before counting
 * what is left. Reset is the exception and empties everything at once.
 */
#include "game/play/GameFXHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/SpriteFX.h"
#include "engine/fx/TextFX.h"
#include "game/play/BonusFX.h"
#include "game/play/ScoreTextFX.h"
#include "game/play/TutorialPointers.h"
#include "tests/game/play/EffectsFixture.h"

namespace {

class GameFXHostTest : public EffectsFixture {
 protected:
  // 100 pixels in segments of 25 make four segments and so five points, with Points[2] in the
  // middle.
  static void SpawnBolt() { GameFXHostInstance.SpawnLightning({0, 100}, {100, 100}, 25, 10, 3, 9, Color::Red); }

  // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. The host
  // owns the effect from then on, so the result is valid only until the host removes it. The
  // sprite must already be registered under the given name.
  static SpriteFX* AddSpriteEffect(int layer, const std::string& spriteName) {
    auto effect = std::make_unique<SpriteFX>();
    effect->Layer = layer;
    effect->TimeLeft = effect->Duration = 1000;
    effect->Rect = {0, 0, 10, 10};
    effect->Sprite = SpriteRegistryInstance.FindSprite(spriteName);
    SpriteFX* added = effect.get();
    GameFXHostInstance.ActiveFX.push_back(std::move(effect));
    return added;
  }
};

TEST_F(GameFXHostTest, ABoltLives310MsAndIsJaggedAnewEveryFrame) {
  SpawnBolt();
  ASSERT_EQ(1u, GameFXHostInstance.Lightnings.size());
  const LightningBolt& bolt = GameFXHostInstance.Lightnings[0];
  EXPECT_FLOAT_EQ(310.0f, bolt.TimeLeft);
  EXPECT_EQ(5, bolt.PointCount);
  EXPECT_EQ(Color::White, bolt.CoreColor);
  EXPECT_EQ(Color::Red, bolt.GlowColor);
  // A copy, because the update rewrites the bolt's points in place.
  Point before = bolt.Points[2];
  EffectsFrame(100);
  EXPECT_FLOAT_EQ(210.0f, GameFXHostInstance.Lightnings[0].TimeLeft);
  EXPECT_FALSE(before.x == GameFXHostInstance.Lightnings[0].Points[2].x &&
               before.y == GameFXHostInstance.Lightnings[0].Points[2].y)
      << "it flickers";
  // The time left goes from 210 to 110, 10 and -90. A bolt is dropped by the update after the one
  // in which its time ran out, so it is still listed here and gone one frame later.
  EffectsFrame(100);
  EffectsFrame(100);
  EffectsFrame(100);
  EXPECT_EQ(1u, GameFXHostInstance.Lightnings.size()) << "its time ran out in this frame";
  EffectsFrame(100);
  EXPECT_TRUE(GameFXHostInstance.Lightnings.empty());
}

TEST_F(GameFXHostTest, LayerFourDrawsTheBoltsBeneathItsEffects) {
  AddSpriteEffect(4, "rock");
  AddSpriteEffect(5, "t_1");
  SpawnBolt();
  DrawFXLayer(4);
  // The glow is drawn first so that the narrower core lies on top of it. The effect on layer 5
  // must not show up in this count.
  ASSERT_EQ(3u, Recording->Draws.size());
  EXPECT_EQ(RecordingRenderer::DrawKind::Triangles, Recording->Draws[0].Kind) << "the bolt's glow";
  EXPECT_EQ(RecordingRenderer::DrawKind::Triangles, Recording->Draws[1].Kind) << "the bolt's core";
  EXPECT_EQ("rock.png", Recording->Draws[2].TextureName) << "then the layer's effects";
  Recording->ClearLog();
  DrawFXLayer(5);
  ASSERT_EQ(1u, Recording->Draws.size()) << "no bolts on another layer";
  EXPECT_EQ("t_1.png", Recording->Draws[0].TextureName);
}

TEST_F(GameFXHostTest, FlightsInTheAirCountForTheirOwnFieldOnly) {
  Build({"1 2 3"});
  Field other;
  EXPECT_FALSE(GameFXHostInstance.HasBonusFXInFlight(field()));
  // The flight to column 2 is launched first, yet the targets below come out with column 1 before
  // it. No frame is run, so both flights count from the moment they are spawned.
  SpawnFireballBonusFX(field(), {0, 2}, Bomb3x3Bonus, 550, 300);
  SpawnLightningBonusFX(field(), {0, 1}, RowLineBonus, {0, 0});
  EXPECT_TRUE(GameFXHostInstance.HasBonusFXInFlight(field())) << "the delayed one counts too";
  EXPECT_FALSE(GameFXHostInstance.HasBonusFXInFlight(other));
  std::vector<Cell> targets;
  GameFXHostInstance.CollectBonusFXTargets(field(), targets);
  EXPECT_EQ((std::vector<Cell>{{0, 1}, {0, 2}}), targets);
  // The list still holds the two cells from the call before; an empty result shows that the call
  // replaces the contents instead of adding to them.
  GameFXHostInstance.CollectBonusFXTargets(other, targets);
  EXPECT_TRUE(targets.empty());
}

TEST_F(GameFXHostTest, TutorialPointersLoopUntilRemoved) {
  SpriteRegistryInstance.RegisterSprite(DescDocument("Name=tutorial_cursor\nTexture=t_1.png\n"));
  SpriteRegistryInstance.RegisterSprite(DescDocument("Name=tutorial_button1_cursor\nTexture=t_2.png\n"));
  // With index 0 the button pointer takes the cursor sprite numbered 1, which therefore has to be
  // registered above.
  CurrentLevel.InGameActionTutorialIdx = 0;
  LinearInterpolationFX* first = SpawnTutorialPointerFX({{10, 10}, {90, 10}, {90, 90}}, false);
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(1500.0f, first->Duration) << "500 ms a point";
  EXPECT_FLOAT_EQ(1.2f * 78, first->Size.x);
  EXPECT_EQ(4, first->Layer);
  EXPECT_EQ("tutorial_cursor", first->Sprite->Name);
  // There is one slot for the cell pointer and a list for the button pointers. The second cell
  // pointer takes over the slot, so the first goes on looping with nothing remembering it.
  LinearInterpolationFX* second = SpawnTutorialPointerFX({{50, 50}}, false);
  EXPECT_EQ(second, GameFXHostInstance.TutorialPointer);
  EXPECT_FALSE(first->IsFinished()) << "a new cell pointer does not end the old one";
  LinearInterpolationFX* button = SpawnTutorialPointerFX({{700, 700}}, true);
  EXPECT_EQ(5, button->Layer);
  EXPECT_EQ("tutorial_button1_cursor", button->Sprite->Name);
  EXPECT_EQ(nullptr, SpawnTutorialPointerFX({}, true)) << "nowhere to point";
  EXPECT_EQ((std::vector<FXBase*>{button}), GameFXHostInstance.TutorialButtonPointers);

  // Longer than the first pointer's 1500 ms, so an effect that did not loop would be gone by now.
  EffectsFrame(2000);
  EXPECT_EQ(3u, GameFXHostInstance.ActiveFX.size()) << "they loop";
  // Ends the remembered cell pointer and the button pointer and forgets both at once. Their
  // effects leave ActiveFX only in the next frame, which takes the count from three to one.
  RemoveTutorialPointers();
  EXPECT_EQ(nullptr, GameFXHostInstance.TutorialPointer);
  EXPECT_TRUE(GameFXHostInstance.TutorialButtonPointers.empty());
  EffectsFrame(16);
  EXPECT_EQ(1u, GameFXHostInstance.ActiveFX.size()) << "the first cell pointer was forgotten, not ended";
  RemoveTutorialPointers();
  EffectsFrame(16);
  EXPECT_EQ(1u, GameFXHostInstance.ActiveFX.size()) << "with none, nothing happens";
}

TEST_F(GameFXHostTest, TheTutorialArrowSpansItsPointsTurnedTowardsTheSecond) {
  struct Case {
    const char* label;
    Point from;
    Point to;
    Rect rect;
    float angle;
  };
  // Half a cell thick: 19.5 pixels either side of the line.
  const Case cases[] = {
      {"right", {100, 100}, {200, 100}, {100, 80.5f, 200, 119.5f}, 0},
      {"down", {100, 100}, {100, 200}, {50, 130.5f, 150, 169.5f}, 90},
      {"up", {100, 100}, {100, 0}, {50, 30.5f, 150, 69.5f}, 270},
      {"down and left", {200, 100}, {100, 200}, {79.2893f, 130.5f, 220.7107f, 169.5f}, 135},
      {"nowhere", {100, 100}, {100, 100}, {100, 80.5f, 100, 119.5f}, 0},
  };
  for (const Case& c : cases) {
    SpriteFX* arrow = SpawnTutorialArrowFX(c.from, c.to);
    EXPECT_NEAR(c.rect.left, arrow->Rect.left, 1e-3f) << c.label;
    EXPECT_NEAR(c.rect.top, arrow->Rect.top, 1e-3f) << c.label;
    EXPECT_NEAR(c.rect.right, arrow->Rect.right, 1e-3f) << c.label;
    EXPECT_NEAR(c.rect.bottom, arrow->Rect.bottom, 1e-3f) << c.label;
    EXPECT_NEAR(c.angle, arrow->Angle, 1e-3f) << c.label;
    EXPECT_EQ(5, arrow->Layer);
    EXPECT_TRUE(arrow->Loop);
  }
  // The five arrows share the button pointers' list, one entry for each case.
  EXPECT_EQ(5u, GameFXHostInstance.TutorialButtonPointers.size()) << "removed with the pointers";
}

TEST_F(GameFXHostTest, AScoreTextRisesAndGrowsToHalfACellWithOrWithoutFonts) {
  SpawnScoreTextFX(u"120", {300, 400});
  const TextFX* text = dynamic_cast<const TextFX*>(GameFXHostInstance.ActiveFX.back().get());
  ASSERT_TRUE(text);
  EXPECT_EQ(5, text->Layer);
  EXPECT_FLOAT_EQ(1200.0f, text->Duration);
  EXPECT_FLOAT_EQ(300.0f, text->Points[1].x);
  EXPECT_FLOAT_EQ(300.0f, text->Points[1].y) << "100 pixels above where it starts";
  EXPECT_EQ((Color{0.95f, 0.95f, 0, 1}), text->ColorFrom);
  EXPECT_EQ((Color{0.95f, 0.95f, 0, 0}), text->ColorTo);
  EXPECT_TRUE(text->Shade) << "a dark edge keeps it readable over pale chips";
  EXPECT_FLOAT_EQ(0.3f, text->ScaleFrom) << "without fonts there is no line height to scale by";
  EXPECT_FLOAT_EQ(0.6f, text->ScaleTo);

  LoadTestFonts();
  SpawnScoreTextFX(u"120", {300, 400});
  // The first text is still running, so the new one is at the back of the list.
  const TextFX* scaled = dynamic_cast<const TextFX*>(GameFXHostInstance.ActiveFX.back().get());
  float lineHeight = static_cast<float>(FontManagerPtr->Fonts[3]->LineHeight());
  // The scale depends on the font's own line height: one of 39 pixels would give 78 / 39 x 0.6 =
  // 1.2.
  EXPECT_FLOAT_EQ(78.0f / lineHeight * 0.6f, scaled->ScaleTo) << "0.6 of a cell high at its end";
  EXPECT_EQ(Color::Grey, FontManagerPtr->Fonts[3]->FontColor) << "font 3 is left grey";
}

TEST_F(GameFXHostTest, AScoreTextFromTheTopRowOrASideRisesWhollyOnTheScreen) {
  LoadTestFonts();
  struct Case {
    const char* Label;
    Point From;
  } cases[] = {{"the top row", {300, 20}}, {"the left edge", {2, 400}}, {"the right edge", {Graphics.ScreenWidth - 2, 400}}};
  for (const Case& c : cases) {
    // Two lines make the text higher than a plain score. From y = 20 the usual rise of 100 pixels
    // would end at -80, so its path has to be moved down to stay in view.
    SpawnScoreTextFX(u"Incredible!\n4000", c.From);
    const TextFX* text = dynamic_cast<const TextFX*>(GameFXHostInstance.ActiveFX.back().get());
    ASSERT_TRUE(text);
    float width = 0;
    float height = 0;
    // Measured at the final scale, the largest the text reaches. Both points of the path are
    // tested with it, as the centre of the text, so the start has to leave room for the full size
    // too.
    FontManagerPtr->MeasureText(text->ScaleTo, text->Text, width, height);
    for (const Point& at : text->Points) {
      EXPECT_GE(at.y - height / 2, 0) << c.Label;
      EXPECT_GE(at.x - width / 2, 0) << c.Label;
      EXPECT_LE(at.x + width / 2, Graphics.ScreenWidth) << c.Label;
    }
  }
}

TEST_F(GameFXHostTest, AResetDropsEveryEffectBoltAndPointer) {
  SpawnBolt();
  SpawnTutorialPointerFX({{1, 1}}, false);
  SpawnTutorialArrowFX({0, 0}, {10, 0});
  // No frame follows: Reset deletes the effects immediately. The remembered pointers have to be
  // cleared with them, or they would point at deleted effects.
  GameFXHostInstance.Reset();
  EXPECT_TRUE(GameFXHostInstance.Lightnings.empty());
  EXPECT_TRUE(GameFXHostInstance.ActiveFX.empty());
  EXPECT_EQ(nullptr, GameFXHostInstance.TutorialPointer);
  EXPECT_TRUE(GameFXHostInstance.TutorialButtonPointers.empty());
}

}  // namespace
