/*
 * Builds the chip sprite sets of a level from images and sprite texts, then checks which texture
 * and which part of it a chip kind gets. A kind is first turned into a row through RowMap, and the
 * row picks the set whose sprite is drawn, so the lookups depend on BuildChipSpriteSets having run
 * for the current level. The fixture does that once; tests that change the level's subset unload
 * and build again. Missing sprites show up as null textures and leave the caller's rectangle or
 * size as it was.
 */
#include "game/state/ChipSpriteSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/AssetFixture.h"

namespace {

// The meadow set with three colours: colour 2 also has a variant for tile size 78, colour 3's
// image is missing, and colours 1 and the wildcard carry a bonus overlay each.
class ChipSpriteSetsTest : public AssetFixture {
 protected:
  // The level's set name and a subset entry join into a sprite name, "meadow_" and "1" giving
  // meadow_1, so both must be set before the sets are built. meadow_3 gets a sprite but no image,
  // which keeps its row while drawing nothing.
  void SetUp() override {
    for (const char* image : {"meadow_1.png", "meadow_2.png", "meadow_2_78.png", "meadow_a.png", "meadow_b.png",
                              "meadow_a_bonus1.png", "knota_selected.png", "knota_idle.png", "bonus9.png"}) {
      AddImage(image);
    }
    AddImage("meadow_1_bonus5.png", 64, 32);
    Start();
    AddSprite("Name=meadow_1\nTexture=meadow_1.png\nColor=255, 0, 0\n");
    AddSprite("Name=meadow_2\nTexture=meadow_2.png\n");
    AddSprite("Name=meadow_3\nTexture=meadow_3.png\n");
    AddSprite("Name=meadow_a\nTexture=meadow_a.png\n");
    AddSprite("Name=meadow_b\nTexture=meadow_b.png\n");
    AddSprite("Name=meadow_1_bonus5\nTexture=meadow_1_bonus5.png\nSizeX=4\nSizeY=2\n");
    AddSprite("Name=meadow_a_bonus1\nTexture=meadow_a_bonus1.png\n");
    AddSprite("Name=knota_selected\nTexture=knota_selected.png\n");
    AddSprite("Name=knota_idle\nTexture=knota_idle.png\nSizeX=4\nSizeY=2\nTime=800\n");
    AddSprite("Name=bonus9\nTexture=bonus9.png\nSizeX=4\nSizeY=2\n");
    CurrentLevel.SetName = "meadow_";
    CurrentLevel.Subset = {"1", "2", "3"};
    BuildChipSpriteSets();
  }

  // Drops the texture coordinates; a null texture comes back as "(none)".
  static std::string ChipTexture(int kind, bool selected = false, bool animating = false, int timeMs = 0) {
    Rect uv;
    return NameOf(ChipSprite(kind, selected, animating, timeMs, uv));
  }
  static std::string BonusTexture(int kind, int bonusKind) {
    Rect uv;
    return NameOf(ChipBonusSprite(kind, bonusKind, 0, uv));
  }
};

TEST_F(ChipSpriteSetsTest, ColoursComeFirstThenTheWildcardAndTheCoveredChip) {
  EXPECT_EQ(ChipSpriteSets.Sets.size(), 5u);
  EXPECT_EQ(ChipSpriteSets.RowMap, (std::vector<int>{0, 1, 2, 3, 4}));
  struct Case {
    int kind;
    int row;
    std::string texture;
  };
  // With three colours the rows 0 to 2 are theirs, kind 100 takes row 3 and kind 250 row 4. Kinds
  // that fit none of these, here 150, -1 and 5, fall back to row 0 instead of reading past the
  // map. Kind 2 keeps its row 2 although its image is missing.
  const Case cases[] = {
      {0, 0, "meadow_1.png"},    {1, 1, "meadow_2_78.png"}, {2, 2, "(none)"},     {100, 3, "meadow_a.png"},
      {250, 4, "meadow_b.png"},  {150, 0, "meadow_1.png"},  {-1, 0, "meadow_1.png"}, {5, 0, "meadow_1.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChipSetRow(c.kind), c.row) << "kind " << c.kind;
    EXPECT_EQ(ChipTexture(c.kind), c.texture) << "kind " << c.kind;
  }
}

TEST_F(ChipSpriteSetsTest, AColourWithoutASpriteDrawsNothing) {
  // No sprite is named meadow_7, unlike meadow_3, which has a sprite without an image. The row
  // still exists, and its colour falls back to white, while row 0 turns the 255, 0, 0 of its
  // sprite into 1, 0, 0.
  CurrentLevel.Subset = {"1", "7"};
  UnloadChipSpriteTextures();
  BuildChipSpriteSets();
  Rect uv{9, 9, 9, 9};
  EXPECT_EQ(ChipSprite(1, false, false, 0, uv), nullptr);
  EXPECT_EQ(uv, (Rect{9, 9, 9, 9}));
  EXPECT_EQ(ChipSetColor(1), Color::White);
  EXPECT_EQ(ChipSetColor(0), (Color{1, 0, 0, 1}));
}

TEST_F(ChipSpriteSetsTest, TheWildcardShowsItsSelectedOrIdleAnimation) {
  struct Case {
    bool selected;
    bool animating;
    int timeMs;
    std::string texture;
    Rect uv;
  };
  // Selected wins when both flags are set. The idle sprite has 4 x 2 frames in 800 ms, so 100 ms
  // each: at 500 ms frame 5 shows, in column 1 of row 1, which gives 0.25 to 0.5 across and 0.5 to
  // 1 down.
  const Case cases[] = {
      {true, true, 0, "knota_selected.png", {0, 0, 1, 1}},
      {false, true, 500, "knota_idle.png", {0.25f, 0.5f, 0.5f, 1}},
      {false, false, 500, "meadow_a.png", {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    Rect uv;
    EXPECT_EQ(NameOf(ChipSprite(100, c.selected, c.animating, c.timeMs, uv)), c.texture);
    EXPECT_EQ(uv, c.uv) << c.texture;
  }
  EXPECT_EQ(ChipTexture(0, true, true), "meadow_1.png") << "only the wildcard has other animations";
  EXPECT_FLOAT_EQ(GameFieldAssets->WildcardAnimationPeriodMs(), 800);
}

TEST_F(ChipSpriteSetsTest, BonusOverlaysByChipAndBonusKind) {
  struct Case {
    int kind;
    int bonusKind;
    std::string texture;
  };
  // An overlay belongs to one set and one bonus kind: bonus 5 exists for meadow_1 but not for
  // meadow_2, and bonus 1 for the wildcard but not for the covered chip. Bonus kinds without a
  // sprite, -1 included, give null.
  const Case cases[] = {
      {0, 5, "meadow_1_bonus5.png"}, {100, 1, "meadow_a_bonus1.png"}, {0, 4, "(none)"}, {0, 10, "(none)"},
      {0, -1, "(none)"},             {250, 1, "(none)"},              {1, 5, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(BonusTexture(c.kind, c.bonusKind), c.texture) << c.kind << "/" << c.bonusKind;
}

TEST_F(ChipSpriteSetsTest, BonusOverlaySizeIsOneFrameOnceTheImageIsKnown) {
  Point size{7, 7};
  ChipBonusSpriteSize(0, 5, size);
  EXPECT_EQ(size.x, 7) << "not decoded yet: the caller's size stays";
  // Binding uploads the image and makes its size known: 64 x 32 pixels in 4 x 2 frames is 16 x 16
  // for one frame.
  Graphics.BindTexture(TextureNamed("meadow_1_bonus5.png"));
  ChipBonusSpriteSize(0, 5, size);
  EXPECT_EQ(size.x, 16);
  EXPECT_EQ(size.y, 16);
  Point unchanged{3, 4};
  ChipBonusSpriteSize(0, 4, unchanged);
  EXPECT_EQ(unchanged.x, 3);
  EXPECT_EQ(unchanged.y, 4);
}

TEST_F(ChipSpriteSetsTest, TheFlyingWildcardShowsTheFirstFrameOfItsSprite) {
  Rect uv;
  EXPECT_EQ(NameOf(WildcardBonusFrame(uv)), "bonus9.png");
  EXPECT_EQ(uv, (Rect{0, 0, 0.25f, 0.5f}));
  SpriteRegistryInstance.ClearSprites();
  Rect untouched{5, 5, 5, 5};
  EXPECT_EQ(WildcardBonusFrame(untouched), nullptr);
  EXPECT_EQ(untouched, (Rect{5, 5, 5, 5}));
}

TEST_F(ChipSpriteSetsTest, UnloadFreesTheOverlaysAndWildcardAnimationsButNotTheChips) {
  // Each image must be uploaded first, or the checks that it was freed would pass without any
  // unloading.
  for (const char* image : {"meadow_1.png", "meadow_1_bonus5.png", "meadow_a_bonus1.png", "knota_selected.png",
                            "knota_idle.png"}) {
    Graphics.BindTexture(TextureNamed(image));
  }
  UnloadChipSpriteTextures();
  EXPECT_TRUE(ChipSpriteSets.Sets.empty());
  EXPECT_TRUE(ChipSpriteSets.RowMap.empty());
  EXPECT_TRUE(IsUploaded("meadow_1.png"));
  for (const char* image : {"meadow_1_bonus5.png", "meadow_a_bonus1.png", "knota_selected.png", "knota_idle.png"}) {
    EXPECT_FALSE(IsUploaded(image)) << image;
  }
  // With an empty RowMap even the wildcard's kind falls back to row 0, and drawing from it must
  // give null.
  EXPECT_EQ(ChipSetRow(100), 0);
  EXPECT_EQ(ChipTexture(0), "(none)");
}

TEST_F(ChipSpriteSetsTest, ColoursAreShuffledButTheWildcardAndCoveredSetsStay) {
  CurrentLevel.Subset = {"1", "2", "3", "4"};
  UnloadChipSpriteTextures();
  BuildChipSpriteSets();
  // The unseeded generator draws 16838, 5758, 10113: swaps of 1 with 0, 2 with 1, 3 with 1.
  GameFieldAssets->ShuffleChipColours();
  // The remainders of the draws by 2, 3 and 4 are 0, 1 and 1, so the colours go from 0, 1, 2, 3
  // through 1, 0, 2, 3 and 1, 2, 0, 3 to 1, 3, 0, 2. Any extra draw before the shuffle changes
  // this expected order.
  EXPECT_EQ(ChipSpriteSets.RowMap, (std::vector<int>{1, 3, 0, 2, 4, 5}));
  EXPECT_EQ(GameFieldAssets->ChipSetRow(1), 3);
  EXPECT_EQ(GameFieldAssets->ChipSetRow(100), 4);
  EXPECT_EQ(ChipTexture(0), "meadow_2_78.png");
}

}  // namespace
