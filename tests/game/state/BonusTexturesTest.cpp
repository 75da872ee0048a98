/*
 * Preloads and unloads the bonus overlays of a small level and checks which textures are on the
 * renderer. PreloadBonusTextures draws one orientation for each random kind the level uses and
 * uploads that overlay for every chip set that has it. UnloadBonusTextures must free that same
 * choice from memory, without drawing again. The tests share the global random generator, so the
 * number and order of draws matter.
 */
#include "game/state/BonusTextures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/state/ChipSpriteSets.h"
#include "tests/game/state/AssetFixture.h"

namespace {

// Two colours whose overlays exist for both orientations of the row-or-column lightning (1, 2)
// and of the 3x5-or-5x3 fireball (6, 7), as far as the level gives them. The level selects those
// two random kinds.
class BonusTexturesTest : public AssetFixture {
 protected:
  // Set 2 has no overlay for 2 or 6, so a preload also meets sprites that do not exist.
  const std::vector<std::string> Overlays = {"meadow_1_bonus1", "meadow_1_bonus2", "meadow_1_bonus6",
                                             "meadow_1_bonus7", "meadow_2_bonus1", "meadow_2_bonus7"};

  // The order matters: Start registers the images written before it, the sprites then name those
  // textures, and the chip sets are built from the set name and Subset.
  void SetUp() override {
    for (const std::string& overlay : Overlays) AddImage(overlay + ".png");
    Start();
    for (const std::string& overlay : Overlays) AddSprite("Name=" + overlay + "\nTexture=" + overlay + ".png\n");
    CurrentLevel.SetName = "meadow_";
    CurrentLevel.Subset = {"1", "2"};
    BuildChipSpriteSets();
    GameplaySettings.LightningBonus = {{1}, 0};
    GameplaySettings.BombBonus = {{6}, 0};
  }

  std::set<std::string> Uploaded() const {
    std::set<std::string> uploaded;
    for (const std::string& overlay : Overlays) {
      if (IsUploaded(overlay + ".png")) uploaded.insert(overlay);
    }
    return uploaded;
  }
};

TEST_F(BonusTexturesTest, PreloadUploadsTheKindsTheLevelDrawsForEverySet) {
  // The unseeded generator draws 16838 (even: fireball 6), then 5758 (even: lightning 1).
  PreloadBonusTextures();
  // Fireball 6 appears for set 1 only, since set 2 has no such overlay; lightning 1 exists for
  // both.
  EXPECT_EQ(Uploaded(), (std::set<std::string>{"meadow_1_bonus1", "meadow_1_bonus6", "meadow_2_bonus1"}));
}

TEST_F(BonusTexturesTest, UnloadFreesWhatThePreloadChoseWhateverIsDrawnInBetween) {
  std::set<std::string> everChosen;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    GameRandom.Seed(seed);
    PreloadBonusTextures();
    std::set<std::string> chosen = Uploaded();
    EXPECT_FALSE(chosen.empty()) << "seed " << seed;
    everChosen.insert(chosen.begin(), chosen.end());
    // The level plays: the chips and bonuses draw their own random numbers.
    for (int draw = 0; draw < static_cast<int>(seed); ++draw) GameRandom.Next();
    UnloadBonusTextures();
    EXPECT_EQ(Uploaded(), std::set<std::string>()) << "seed " << seed;
  }
  // All six overlays can only turn up if each orientation was drawn at least once.
  EXPECT_EQ(everChosen.size(), Overlays.size()) << "both orientations of both kinds were chosen";
}

TEST_F(BonusTexturesTest, UnloadDrawsNoRandomNumberAndFreesNothingWithoutAPreload) {
  // Uploaded by hand, not by a preload, so the unload must leave it alone.
  Graphics.BindTexture(TextureNamed("meadow_1_bonus2.png"));
  UnloadBonusTextures();
  EXPECT_EQ(Uploaded(), (std::set<std::string>{"meadow_1_bonus2"}));
  PreloadBonusTextures();
  UnloadBonusTextures();
  // The preload took the first two numbers. A draw in either unload would make this a later one.
  EXPECT_EQ(GameRandom.Next(), 10113) << "the third draw of the unseeded generator";
}

TEST_F(BonusTexturesTest, ALevelWithoutFireballsOrLightningsUploadsNothing) {
  GameplaySettings.LightningBonus = {{}, 0};
  // Kind 4 is not the random fireball, so it brings no overlay.
  GameplaySettings.BombBonus = {{4}, 0};
  PreloadBonusTextures();
  EXPECT_EQ(Uploaded(), std::set<std::string>());
}

}  // namespace
