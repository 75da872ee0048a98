/*
 * Runs the achievements scene and its list control against a written layout, fake goals and
 * recorded drawing and sound. Most tests install goals with chosen states, call Start, open the
 * scene through the hand-over and then step frames of 10 ms or send touches. Claimable goals are
 * paid one after another by a timer in the scene, so the number of frames decides how much gold
 * has arrived. Other tests build the list control alone to check its order, texts and scrolling
 * without the scene. Goals, rewards, settings and the current scene are globals shared by the test
 * and the code under test.
 */
#include "meta/achievements/AchievementScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/PSFX.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleEmitter.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/state/ResourceKind.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementControl.h"
#include "tests/meta/MetaSceneTest.h"
#include "tests/meta/achievements/FakeGoals.h"

namespace {

// The list on the 1536-pixel screen: a clip window of four entries of 100 pixels from (100, 100);
// the reward's centre lies 800 right and 50 down of an entry's top-left corner.
const std::vector<TestControl> EntryLayout = {
    {"rect_completed", "", {100, 80, 1100, 100}},
    {"rect_mount_ach", "", {100, 100, 1100, 200}},
    {"mount_ach", "card.png", {100, 100, 1100, 200}},
    {"rect_ach_header", "", {110, 110, 700, 150}},
    {"rect_ach_desc", "", {110, 150, 700, 170}},
    {"pb_mount", "groove.png", {110, 170, 700, 190}},
    {"pb", "fill.png", {110, 170, 700, 190}},
    {"pb_edge1", "edge.png", {0, 0, 10, 20}},
    {"rect_reward", "", {800, 110, 1000, 190}},
    {"gold", "gold.png", {0, 0, 40, 40}},
    {"coin", "coin.png", {0, 0, 40, 40}},
    {"star", "star.png", {800, 110, 840, 150}},
};
const char* const EntryPictures[] = {"card.png", "groove.png", "fill.png", "edge.png",
                                     "gold.png", "coin.png",   "star.png"};

class AchievementSceneTest : public MetaSceneTest {
 protected:
  // Layouts and pictures are written before Start, which each test calls itself. A test can
  // therefore write the "achievements" layout again first and have the scene open with its own
  // version.
  AchievementSceneTest() {
    InstallMetaServices();
    WriteLayout("common", CommonDialogControls());
    std::vector<TestControl> layout = ListWindowControls();
    layout.insert(layout.end(), EntryLayout.begin(), EntryLayout.end());
    WriteLayout("achievements", layout);
    for (const char* picture : ListDialogPictures) AddImage(picture);
    for (const char* picture : EntryPictures) AddImage(picture);
  }

  // One kind listing goals 0, 1, 2, ... in these states, the goal n paying 10 x (n + 1) gold.
  FakeGoals& Goals(const std::vector<int>& states) {
    FakeGoals& goals = InstallFakeGoals(states);
    for (std::size_t id = 0; id < states.size(); ++id) {
      AchievementManagerInstance.Rewards[id] = {static_cast<int>(10 * (id + 1)), 0};
    }
    return goals;
  }

  // The samples played since the scene opened, by file name.
  std::vector<std::string> Played() const { return Sound->PlayedSampleBytes(); }
};

TEST_F(AchievementSceneTest, PaysClaimableGoalsOneEvery700MsEachAfterItsSparksAndRisingSound) {
  // Goal 5 is left open to show that the timer passes over it; the other five pay 10, 20, 30, 40
  // and 50, together 150 gold.
  Goals({1, 1, 1, 1, 1, 0});
  Start();
  ASSERT_TRUE(GameHandOvers->OpenAchievementScene(false));
  ASSERT_EQ(&AchievementSceneInstance, CurrentScene);
  EXPECT_EQ(std::vector<std::string>{"scene_achievements.ogg"}, Played()) << "the cue of something new";
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Settings.JustAchievedAchievements) << "kept over a restart";

  // At 10 ms a frame the claim timer of 700 ms passes 350 in the 36th frame and 0 in the 71st,
  // then starts again from 700.
  struct Moment {
    int Ms;
    int Gold;
    std::size_t Sounds;
  };
  // Each claim takes 71 frames, with its sound in the 36th and its gold in the 71st. The second
  // thus sounds at 710 + 360 = 1070 ms and pays at 1420 ms, raising the gold from 10 to 30. The
  // last row shows that nothing follows the fifth claim.
  const Moment moments[] = {
      {350, 0, 1},    {360, 0, 2},    {700, 0, 2},    {710, 10, 2},   {1070, 10, 3},  {1420, 30, 3},
      {1780, 30, 4},  {2130, 60, 4},  {2490, 60, 5},  {2840, 100, 5}, {3200, 100, 6}, {3550, 150, 6},
      {5000, 150, 6},
  };
  int elapsed = 0;
  for (const Moment& moment : moments) {
    while (elapsed < moment.Ms) {
      Frame();
      elapsed += static_cast<int>(FrameMs);
    }
    EXPECT_EQ(moment.Gold, Settings.Money[GoldResource]) << "gold at " << moment.Ms << " ms";
    EXPECT_EQ(moment.Sounds, Played().size()) << "sounds at " << moment.Ms << " ms";
  }
  // The pitch rises over four samples and then stays on the last, so the fifth claim repeats the
  // fourth sound.
  EXPECT_EQ((std::vector<std::string>{"scene_achievements.ogg", "get_achievement1.ogg", "get_achievement2.ogg",
                                      "get_achievement3.ogg", "get_achievement4.ogg", "get_achievement4.ogg"}),
            Played());
  EXPECT_TRUE(Settings.JustAchievedAchievements.empty());
  for (const AchievementEntry& entry : AchievementSceneInstance.List->Entries) {
    // Paid goals have turned to done (2), while the goal that was never reached stays open (0).
    EXPECT_EQ(entry.Progress.Id == 5 ? 0 : 2, entry.Progress.State) << "goal " << entry.Progress.Id;
  }
}

TEST_F(AchievementSceneTest, SparksRiseFromTheRewardOfTheEntryAboutToBePaid) {
  CopySourceData("particles.ptc");
  CopyRuntimeData("particle_star.png");
  Goals({0, 1});
  Start();
  InitParticles("particles.ptc");
  GameHandOvers->OpenAchievementScene(false);
  // The 36th frame is the one in which half the claim time has passed: the sparks exist, but the
  // gold is not paid until the 71st.
  Frames(36);
  ASSERT_EQ(1u, FXHostInstance->ActiveFX.size());
  auto* sparks = dynamic_cast<PSFX*>(FXHostInstance->ActiveFX.front().get());
  ASSERT_NE(nullptr, sparks);
  ASSERT_NE(nullptr, sparks->Emitter);
  EXPECT_EQ("Achievement", sparks->Emitter->Name());
  EXPECT_EQ(5, sparks->Layer);
  // The claimable goal 1 comes first: its reward's centre is 800 + 100 right and 50 + 100 down.
  EXPECT_FLOAT_EQ(900, sparks->Emitter->Position.x);
  EXPECT_FLOAT_EQ(150, sparks->Emitter->Position.y);
  EXPECT_FLOAT_EQ(78.0f / 156.0f, sparks->Emitter->Scale) << "a particle scale at the tile size 78";
  ShutdownFX();
}

TEST_F(AchievementSceneTest, KeptIdsWaitWhileNothingIsNewAndArePaidOnceSomethingIs) {
  // Goal 2 was reached in an earlier run and not paid; at this start it is done.
  FakeGoals& goals = Goals({0, 0, 2});
  Settings.JustAchievedAchievements = {2};
  Start();
  GameHandOvers->OpenAchievementScene(false);
  // 3000 ms is more than four claim periods of 710 ms, so a payment that was only delayed would
  // have shown by now.
  Frames(300);
  EXPECT_EQ(0, Settings.Money[GoldResource]) << "no goal reached: the kept id waits";
  EXPECT_TRUE(AchievementSceneInstance.List->Entries[2].IsClaimable()) << "its reward still shown";
  EXPECT_EQ(std::vector<std::string>{}, Played()) << "no cue for nothing new";

  AchievementSceneInstance.OnBack();
  AchievementSceneInstance.Close(false);
  EXPECT_EQ(1, goals.Evaluations) << "leaving evaluates every achievement";
  // The fake's Evaluate only counts its calls, so the state stays as set here and goal 1 is new
  // when the scene opens again.
  goals.Records[1].State = 1;
  // Both scene pointers are cleared so that the second opening starts with no scene current or
  // pending.
  CurrentScene = nullptr;
  PendingScene = nullptr;
  GameHandOvers->OpenAchievementScene(false);
  // Two claims of 71 frames each: goal 1 pays 20 for being reached, and the kept goal 2 now pays
  // its 30 as well.
  Frames(142);
  EXPECT_EQ(20 + 30, Settings.Money[GoldResource]) << "both paid, goal 1 first";
  EXPECT_TRUE(Settings.JustAchievedAchievements.empty());
}

TEST_F(AchievementSceneTest, ClaimableEntriesComeFirstOnlyWhileSomethingIsNew) {
  struct Case {
    const char* label;
    std::vector<int> states;
    std::vector<int> kept;
    std::vector<int> order;
  };
  // Within each group the list order is kept. In the last case 2 is reached and 3 is kept, so both
  // lead; the done goals 1 and 4 follow, and the open goal 0 ends the list. Without a reached goal
  // nothing is moved, not even a kept id.
  const Case cases[] = {
      {"nothing new: list order, kept ids too", {0, 2, 0, 2, 0}, {2}, {0, 1, 2, 3, 4}},
      {"new: claimable, then done, then open", {0, 2, 1, 0, 2}, {}, {2, 1, 4, 0, 3}},
      {"new: kept ids claimable as well", {0, 2, 1, 0, 2}, {3}, {2, 3, 1, 4, 0}},
  };
  Start();
  for (const Case& c : cases) {
    InstallFakeGoals(c.states);
    Settings.JustAchievedAchievements = c.kept;
    AchievementControl list({100, 100, 1100, 500}, {100, 100, 1100, 200});
    list.Fill();
    std::vector<int> order;
    for (const AchievementEntry& entry : list.Entries) order.push_back(entry.Progress.Id);
    EXPECT_EQ(c.order, order) << c.label;
  }
}

TEST_F(AchievementSceneTest, CompletedCountsTheGoalsAtTheirTarget) {
  LocalizationInstance.SetText("ach_completed", u"Completed:");
  FakeGoals& goals = InstallFakeGoals({0, 0, 0});
  // The target is 10, so 10 and 25 count and 3 does not. All three states stay open, which shows
  // that the text goes by the counts and not by the states.
  goals.Records[0].Current = 10;
  goals.Records[1].Current = 3;
  goals.Records[2].Current = 25;
  Start();
  // Empty rectangles are enough, since the completed text does not depend on where the entries
  // lie.
  AchievementControl list({}, {});
  list.Fill();
  EXPECT_EQ(u"Completed: 2/3", list.CompletedText);

  InstallFakeGoals({});
  list.Fill();
  EXPECT_EQ(u"Completed: 0/0", list.CompletedText) << "no goals listed";
}

TEST_F(AchievementSceneTest, AListThatFitsCannotScrollSoOnlyTheDownArrowLights) {
  // Four entries of 100 pixels fill the 400-pixel window exactly, leaving no travel. Neither the
  // drag nor the clicks on the arrow and the track may move the list, and the scroll fraction must
  // stay 0 although there is no travel to divide by.
  InstallFakeGoals({0, 0, 0, 0});
  Start();
  GameHandOvers->OpenAchievementScene(false);
  Frame();
  AchievementControl& list = *AchievementSceneInstance.List;
  CurrentScene->OnTouchDown(500, 300);
  Frame();
  CurrentScene->OnTouchMove(500, 200);
  Frame();
  CurrentScene->OnTouchUp(500, 200);
  Click(1210, 480);
  Click(1210, 300);
  Frame(true);
  EXPECT_EQ(0, list.ScrollOffset);
  EXPECT_EQ(0, list.ScrollFraction);
  EXPECT_EQ(1u, DrawsOf("up.png").size());
  EXPECT_EQ(1u, DrawsOf("down_hl.png").size());
  EXPECT_EQ(4u, DrawsOf("card.png").size());
}

TEST_F(AchievementSceneTest, AFastDragKeepsTheListMovingSlowingBy10AnUpdate) {
  InstallFakeGoals({0, 0, 0, 0, 0, 0});
  Start();
  AchievementControl list({100, 100, 1100, 500}, {100, 100, 1100, 200});
  list.Fill();
  // Six entries in a window of four leave 200 pixels of travel. The first update comes before the
  // move, so the speed is measured from the press.
  list.TouchDown(500, 400);
  list.Update();
  list.TouchMove(500, 380);
  EXPECT_EQ(-20, list.ScrollOffset) << "the drag itself";
  FrameDeltaMs = 10;
  list.Update();
  EXPECT_EQ(-70, list.ScrollOffset) << "20 pixels in 10 ms at 25 per ms: 50 a frame";
  list.TouchUp(500, 380);
  std::vector<float> offsets;
  // The speed drops from 50 to 40, 30, 20, 10 and then 0, so the list goes from -70 to -110, -140,
  // -160 and -170 and rests there, short of its end at -200.
  for (int update = 0; update < 6; ++update) {
    list.Update();
    offsets.push_back(list.ScrollOffset);
  }
  EXPECT_EQ((std::vector<float>{-110, -140, -160, -170, -170, -170}), offsets);
  EXPECT_FLOAT_EQ(170.0f / 200.0f, list.ScrollFraction);
}

TEST_F(AchievementSceneTest, TheScrollBarMovesTheList) {
  InstallFakeGoals({0, 0, 0, 0, 0, 0});
  Start();
  GameHandOvers->OpenAchievementScene(false);
  Frame();
  AchievementControl& list = *AchievementSceneInstance.List;
  struct Step {
    const char* label;
    float x, y;
    float offset;
  };
  // Six entries in a window of four travel 200 pixels; the track runs from 140 to 460.
  const Step steps[] = {
      {"the up arrow at the top does nothing", 1210, 120, 0},
      {"the down arrow: half a tile", 1210, 480, -39},
      {"the up arrow again", 1210, 120, 0},
      {"the track's bottom", 1210, 459, -199.375f},
      {"the track's middle", 1210, 300, -100},
  };
  for (const Step& step : steps) {
    Click(step.x, step.y);
    EXPECT_FLOAT_EQ(step.offset, list.ScrollOffset) << step.label;
  }
  // The last step left the knob at the track's middle, so this press lands on it and starts a
  // drag. From then on the distance moved counts, not the position touched.
  CurrentScene->OnTouchDown(1210, 300);
  EXPECT_TRUE(AchievementSceneInstance.DraggingKnob) << "the knob stands at the track's middle";
  EXPECT_FLOAT_EQ(-100, list.ScrollOffset) << "a press on the knob is no click on the track";
  CurrentScene->OnTouchMove(1210, 220);
  EXPECT_FLOAT_EQ(-50, list.ScrollOffset) << "80 of 320 pixels up: a quarter of the travel";
  CurrentScene->OnTouchUp(1210, 220);
  EXPECT_FALSE(AchievementSceneInstance.DraggingKnob);
}

TEST_F(AchievementSceneTest, BackLeadsToTheMapTheLevelEndOrTheEndComic) {
  // The last value is the trigger's condition: 1 plays the comic after the level, 0 before it.
  // Only the first can therefore be an end comic.
  ComicsCatalogInstance.Triggers.push_back({"level005.lvl", "nightfall", 1});
  ComicsCatalogInstance.Triggers.push_back({"level007.lvl", "morning", 0});
  struct Case {
    const char* label;
    bool fromLevelEnd;
    int level;
    bool field;
    FieldState state;
    AchievementBack back;
  };
  // Compared with the second case, each other one changes a single thing, and that alone is enough
  // to lose the end comic: where the scene was opened from, the field's state, the level, or the
  // field itself.
  const Case cases[] = {
      {"from the map", false, 5, true, Won, AchievementBack::Map},
      {"a won level with an end comic", true, 5, true, Won, AchievementBack::EndComic},
      {"a failed level with an end comic", true, 5, true, Failed, AchievementBack::LevelEnd},
      {"a won level without one", true, 6, true, Won, AchievementBack::LevelEnd},
      {"a won level with a begin comic only", true, 7, true, Won, AchievementBack::LevelEnd},
      {"no field at all", true, 5, false, Won, AchievementBack::LevelEnd},
  };
  for (const Case& c : cases) {
    AchievementSceneInstance.FromLevelEnd = c.fromLevelEnd;
    CurrentLevelId = {c.level, 0};
    // Dropped first so that no field is carried over from the case before, which the last case
    // depends on.
    CurrentField.reset();
    if (c.field) {
      CurrentField = std::make_unique<Field>();
      CurrentField->State = c.state;
    }
    EXPECT_EQ(c.back, AchievementSceneInstance.BackDestination()) << c.label;
  }
}

TEST_F(AchievementSceneTest, BackAfterAWonLevelPlaysItsEndComic) {
  ComicsCatalogInstance.Triggers.push_back({"level005.lvl", "nightfall", 1});
  CurrentLevelId = {5, 0};
  CurrentField = std::make_unique<Field>();
  CurrentField->State = Won;
  InstallFakeGoals({0});
  Start();
  // Opening with true says the scene follows a level's end. With the won field and the trigger of
  // condition 1, this makes the close button lead to the comic.
  GameHandOvers->OpenAchievementScene(true);
  Frame();
  Click(1468, 68);
  EXPECT_EQ(&ComicsSceneInstance, PendingScene) << "the close button";
  EXPECT_EQ(1, ComicsSceneInstance.Condition);
}

TEST_F(AchievementSceneTest, RewardsShowGoldThenCoinsAndDoneGoalsTheirMark) {
  FakeGoals& goals = InstallFakeGoals({0, 2});
  // 12000 of 100000 is 12%, so the 590-pixel bar is filled from 110 to 180.8. The fill's texture
  // coordinate must end at 0.12 too, which means the picture is cropped.
  goals.Records[0].Current = 12000;
  goals.Records[0].Target = 100000;
  AchievementManagerInstance.Rewards[0] = {150, 2500};
  Start();
  GameHandOvers->OpenAchievementScene(false);
  Frame(true);
  std::vector<RecordingRenderer::Draw> gold = DrawsOf("gold.png");
  std::vector<RecordingRenderer::Draw> coins = DrawsOf("coin.png");
  ASSERT_EQ(1u, gold.size()) << "the done goal shows no reward";
  ASSERT_EQ(1u, coins.size());
  // Each icon is centred 0.51 of its 40 pixels right of where it starts: gold at the reward's
  // left (800), coins at its centre (900).
  EXPECT_FLOAT_EQ(800 + 20.4f, QuadRect(gold[0]).Center().x);
  EXPECT_FLOAT_EQ(900 + 20.4f, QuadRect(coins[0]).Center().x);
  EXPECT_EQ(1u, DrawsOf("star.png").size()) << "the done goal's mark";
  std::vector<RecordingRenderer::Draw> fill = DrawsOf("fill.png");
  // Both entries draw a fill, even the second, which stands at 0 of 10. Nothing is new, so the
  // entries keep the list order and the first fill belongs to goal 0.
  ASSERT_EQ(2u, fill.size());
  EXPECT_NEAR(110 + 590 * 0.12f, QuadRect(fill[0]).right, 1e-3) << "12% of the bar";
  EXPECT_NEAR(0.12f, fill[0].Vertices.back().u, 1e-5) << "its picture cut, not squeezed";
}

TEST_F(AchievementSceneTest, ALayoutWithoutTheListsControlsDrawsWithoutThemAndSaysSoOnce) {
  // Only the header is left, so the clip window, the entries and the scroll bar have no rectangles
  // to work from.
  WriteLayout("achievements", {{"rect_header", "", {100, 20, 1100, 80}}});
  Goals({1, 0, 0, 0, 0, 0});
  Start();
  testing::internal::CaptureStderr();
  GameHandOvers->OpenAchievementScene(false);
  // 800 ms cover one claim, which pays at 710 ms, and not a second one, so exactly goal 0's 10
  // gold arrive.
  for (int frame = 0; frame < 80; ++frame) Frame(true);
  Click(1210, 300);
  CurrentScene->OnTouchDown(1210, 300);
  CurrentScene->OnTouchMove(1210, 200);
  Frame(true);
  std::string log = testing::internal::GetCapturedStderr();
  const AchievementControl& list = *AchievementSceneInstance.List;
  EXPECT_EQ(0, list.ScrollOffset);
  EXPECT_EQ(0, list.ScrollFraction);
  EXPECT_EQ(10, Settings.Money[GoldResource]) << "the claim still pays";
  std::string missing = "AchievementScene: the layout lacks the control rect_clip\n";
  EXPECT_NE(std::string::npos, log.find(missing));
  // The first and last find agree only if the message occurs once, although the control is missing
  // in every one of the frames drawn.
  EXPECT_EQ(log.find(missing), log.rfind(missing)) << "said once:\n" << log;
}

TEST_F(AchievementSceneTest, AControlWhosePictureIsMissingDrawsNoBlankQuad) {
  std::vector<TestControl> layout = ListWindowControls();
  layout.insert(layout.end(), EntryLayout.begin(), EntryLayout.end());
  // The first control of a name is the one found.
  layout.insert(layout.begin(), {"mount_ach", "lost.png", {100, 100, 1100, 200}});
  WriteLayout("achievements", layout);
  InstallFakeGoals({0, 0});
  Start();
  GameHandOvers->OpenAchievementScene(false);
  Frame(true);
  EXPECT_TRUE(DrawsOf("").empty()) << "no quad without a picture";
  // One groove for each of the two entries: a missing card must not stop the rest of its entry.
  EXPECT_EQ(2u, DrawsOf("groove.png").size()) << "the rest of each entry is drawn";
}

}  // namespace
