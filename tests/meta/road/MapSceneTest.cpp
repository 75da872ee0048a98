/*
 * Checks the level map: the pages of the main packs stacked into one vertical strip that is
 * scrolled, drawn and tapped. The fixture writes layouts and pictures, then Open starts the
 * engine, loads the packs and shows the map, so a test that changes a layout does so before Open.
 * A point on a page becomes a screen point through the page's place in the strip, the scale and
 * ScrollY. The map is a global reached through Map, and Reopen rebuilds it for another screen
 * size.
 */
#include "meta/road/MapScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "social/SocialServices.h"
#include "tests/meta/MapLoopFixture.h"
#include "tests/social/support/FakeServices.h"

namespace {

// Two main packs round a pack of another type, which gets no page. On the 1536-pixel screen one
// design unit is one pixel; the second page's bottom joint (768, 1948) sits on the first page's
// top joint (768, 100).
constexpr const char* Packs = R"(
<LevelPack>
{
   Name=stage01
   Type=0
   Levels={1, 2}
}
<LevelPack>
{
   Name=side
   Type=1
   Levels={3}
}
<LevelPack>
{
   Name=stage02
   Type=0
   Levels={4, 5}
}
)";

// A line holds a name, a picture or a dash, then left, top, right and bottom. Level 1 is centred
// at (400, 1800) and level 2 at (1100, 1500) on their page, from which the expected screen points
// follow. The second page has no clouds rectangle, which the cloud test relies on.
const std::vector<std::string> MapControls = {
    "stage01 stage01.png 0 0 1536 2048",
    "rect_stage01_top - 748 80 788 120",
    "rect_stage01_clouds - 0 0 1536 2048",
    "stage02 stage02.png 0 0 1536 2048",
    "rect_stage02_bottom - 748 1928 788 1968",
    "rect_level001 - 320 1720 480 1880",
    "rect_level002 - 1020 1420 1180 1580",
    "rect_level004 - 320 1720 480 1880",
    "rect_level005 - 1020 1420 1180 1580",
    "lvl_mount_opened opened.png 0 0 160 160",
    "lvl_mount_closed closed.png 0 0 160 160",
    "rect_lvl_type - 40 50 120 110",
    "lvl_star1 star.png 0 150 40 190",
    "lvl_star2 star.png 60 160 100 200",
    "lvl_star3 star.png 120 150 160 190",
    "avatar_mount frame.png 0 0 160 160",
    "rect_avatar - 16 16 144 144",
};

class MapSceneTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteImages({"stage01.png", "stage02.png", "opened.png", "closed.png", "star.png", "frame.png", "avatar.png",
                 "narrow.png", "settings.png", "ach.png", "close.png", "clouds.png"});
    WriteLayout("map", MapControls);
    WriteLayout("map_common", {"mount_buttons - 0 1344 1024 1536", "mount_buttons_narrow narrow.png 100 1344 676 1536",
                               "button_settings settings.png 150 1380 278 1508",
                               "button_settings_hl settings.png 150 1380 278 1508",
                               "button_ach ach.png 380 1380 508 1508", "button_ach_hl ach.png 380 1380 508 1508"});
    WriteLayout("common", {"common_button_close close.png 1300 100 1428 228",
                           "common_button_close_hl close.png 1300 100 1428 228"});
  }

  void Open(int width = DesignScreen, int height = DesignScreen) {
    Start(width, height);
    LoadPacks(Packs);
    GameTextures.Avatar = TextureManagerInstance.FindTexture("avatar.png");
    Show(Map);
  }

  static void SetProgress(int level, int progress) {
    for (LevelPack& pack : LevelPacks.Packs) {
      // An id found in no pack changes nothing and gives no error, so a mistyped level shows up in
      // later checks at best.
      for (LevelEntry& entry : pack.Levels) {
        if (entry.Id == level) entry.Progress = progress;
      }
    }
  }

  // The offline player as the user, at that level, in the registry the map asks through its hooks.
  static Player& MakeUser(const std::string& levelFileName) {
    InstallSocialHooks();
    PlayerRegistryInstance.LoadPlayersFrom(PlayerRegistry::FileName);
    PlayerRegistryInstance.User->CurrentLevel = levelFileName;
    return *PlayerRegistryInstance.User;
  }

  void Reopen(int width, int height) {
    // The controls go before the scene that points to them is replaced. Assigning a new MapScene
    // keeps the global's address, so the fixture's Map reference stays valid, and the packs are
    // emptied because Open loads them again.
    GUIRegistryInstance.DeleteAll();
    MapSceneInstance = MapScene();
    LevelPacks = LevelPackList();
    Open(width, height);
  }

  void DrawFrames(int count) {
    // Cleared once before the loop, so DrawsOf afterwards adds up the draws of the whole run.
    Renderer->ClearLog();
    for (int i = 0; i < count; ++i) {
      Frame();
      Map.DrawBackground();
      Map.Draw();
    }
  }

  // Matches the start of a line: stage01 followed by a space drops the page's picture and keeps
  // rect_stage01_top.
  static std::vector<std::string> WithoutControl(const std::string& start) {
    std::vector<std::string> controls;
    for (const std::string& line : MapControls) {
      if (line.rfind(start, 0) != 0) controls.push_back(line);
    }
    return controls;
  }

  static int Occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }

  int DrawsOf(const std::string& texture) const {
    int count = 0;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) count += draw.TextureName == texture;
    return count;
  }

  MapScene& Map = MapSceneInstance;
};

// Failures are reported at the two lines below, so the label has to tell which point was wrong.
void ExpectPoint(float x, float y, const Point& point, const char* label) {
  EXPECT_FLOAT_EQ(x, point.x) << label;
  EXPECT_FLOAT_EQ(y, point.y) << label;
}

}  // namespace

TEST_F(MapSceneTest, PagesOfTheMainPacksStackOnTheirJoints) {
  Open();
  ASSERT_EQ(2u, Map.Pages.size());
  EXPECT_EQ("stage01", Map.Pages[0].Pack->Name);
  EXPECT_EQ("stage02", Map.Pages[1].Pack->Name) << "the pack of another type has no page";
  // The second page's joint at 1948 has to land on 100, a shift of -1848, so its centre is 1024 -
  // 1848 = -824. The first view is 1536 - 2048 = -512, which puts level 1 at 1800 - 512 = 1288 and
  // level 4 at 1800 - 1848 - 512 = -560.
  ExpectPoint(768, 1024, Map.Pages[0].Centre, "first page as laid out");
  ExpectPoint(768, -824, Map.Pages[1].Centre, "second page on the first one's top joint");
  EXPECT_FLOAT_EQ(-512, Map.ScrollY) << "a player without a level sees the first page's bottom";
  ExpectPoint(400, 1288, Map.LevelButtonCentre({1, 0}), "level 1 on screen");
  ExpectPoint(400, -560, Map.LevelButtonCentre({4, 0}), "level 4 on the second page");
}

TEST_F(MapSceneTest, ScrollStaysWithinTheStrip) {
  Open();
  struct Case {
    float Asked;
    float Expected;
    const char* Label;
  };
  // The upper limit puts the last page's centre at 0.48 x 2048 = 983.04 on the screen, and -824 +
  // 1807.04 gives just that.
  const Case cases[] = {
      {-10000, -512, "the first page's bottom edge on the screen's bottom edge"},
      {10000, 1807.04f, "the last page's centre 0.48 of its height below the top"},
      {300, 300, "within the limits"},
  };
  for (const Case& c : cases) {
    Map.SetScroll(c.Asked);
    EXPECT_FLOAT_EQ(c.Expected, Map.ScrollY) << c.Label;
  }
}

TEST_F(MapSceneTest, ALevelScrolledToRestsAboveTheMiddleLeavingRoomForTheOneBelow) {
  Open();
  // Level 4 lies at 1800 - 1848 = -48 in the strip, so reaching 0.42 x 1536 = 645.12 takes a
  // scroll of 693.12, within the limits. Level 1 would need 645.12 - 1800 = -1154.88 and is
  // stopped at -512.
  Map.ScrollToPage(1, {4, 0});
  EXPECT_NEAR(0.42f * Graphics.ScreenHeight, Map.LevelButtonCentre({4, 0}).y, 0.01f);
  Map.ScrollToPage(0, {1, 0});
  EXPECT_FLOAT_EQ(-512, Map.ScrollY) << "as far as the limits allow";
}

TEST_F(MapSceneTest, OnAStripShorterThanTheScreenTheTopLimitWins) {
  // A page of 1000 on a screen of 1536 turns the limits round: bottom on bottom gives 1536 - 1000
  // = 536, the centre rule 0.48 x 1000 - 500 = -20. Clamping has to let the upper limit win, or
  // the result would depend on what was asked.
  WriteLayout("map", {"stage01 stage01.png 0 0 1536 1000"});
  Start();
  LoadPacks("<LevelPack>\n{\n   Name=stage01\n   Type=0\n   Levels={1}\n}\n");
  Show(Map);
  for (float asked : {-1000.0f, 0.0f, 1000.0f}) {
    Map.SetScroll(asked);
    EXPECT_FLOAT_EQ(-20, Map.ScrollY) << "low limit 536 lies above the high limit -20, asked " << asked;
  }
}

TEST_F(MapSceneTest, ATapOnAnOpenLevelSurvivesJitterBelowFourPixels) {
  Open();
  struct Case {
    float Jitter;
    bool Opens;
    float Scroll;
    std::vector<std::string> Sounds;
  };
  // The cases build on each other. A move of 4 is a drag, which scrolls from -512 to -508 and
  // opens nothing; the following move of 3 is a tap and leaves the scroll at -508.
  const Case cases[] = {
      {4, false, -508, {}},
      {3, true, -508, {"click.ogg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Jitter);
    Point level = Map.LevelButtonCentre({1, 0});
    Map.OnTouchDown(level.x, level.y);
    Map.OnTouchMove(level.x, level.y + c.Jitter);
    Map.OnTouchUp(level.x, level.y + c.Jitter);
    EXPECT_EQ(c.Opens, PendingScene == &SelectBoosterSceneInstance);
    EXPECT_EQ(c.Opens ? 1 : -1, CurrentLevelId.Id);
    EXPECT_EQ(c.Sounds, SoundsPlayed());
    EXPECT_FLOAT_EQ(c.Scroll, Map.ScrollY);
  }
}

TEST_F(MapSceneTest, ATapOnALockedLevelDoesNothing) {
  Open();
  // The centre of level 2, at (1020 + 1180) / 2 across and 1500 - 512 down. It is locked until
  // SetProgress opens it.
  Tap(1100, 988);
  EXPECT_EQ(nullptr, PendingScene);
  EXPECT_EQ(-1, CurrentLevelId.Id);
  EXPECT_TRUE(SoundsPlayed().empty());
}

// Two clicks in one frame: the first answer alone stands. A second level opens no selection of its
// own, and neither a dialog nor a level follows what was asked for first.
TEST_F(MapSceneTest, TwoClicksInOneFrameAnswerOnce) {
  enum Target { LevelOne, LevelTwo, SettingsButton, CloseButton };
  struct Case {
    const char* Label;
    Target First;
    Target Second;
    BaseScene* Asked;
    int Level;
  };
  const Case cases[] = {
      {"two levels", LevelOne, LevelTwo, &SelectBoosterSceneInstance, 1},
      {"a level, then the settings", LevelOne, SettingsButton, &SelectBoosterSceneInstance, 1},
      {"the settings, then a level", SettingsButton, LevelTwo, &SettingsSceneInstance, -1},
      {"the quit question, then a level", CloseButton, LevelOne, &QuitGameSceneInstance, -1},
  };
  Open();
  // With level 2 locked, a tap on it would be ignored anyway, and the cases that use it as the
  // second click would prove nothing.
  SetProgress(2, LevelEntry::Open);
  auto at = [this](Target target) {
    switch (target) {
      case LevelOne:
        return Map.LevelButtonCentre({1, 0});
      case LevelTwo:
        return Map.LevelButtonCentre({2, 0});
      case SettingsButton:
        return Point{Map.SettingsButton->CenterX, Map.SettingsButton->CenterY};
      case CloseButton:
        return Point{Map.CloseButton->CenterX, Map.CloseButton->CenterY};
    }
    return Point{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevelId = {};
    // Shown again for each case, so that the answer given in the previous one does not block this
    // one.
    Show(Map);
    Point first = at(c.First);
    Point second = at(c.Second);
    Tap(first.x, first.y);
    // Taken after the first tap: that one may save, the second must not.
    std::map<std::string, std::string> saves = Folders.User.Files();
    Tap(second.x, second.y);
    EXPECT_EQ(c.Asked, PendingScene);
    EXPECT_EQ(c.Level, CurrentLevelId.Id);
    EXPECT_EQ(saves, Folders.User.Files());
  }
}

TEST_F(MapSceneTest, AReleasedDragCoastsAndSlowsByTenPixelsAFrame) {
  Open();
  Map.OnTouchDown(768, 700);
  Frame(20);
  Map.OnTouchMove(768, 710);
  std::vector<float> velocities;
  // A frame with the finger still down turns the movement into a velocity, which the release then
  // keeps for coasting.
  Frame(20);
  velocities.push_back(Map.ScrollVelocity);
  Map.OnTouchUp(768, 710);
  for (int i = 0; i < 2; ++i) {
    Frame(20);
    velocities.push_back(Map.ScrollVelocity);
  }
  // The velocity falls by 10 a frame and stops at 0 instead of turning negative. A coasting frame
  // moves by the velocity it began with, so the scroll ends at -512 + 10 + 12.5 + 2.5 = -487.
  EXPECT_EQ((std::vector<float>{12.5f, 2.5f, 0.0f}), velocities) << "10 pixels in 20 ms";
  EXPECT_FLOAT_EQ(-487, Map.ScrollY) << "the drag's 10 pixels, then 12.5 and 2.5 of coasting";
}

TEST_F(MapSceneTest, LastLevelMarkerStandsForTheLastOpenLevelOfTheLastPage) {
  Open();
  SetProgress(4, LevelEntry::Open);
  // The marker is no level of a pack; its place is worked out when asked for, so opening or
  // locking level 4 changes the answer. With nothing open it gives the zero point, which then
  // means no place at all.
  ExpectPoint(400, -560, Map.LevelButtonCentre(LevelPacks.LastLevelMarker), "level 4, the last page's last open one");
  ExpectPoint(248, -560, Map.AvatarPosition(LevelPacks.LastLevelMarker), "left of it by 80 + 72");
  SetProgress(4, LevelEntry::Locked);
  ExpectPoint(0, 0, Map.LevelButtonCentre(LevelPacks.LastLevelMarker), "nothing open on the last page");
}

TEST_F(MapSceneTest, BirdsFlyAboveOrBelowTheStretchWithoutBirds) {
  struct Case {
    float Top;
    float Bottom;
    float BandTop;
    float BandBottom;
    const char* Label;
  };
  // Top and bottom are the stretch's edges on a screen 1536 high. An edge on the screen bounds the
  // band: 300 to 2000 leaves 0 to 300 above it, -500 to 900 leaves 900 to 1536 below. A band with
  // both ends at 0 is empty.
  const Case cases[] = {
      {-10, 1600, 0, 0, "the stretch fills the screen: no birds"},
      {300, 2000, 0, 300, "its top on screen: above it"},
      {-500, 900, 900, 1536, "its bottom on screen: below it"},
      {2000, 2500, 0, 1536, "below the screen: everywhere"},
      {-900, -100, 0, 1536, "above the screen: everywhere"},
  };
  for (const Case& c : cases) {
    // Preset to -1, which no case expects, so an output left unwritten fails.
    float top = -1;
    float bottom = -1;
    MapScene::BirdBand(c.Top, c.Bottom, 1536, top, bottom);
    EXPECT_EQ(c.BandTop, top) << c.Label;
    EXPECT_EQ(c.BandBottom, bottom) << c.Label;
  }
}

TEST_F(MapSceneTest, AMapWithoutTheStagesOfTheStretchHasBirdsEverywhere) {
  Open();
  Frame();
  EXPECT_EQ(0, Map.Birds.Top) << "stages 3 and 5 are pages the map lacks";
  EXPECT_EQ(1536, Map.Birds.Bottom);
}

TEST_F(MapSceneTest, MountsShowWhetherALevelIsOpenAndItsStars) {
  Open();
  SetProgress(1, LevelEntry::OneStar + 1);
  Renderer->ClearLog();
  Map.Draw();
  EXPECT_EQ(1, DrawsOf("opened.png")) << "level 1, on screen";
  EXPECT_EQ(1, DrawsOf("closed.png")) << "level 2, locked";
  ASSERT_EQ(2, DrawsOf("star.png")) << "two stars for level 1";
  // The first star stands at (0, 150) in the mount, whose corner is at 320 and 1720 - 512 = 1208,
  // so its top is 1358. Levels 4 and 5 lie above the screen and add no mounts to the counts.
  for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
    if (draw.TextureName != "star.png") continue;
    EXPECT_FLOAT_EQ(320, draw.Vertices[0].x) << "the first star below the mount's left";
    EXPECT_FLOAT_EQ(1358, draw.Vertices[0].y);
    break;
  }
}

TEST_F(MapSceneTest, CloudsDriftOverThePagesThatHaveThem) {
  Open();
  GameTextures.MapClouds = TextureManagerInstance.FindTexture("clouds.png");
  // At this scroll the first page's top is at 1807.04, below a screen 1536 high, so its clouds
  // cannot show either.
  Map.SetScroll(1807.04f);
  Renderer->ClearLog();
  Map.DrawBackground();
  EXPECT_EQ(0, DrawsOf("clouds.png")) << "the second page has no clouds";
  Map.SetScroll(-512);
  Renderer->ClearLog();
  Map.DrawBackground();
  ASSERT_EQ(8, DrawsOf("clouds.png")) << "four copies side by side, each in two halves fading out at the edges";
  for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
    if (draw.TextureName != "clouds.png") continue;
    EXPECT_EQ(BlendAdditive, draw.Blend);
    EXPECT_TRUE(draw.Scissor) << "kept to the page";
  }
}

TEST_F(MapSceneTest, TheLayoutFillsTheScreenWithTheButtonRowOnTheBottom) {
  struct Case {
    int Width;
    int Height;
    Rect FirstPage;
    Point Settings;
    Point Close;
    const char* Label;
  };
  // At 2048 wide a page is 2048 x 2048 / 1536 = 2730.67 high, so its top is at 1536 - 2730.67 =
  // -1194.67. The settings' centre at 214 loses the narrow row's left margin of 100 and gives 114.
  // At half scale that is 57, and 1444 / 2 = 722 moves down by 1024 - 768 = 256 to 978.
  const Case cases[] = {
      {2048, 1536, {0, -1194.6666f, 2048, 1536}, {114, 1444}, {2001.92f, 51.2f}, "wide: pages fill the width"},
      {768, 1024, {0, 0, 768, 1024}, {57, 978}, {744.96f, 25.6f}, "tall: the row moves down to the bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Reopen(c.Width, c.Height);
    Rect page = Map.PageRect(0);
    EXPECT_NEAR(c.FirstPage.left, page.left, 0.01);
    EXPECT_NEAR(c.FirstPage.top, page.top, 0.01);
    EXPECT_NEAR(c.FirstPage.right, page.right, 0.01);
    EXPECT_NEAR(c.FirstPage.bottom, page.bottom, 0.01);
    Frame();
    ASSERT_NE(nullptr, Map.SettingsButton);
    ExpectPoint(c.Settings.x, c.Settings.y, {Map.SettingsButton->CenterX, Map.SettingsButton->CenterY}, "settings");
    ExpectPoint(c.Close.x, c.Close.y, {Map.CloseButton->CenterX, Map.CloseButton->CenterY}, "close, top right");
  }
}

TEST_F(MapSceneTest, TheAvatarWalksFromTheLevelPlayedToTheNext) {
  MakeUser(LevelFileName(2));
  Start();
  LoadPacks(Packs);
  SetProgress(2, LevelEntry::Open);
  // The hand-over shows the map itself, so the walk is set up without the map having been shown
  // before.
  CurrentScene = nullptr;
  ASSERT_TRUE(GameHandOvers->OpenMapWithAvatarMove({1, 0}, {2, 0}));
  EXPECT_FLOAT_EQ(MapScene::MoveMs, Map.MoveTimeLeft);
  ExpectPoint(248, 1288, Map.MoveFrom, "left of level 1");
  ExpectPoint(948, 988, Map.MoveTo, "left of level 2");
  // Half of the 1200 ms: (248 + 948) / 2 = 598 and (1288 + 988) / 2 = 1138. Ten frames of 60 ms
  // bring the rest.
  Frame(600);
  ExpectPoint(598, 1138, Map.AvatarPoint, "half way at 600 ms");
  Frames(10, 60);
  ExpectPoint(948, 988, Map.AvatarPoint, "at the user's level after 1200 ms");
  EXPECT_EQ(nullptr, PendingScene) << "the map does not open the next level by itself";
}

TEST_F(MapSceneTest, APageWithoutItsJointGoesEdgeToEdgeAboveTheOneBelow) {
  WriteLayout("map", WithoutControl("rect_stage02_bottom"));
  // The capture begins before Open, so a message logged while the map is set up is counted
  // together with those of the five frames.
  testing::internal::CaptureStderr();
  Open();
  DrawFrames(5);
  std::string log = testing::internal::GetCapturedStderr();
  // Without the joint the centres stand 1024 + 1024 apart, so the second is at 1024 - 2048 =
  // -1024.
  ExpectPoint(768, -1024, Map.Pages[1].Centre, "half of each page's height above the first");
  EXPECT_EQ(1, Occurrences(log, "lacks the control rect_stage02_bottom\n")) << "logged once, not every frame";
}

TEST_F(MapSceneTest, AMissingPagePictureIsLoggedOnceAndTheOtherPagesAreDrawn) {
  WriteLayout("map", WithoutControl("stage01 "));
  testing::internal::CaptureStderr();
  Open();
  Map.SetScroll(10000);
  DrawFrames(5);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, Occurrences(log, "lacks the control stage01\n"));
  EXPECT_EQ(0, DrawsOf("stage01.png"));
  EXPECT_EQ(5, DrawsOf("stage02.png")) << "the second page, once a frame";
}

TEST_F(MapSceneTest, PagePicturesLoadAheadOfTheViewOneAFrameAndStayUntilTheMapCloses) {
  Open();
  Texture* first = TextureManagerInstance.FindTexture("stage01.png");
  Texture* second = TextureManagerInstance.FindTexture("stage02.png");
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(Map.IsPageVisible(0));
  ASSERT_FALSE(Map.IsPageVisible(1));
  // One picture is uploaded a frame, the page in view first, so the page ahead waits for the
  // second frame.
  DrawFrames(1);
  EXPECT_EQ(Texture::NotUploaded, second->RendererId) << "the first frame loads the page in view";
  DrawFrames(1);
  EXPECT_EQ(0, DrawsOf("stage02.png")) << "the second page is off the screen";
  EXPECT_NE(Texture::NotUploaded, second->RendererId) << "the next frame loads the next page ahead";
  // Cleared when both pictures are loaded, so an entry in Created or DeletedIds from here on would
  // mean that a page was loaded again or dropped.
  Renderer->ClearLog();
  for (float scroll : {10000.0f, 10000.0f, -10000.0f, -10000.0f}) {
    Map.SetScroll(scroll);
    Frame();
    Map.DrawBackground();
    Map.Draw();
  }
  EXPECT_EQ(2, DrawsOf("stage02.png")) << "up at the second page";
  EXPECT_EQ(2, DrawsOf("stage01.png")) << "and back at the first";
  EXPECT_TRUE(Renderer->DeletedIds.empty()) << "no page leaves while the map shows";
  EXPECT_TRUE(Renderer->Created.empty()) << "nor loads again";
  // Closing is what frees the uploads; until then they are held even for a page out of view.
  Map.Close(false);
  EXPECT_EQ(Texture::NotUploaded, first->RendererId) << "closing the map gives the pictures back";
  EXPECT_EQ(Texture::NotUploaded, second->RendererId);
}

// A page is as wide as the screen in either orientation; a picture made for that many pixels
// serves it, so that it shows unstretched, and the plain picture serves every other width.
TEST_F(MapSceneTest, APagePictureComesInTheFormMadeForThePagesWidth) {
  WriteImages({"stage01_1280.png"});
  struct Case {
    int Width;
    int Height;
    const char* Picture;
  };
  // The width alone decides: 1280 x 1024 takes the wide picture, while 720 x 1280 does not, though
  // its longer side is 1280.
  const Case cases[] = {{1280, 720, "stage01_1280.png"}, {1280, 1024, "stage01_1280.png"}, {720, 1280, "stage01.png"},
                        {1920, 1080, "stage01.png"},     {1024, 768, "stage01.png"},       {1536, 1536, "stage01.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    Reopen(c.Width, c.Height);
    ASSERT_NE(nullptr, Map.PageControl(0));
    ASSERT_NE(nullptr, Map.PageControl(0)->Texture);
    EXPECT_EQ(c.Picture, Map.PageControl(0)->Texture->Name);
    EXPECT_EQ("stage02.png", Map.PageControl(1)->Texture->Name) << "a page without that form keeps the plain one";
  }
}

// 1280 pixels wide, a page is 1706.67 high: drawn 1707 high from a whole pixel, its 1280 x 1707
// picture covers it pixel for pixel wherever the strip is scrolled to.
TEST_F(MapSceneTest, APageIsDrawnOnWholePixels) {
  WriteImages({"stage01_1280.png"});
  Open(1280, 720);
  // These scrolls put the page's top between two pixel rows: -900.6 has to be drawn from -901.
  // They lie above the lower limit of 720 - 1706.67 = -986.67, which the ASSERT confirms, as a
  // clamped scroll would test another position.
  for (float scroll : {-900.6f, -500.4f, -100.5f}) {
    SCOPED_TRACE(scroll);
    Map.SetScroll(scroll);
    ASSERT_NEAR(scroll, Map.ScrollY, 0.001);
    Renderer->ClearLog();
    Map.DrawBackground();
    ASSERT_EQ(1, DrawsOf("stage01_1280.png"));
    Rect page = Map.PageRect(0);
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName != "stage01_1280.png") continue;
      ASSERT_EQ(4u, draw.Vertices.size());
      const Vertex& topLeft = draw.Vertices[0];
      const Vertex& bottomRight = draw.Vertices[3];
      EXPECT_FLOAT_EQ(0, topLeft.x);
      EXPECT_FLOAT_EQ(std::round(page.top), topLeft.y);
      EXPECT_FLOAT_EQ(1280, bottomRight.x);
      EXPECT_FLOAT_EQ(1707, bottomRight.y - topLeft.y);
    }
  }
}

// 1024 pixels wide a page is 1365.33 high: where two pages meet edge to edge, as the game's do, no
// row is left open between them.
TEST_F(MapSceneTest, PagesDrawnOnWholePixelsLeaveNoRowBetweenThem) {
  std::vector<std::string> controls;
  for (const std::string& line : MapControls) {
    if (line.rfind("rect_stage", 0) != 0) controls.push_back(line);
  }
  // The joints are centred at 0 and 2048, the pages' own top and bottom edges, so by layout the
  // pages meet without overlapping.
  controls.push_back("rect_stage01_top - 748 -20 788 20");
  controls.push_back("rect_stage02_bottom - 748 2028 788 2068");
  WriteLayout("map", controls);
  Open(1024, 768);
  for (float joint : {300.0f, 300.33f, 300.5f, 300.67f}) {
    SCOPED_TRACE(joint);
    // Moves the strip by the distance from the page's present top to the wanted row, which puts
    // the joint there.
    Map.SetScroll(Map.ScrollY + joint - Map.PageRect(0).top);
    Renderer->ClearLog();
    Map.DrawBackground();
    ASSERT_EQ(1, DrawsOf("stage01.png"));
    ASSERT_EQ(1, DrawsOf("stage02.png"));
    float lowerTop = 0;
    float upperBottom = 0;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName == "stage01.png") lowerTop = draw.Vertices[0].y;
      if (draw.TextureName == "stage02.png") upperBottom = draw.Vertices[3].y;
    }
    // Were the height of 1365.33 rounded to 1365, a joint at 300.67 would leave a row open: the
    // upper page would run from -1065 to 300 and the lower one begin at 301.
    EXPECT_GE(upperBottom, lowerTop);
    EXPECT_LE(upperBottom, lowerTop + 1) << "and they overlap by one row at most";
  }
}

TEST_F(MapSceneTest, AChangeOfWidthGivesBackThePictureOfTheOldWidth) {
  WriteImages({"stage01_1280.png"});
  Open(1280, 720);
  DrawFrames(1);
  Texture* wide = TextureManagerInstance.FindTexture("stage01_1280.png");
  ASSERT_NE(nullptr, wide);
  ASSERT_NE(Texture::NotUploaded, wide->RendererId) << "the page in view is loaded";
  // The renderer gets its new size first, Graphics takes it over, and Reload then lays the map out
  // for it and gives back the picture of the old width.
  Renderer->Width = 1024;
  Renderer->Height = 768;
  Graphics.UpdateScreenSize();
  Map.Reload();
  EXPECT_EQ(Texture::NotUploaded, wide->RendererId);
  EXPECT_EQ("stage01.png", Map.PageControl(0)->Texture->Name);
  DrawFrames(2);
  EXPECT_NE(Texture::NotUploaded, TextureManagerInstance.FindTexture("stage02.png")->RendererId)
      << "the pictures of the new width load ahead again";
}

TEST_F(MapSceneTest, EveryReturnToTheMapRemindsThePlayerToComeBackOneAndTwoDaysAhead) {
  AttachedNotifications notifications(2208988800);
  Open();
  EXPECT_EQ((CallLog{"notifications query", notifications.Scheduled("ping1", 86400),
                     notifications.Scheduled("ping2", 172800)}),
            notifications.Log)
      << "opened";
  notifications.Log.clear();
  // The clock moves on while the map is inactive, so the same delays of 86400 and 172800 seconds,
  // one and two days, count from a minute later after Resume.
  Map.Deactivate();
  notifications.Clock.AdvanceMs(60000);
  Map.Resume();
  EXPECT_EQ((CallLog{"notifications query", notifications.Scheduled("ping1", 86400),
                     notifications.Scheduled("ping2", 172800)}),
            notifications.Log)
      << "back from a dialog a minute later: both are pushed a minute on";
}

