/*
 * Checks the dialog that asks the player for a rating, by clicking its buttons and reading back
 * both the live setting and the saved one. The tests open one shared dialog instance over the map
 * scene, and call Settle before they look at which scene is current. RateCount carries the
 * outcome: opening sets it to 0, a rating sets it to -1, and a -1 is kept by later openings.
 */
#include "meta/menus/RateGameScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/gui/Button.h"
#include "meta/MetaServices.h"
#include "tests/meta/MenuSceneFixture.h"

namespace {

class RateGameSceneTest : public MenuSceneFixture {
 protected:
  // Nothing in the game opens the dialog; a test opens it as a dialog over the map would be.
  void OpenOverMap() {
    Dialog.UnderlyingScene = &Map;
    Dialog.SwitchTo();
    Settle();
    // A fatal assertion leaves only this helper, so the calling test runs on after a failure here.
    ASSERT_EQ(CurrentScene, &Dialog);
  }

  RateGameScene& Dialog = RateGameSceneInstance;
};

TEST_F(RateGameSceneTest, OpeningStartsTheCountAgainAndSavesIt) {
  Settings.RateCount = 7;
  OpenOverMap();
  EXPECT_EQ(Settings.RateCount, 0);
  EXPECT_EQ(SavedSetting("RateCount"), "0");
}

TEST_F(RateGameSceneTest, RatingIsSavedAtOnceAndSurvivesTheNextOpening) {
  Settings.RateCount = 3;
  OpenOverMap();
  Click(Dialog.RateButton);
  EXPECT_EQ(Settings.RateCount, -1);
  EXPECT_EQ(SavedSetting("RateCount"), "-1");
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
  OpenOverMap();
  EXPECT_EQ(Settings.RateCount, -1);
  EXPECT_EQ(SavedSetting("RateCount"), "-1");
}

TEST_F(RateGameSceneTest, LaterOnlyGoesBack) {
  Settings.RateCount = 5;
  OpenOverMap();
  Click(Dialog.LaterButton);
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
  EXPECT_EQ(Settings.RateCount, 0);
}

// Two clicks in one frame: the first answer alone stands, rated or not, and as it was saved.
TEST_F(RateGameSceneTest, TwoClicksInOneFrameAnswerOnce) {
  using Pick = Button* RateGameScene::*;
  struct Case {
    const char* Label;
    Pick First;
    Pick Second;
    int RateCount;
  };
  const Case cases[] = {
      {"later, then rate", &RateGameScene::LaterButton, &RateGameScene::RateButton, 0},
      {"rate, then later", &RateGameScene::RateButton, &RateGameScene::LaterButton, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Set anew for each case, since a -1 left by a rating would survive the next opening.
    Settings.RateCount = 4;
    OpenOverMap();
    Click(Dialog.*c.First);
    // A copy taken between the two clicks: comparing it after the second shows that nothing more
    // was written, in whichever file.
    std::map<std::string, std::string> saves = User.Files();
    Click(Dialog.*c.Second);
    EXPECT_EQ(c.RateCount, Settings.RateCount);
    EXPECT_EQ(std::to_string(c.RateCount), SavedSetting("RateCount"));
    EXPECT_EQ(saves, User.Files());
    Settle();
    EXPECT_EQ(&Map, CurrentScene);
  }
}

TEST_F(RateGameSceneTest, ItDrawsTheMapBeneathDimmedAndItsTwoButtons) {
  OpenOverMap();
  Draw();
  // An index below the number of draws means that the picture was drawn at all.
  ASSERT_LT(FirstDraw("tilelocked.png"), static_cast<long>(Renderer->Draws.size()));
  EXPECT_LT(FirstDraw("ls_mount.png"), FirstDraw("button_ls_rate.png"));
  EXPECT_LT(FirstDraw("ls_mount.png"), FirstDraw("button_ls_later.png"));
  EXPECT_LT(FirstDraw("button_ls_later.png"), static_cast<long>(Renderer->Draws.size()));
}

}  // namespace
