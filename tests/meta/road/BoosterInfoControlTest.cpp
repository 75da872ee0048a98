/*
 * Fills the list control with given booster ids or with the level's own helpers and drags it by
 * touch, without a scene or a layout. The tests read its Entries, ScrollOffset and ScrollFraction
 * directly. Fill picks the entries, the touch calls move the offset within its limits, and the
 * entries' places are read after an Update.
 */
#include "meta/road/BoosterInfoControl.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/GameServices.h"
#include "game/state/InGameAction.h"

namespace {

// A window of four entries of 100 pixels.
constexpr Rect Clip{100, 100, 1100, 500};
constexpr Rect Mount{100, 100, 1100, 200};

// The id alone would be ambiguous: 4 is the detonate action in one test and a booster in another.
std::vector<std::pair<int, bool>> Listed(const BoosterInfoControl& list) {
  std::vector<std::pair<int, bool>> entries;
  for (const BoosterInfoEntry& entry : list.Entries) entries.emplace_back(entry.Id, entry.IsBooster);
  return entries;
}

TEST(BoosterInfoControl, TheLevelsOwnListShowsItsActionsThenItsBoostersButTheSelfEvidentOnes) {
  CurrentLevel.InGameActions[ActionShuffleField] = true;
  CurrentLevel.InGameActions[ActionChangeGravity] = true;
  CurrentLevel.InGameActions[ActionDetonate] = true;
  CurrentLevel.Session.Boosters = {2, 5};
  BoosterInfoControl list(Clip, Mount);
  list.Fill({});
  EXPECT_EQ((std::vector<std::pair<int, bool>>{{0, false}, {4, false}, {5, true}}), Listed(list))
      << "shuffle, detonate, then booster 5: the gravity change never, booster 2 shows on the field";

  // Filling again replaces the earlier entries; the action flags are still set, so both actions
  // lead the new list too.
  CurrentLevel.Session.Boosters = {1, 3, 9, 15, 16, 40};
  list.Fill({});
  EXPECT_EQ((std::vector<std::pair<int, bool>>{{0, false}, {4, false}, {16, true}}), Listed(list))
      << "and an id outside the table is left out";
}

// The shuffle flag is set but must not show here, and booster 15, left out of the level's own list
// above, is kept.
TEST(BoosterInfoControl, AGivenListShowsExactlyItsBoostersInItsOrder) {
  CurrentLevel.InGameActions[ActionShuffleField] = true;
  BoosterInfoControl list(Clip, Mount);
  list.Fill({4, 12, 15});
  EXPECT_EQ((std::vector<std::pair<int, bool>>{{4, true}, {12, true}, {15, true}}), Listed(list));
  list.Fill({-1, 17, 2});
  EXPECT_EQ((std::vector<std::pair<int, bool>>{{2, true}}), Listed(list)) << "ids from data outside the table";
}

TEST(BoosterInfoControl, EntriesStackFromTheWindowsTopAndFollowTheDrag) {
  BoosterInfoControl list(Clip, Mount);
  list.Fill({0, 1, 2, 3, 4, 5});
  list.TouchDown(500, 400);
  list.TouchMove(500, 300);
  list.Update();
  EXPECT_EQ(-100, list.ScrollOffset);
  EXPECT_FLOAT_EQ(0.5f, list.ScrollFraction) << "half of the 200 pixels the six entries can travel";
  EXPECT_EQ(100, list.Entries[0].X);
  EXPECT_EQ(0, list.Entries[0].Y);
  EXPECT_EQ(400, list.Entries[4].Y);
  // The finger is now 600 above the press, but the list stops at 400 - 6 x 100 = -200, and the
  // offset holds that limit without another Update.
  list.TouchMove(500, -200);
  EXPECT_EQ(-200, list.ScrollOffset) << "held at the bottom";
  EXPECT_EQ(1, list.ScrollFraction);
  list.TouchUp(500, -200);
  list.TouchMove(500, 300);
  EXPECT_EQ(-200, list.ScrollOffset) << "no drag after the release";
  list.TouchDown(50, 300);
  list.TouchMove(50, 500);
  EXPECT_EQ(-200, list.ScrollOffset) << "a press outside the window drags nothing";
}

TEST(BoosterInfoControl, ThreeEntriesThatFitDoNotMove) {
  BoosterInfoControl list(Clip, Mount);
  list.Fill({4, 12, 15});
  list.TouchDown(500, 400);
  list.TouchMove(500, 200);
  // Three entries take 300 of the window's 400 pixels, so there is no travel and the fraction has
  // to stay 0.
  EXPECT_EQ(0, list.ScrollOffset);
  EXPECT_EQ(0, list.ScrollFraction);
  EXPECT_FALSE(list.IsTallerThanClip());
}

}  // namespace
