// Pictures of the road between levels in a real window at each screen shape the layouts are made
// for, kept for a person to judge: the booster selection with its tutorial balloon, and the map at
// its first page, back from levels at the joint of two pages and by the stream's bridge, with stars
// earned.

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "game/GameServices.h"
#include "game/level/LevelPack.h"
#include "game/level/LevelPacks.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "tests/meta/window/SceneWindowTest.h"

namespace {

// Level 4 shows the booster tutorial's balloon; level 12 lies just past the joint of two pages;
// the trail crosses the stream just above level 7.
constexpr int BalloonLevel = 4;
constexpr int PastTheJoint = 12;
constexpr int ByTheStream = 7;
// The balloon has slid in and rests (it slides during its first 600 ms).
constexpr int BalloonRestFrames = 60;

class RoadScenesWindowTest : public SceneWindowTest {
 protected:
  void SetUp() override {
    SceneWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InstallMetaServices();
    LocalizationInstance.LoadFile("boosters.txt");
    LocalizationInstance.LoadFile("tutorial.txt");
    LoadBoosterTextures();
    LoadMapBackgrounds();
    LevelPacks.LoadLevelPacks("levelpacks.desc");
  }

  // Every level below the one given won with one to three stars, that one open, the rest locked.
  static void ReachLevel(int level) {
    for (LevelPack& pack : LevelPacks.Packs) {
      for (LevelEntry& entry : pack.Levels) {
        entry.Progress = entry.Id < level ? LevelEntry::OneStar + entry.Id % 3
                                          : entry.Id == level ? LevelEntry::Open : LevelEntry::Locked;
      }
    }
    CurrentLevelId = {level, 0};
  }

  // The map as it comes back from a level: the level played centred as far as the limits allow.
  static void ReturnTo(int level) {
    MapScene& map = MapSceneInstance;
    for (std::size_t page = 0; page < map.Pages.size(); ++page) {
      if (map.Pages[page].Pack->ContainsLevel({level, 0})) map.ScrollToPage(static_cast<int>(page), {level, 0});
    }
  }

  // The control's rectangle where the scene draws it.
  static Rect Placed(BaseScene& scene, const std::string& name) {
    const GUIControl* control = scene.FindControl(name);
    if (!control) {
      ADD_FAILURE() << "no control " << name;
      return {};
    }
    Rect r = control->GetRect();
    return {r.left + scene.DrawOffsetX, r.top + scene.DrawOffsetY, r.right + scene.DrawOffsetX, r.bottom + scene.DrawOffsetY};
  }

  void Show(BaseScene& scene) {
    LeaveCurrentScene();
    scene.SwitchTo();
    RunFrames(4);
    ASSERT_EQ(CurrentScene, &scene);
  }
};

TEST_F(RoadScenesWindowTest, TheBoosterSelectionWithItsTutorialBalloonAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    ReachLevel(BalloonLevel);
    Show(SelectBoosterSceneInstance);
    RunFrames(BalloonRestFrames);
    ASSERT_GT(SelectBoosterSceneInstance.TutorialTimeLeft, 0) << "the balloon is shown";
    Keep(std::string("booster-tutorial-") + shape.Name);
    SelectBoosterScene& scene = SelectBoosterSceneInstance;
    Point centre;
    Point size;
    scene.GetTutorialBalloon(centre, size);
    Rect target = Placed(scene, "target_mount");
    EXPECT_GE(centre.y - size.y / 2, target.bottom) << "the score to beat shows above the balloon";
    Rect panel = Placed(scene, "common_mount");
    // The panel's rim is 20 of its 900 pixels.
    float rim = panel.Width() * 20 / 900;
    Rect play = Placed(scene, "button_play");
    EXPECT_LE(play.bottom, panel.bottom - rim) << "Play stands on the plate, not over the rim";
    const Button* button = SelectBoosterSceneInstance.PlayButton;
    ASSERT_NE(button, nullptr);
    EXPECT_GT(LitPixels(static_cast<int>(button->CenterX) - 4, static_cast<int>(button->CenterY) - 4,
                        static_cast<int>(button->CenterX) + 4, static_cast<int>(button->CenterY) + 4),
              40);
  }
}

TEST_F(RoadScenesWindowTest, TheMapAtItsStartAndPastThePagesJointAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    ReachLevel(1);
    Show(MapSceneInstance);
    Keep(std::string("map-start-") + shape.Name);
    ReachLevel(PastTheJoint);
    Show(MapSceneInstance);
    ReturnTo(PastTheJoint);
    Keep(std::string("map-joint-") + shape.Name);
    ReturnTo(PastTheJoint - 1);
    Keep(std::string("map-joint-below-") + shape.Name);
    ReturnTo(ByTheStream);
    Keep(std::string("map-stream-") + shape.Name);
  }
}

}  // namespace
