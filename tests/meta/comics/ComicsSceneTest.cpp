#include "meta/comics/ComicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "meta/comics/Comics.h"
#include "tests/meta/MetaSceneTest.h"
#include "tests/support/ScrambledText.h"

namespace {

// The scene's own controls: the text box's anchor spans the design square's width at 232..568,
// the box is inset 48 units on each side; the skip button is 128 units.
const std::vector<TestControl> SceneLayout = {
    {"rect_mount", "", {0, 232, 1536, 568}},
    {"text_mount", "box.png", {48, 232, 1488, 568}},
    {"line_up", "line.png", {48, 222, 1488, 246}},
    {"rect_ava1", "", {128, 264, 400, 536}},
    {"rect_text", "", {440, 304, 1416, 496}},
    {"button_skip", "skip.png", {1376, 32, 1504, 160}},
    {"button_skip_hl", "skip_hl.png", {1376, 32, 1504, 160}},
};

constexpr const char* SceneCatalogText = R"(
<Sequence>
{
   Name = three
   Pages = { 1, 2, 3 }
   Scenes = { 1, 2, 3 }
   Avatars = { 1 }
   Characters1 = { hero }
   Characters2 = { hero, fox }
   Characters3 = { ghost }
}
<Sequence>
{
   Name = broken
   Pages = { 1, 9, 3 }
   Scenes = { 1, 2, 3 }
}
<Sequence>
{
   Name = blank
   Pages = { 9 }
}
<Comics>
{
   Level = level001.lvl
   Sequence = three
   Condition = 0
}
<Comics>
{
   Level = level002.lvl
   Sequence = broken
   Condition = 1
}
<Comics>
{
   Level = level003.lvl
   Sequence = blank
   Condition = 0
}
)";

class ComicsSceneTest : public MetaSceneTest {
 protected:
  ComicsSceneTest() {
    WriteLayout("comicsscene", SceneLayout);
    // The hero stands on page 1 as designed and on page 2 mirrored; page 3 places nobody.
    WriteLayout("comics1", {{"comics1_pers_hero", "", {384, 384, 768, 768}}});
    WriteLayout("comics2", {{"comics2_pers_hero_flip", "", {384, 384, 768, 768}},
                            {"comics2_pers_fox", "", {800, 800, 900, 900}}});
    WriteLayout("comics3", {});
    for (const char* picture : {"comics1.png", "comics2.png", "comics3.png", "ava1.png", "pers_hero.png",
                                "pers_fox.png", "box.png", "line.png", "skip.png", "skip_hl.png"}) {
      AddImage(picture);
    }
    Folders.Data.WriteFile("comics.desc", Scrambled(SceneCatalogText));
  }

  // Start-up's two comic steps on a 1024 by 768 screen.
  void StartComics() {
    Start(1024, 768);
    AddComicPageLayouts();
    LoadComics("comics.desc");
    LocalizationInstance.SetText("level001b_Comics1", u"Hello");
  }

  // The comic of the level for the condition, in its first frame; switched to directly, since
  // the hand-over refuses a level without a comic at that moment.
  void ShowComic(int level, int condition) {
    CurrentLevelId = {level, 0};
    CurrentScene = nullptr;
    PendingScene = nullptr;
    ComicsSceneInstance.Condition = condition;
    ComicsSceneInstance.SwitchTo();
    Frame();
  }

  void OpenComic(int level, int condition) {
    StartComics();
    ShowComic(level, condition);
  }

  // A release somewhere on the page, once the page has stood long enough to be turned.
  void TurnPage() {
    Frames(static_cast<int>(ComicsScene::PageTurnMs / FrameMs));
    Click(500, 400);
  }

  // The scene asked to leave, and the hand-over has not carried it out yet.
  static bool Leaving() { return PendingScene != nullptr; }

  static std::size_t UploadedPictures() {
    return static_cast<std::size_t>(std::count_if(
        TextureManagerInstance.Textures.begin(), TextureManagerInstance.Textures.end(),
        [](const auto& texture) { return texture->RendererId != Texture::NotUploaded; }));
  }

  ComicsScene& Scene = ComicsSceneInstance;
};

TEST_F(ComicsSceneTest, OnlyPageLayoutsThatExistJoinTheScene) {
  WriteLayout("comics51", {});
  WriteLayout("comics52", {});
  Start();
  AddComicPageLayouts();
  EXPECT_EQ((std::vector<std::string>{"comicsscene", "comics1", "comics2", "comics3", "comics51"}),
            Scene.LayoutNames);
}

// The title decodes these before it hands over to the comic: the frame the comic opens and draws
// its first page in must then find every picture it binds uploaded.
TEST_F(ComicsSceneTest, TheOpeningPicturesAreAllThatTheSceneBindsAsItOpensAndDrawsItsFirstPage) {
  StartComics();
  // Start-up reads every scene's layouts, without their pictures.
  Scene.LoadLayout(true);
  std::vector<std::string> names;
  for (Texture* picture : ComicOpeningPictures("level001.lvl", Comics::BeforeLevel)) {
    ASSERT_NE(picture, nullptr);
    names.push_back(picture->Name);
    TextureManagerInstance.LoadTexture(picture);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"box.png", "line.png", "skip.png", "skip_hl.png", "comics1.png",
                                             "pers_hero.png", "ava1.png"}));
  std::size_t uploaded = UploadedPictures();
  ShowComic(1, Comics::BeforeLevel);
  Draw();
  EXPECT_FALSE(DrawsOf("comics1.png").empty());
  EXPECT_FALSE(DrawsOf("ava1.png").empty());
  EXPECT_EQ(UploadedPictures(), uploaded);

  std::vector<Texture*> withoutComic = ComicOpeningPictures("level004.lvl", Comics::BeforeLevel);
  EXPECT_EQ(withoutComic.size(), 4u) << "the layout's pictures only";
}

TEST_F(ComicsSceneTest, ThreePagesTurnOnTwoClicksAndTheThirdLeaves) {
  OpenComic(1, 0);
  EXPECT_EQ(0, Scene.Page);
  EXPECT_EQ("music_comics.ogg", Sound->PlayingMusicBytes());
  TurnPage();
  EXPECT_EQ(1, Scene.Page);
  TurnPage();
  EXPECT_EQ(2, Scene.Page);
  EXPECT_FALSE(Leaving());
  TurnPage();
  EXPECT_EQ(2, Scene.Page) << "the last page stays while the scene leaves";
  EXPECT_TRUE(Leaving());
  TurnPage();
  EXPECT_EQ(2, Scene.Page) << "a release during the fade-out turns nothing";
}

TEST_F(ComicsSceneTest, AQuickSecondReleaseTurnsNoSecondPage) {
  OpenComic(1, 0);
  TurnPage();
  Frames(10);
  Click(500, 400);
  EXPECT_EQ(1, Scene.Page) << "100 ms after the turn";
}

TEST_F(ComicsSceneTest, AMissingSecondPagePictureEndsTheComicAfterTheFirst) {
  OpenComic(2, 1);
  EXPECT_EQ(0, Scene.Page);
  TurnPage();
  EXPECT_EQ(0, Scene.Page);
  EXPECT_TRUE(Leaving());
}

TEST_F(ComicsSceneTest, TheSkipButtonLeavesAtAnyPage) {
  OpenComic(1, 0);
  TurnPage();
  // The button's centre: 0.6 of its 64 pixels in from the top-right corner of the 1024 screen.
  Click(1024 - 38.4f, 38.4f);
  EXPECT_EQ(1, Scene.Page);
  EXPECT_TRUE(Leaving());
}

TEST_F(ComicsSceneTest, WithoutAComicToShowTheSceneLeavesAtOnce) {
  struct Case {
    const char* label;
    int level;
    int condition;
  };
  const Case cases[] = {
      {"no trigger for the level", 4, 0},
      {"no trigger for the moment", 1, 1},
      {"a first page without its picture", 3, 0},
  };
  StartComics();
  for (const Case& c : cases) {
    CurrentLevelId = {c.level, 0};
    CurrentScene = nullptr;
    if (c.level != 3) {
      EXPECT_FALSE(GameHandOvers->OpenComicsScene(c.condition)) << c.label << ": the hand-over refuses it";
    }
    ShowComic(c.level, c.condition);
    EXPECT_EQ(ComicsScene::NoPage, Scene.Page) << c.label;
    EXPECT_TRUE(Leaving()) << c.label;
  }
}

TEST_F(ComicsSceneTest, CharactersStandOnThePictureAndAFlipNameMirrorsThem) {
  OpenComic(1, 0);
  Draw();
  // 384..768 units on the 768-pixel side are 192..384 pixels; the square picture covers the 1024
  // screen at 4/3 of that, its top 128 pixels above the screen.
  ExpectPlace({256, 128, 512, 384}, PlaceOf("pers_hero.png"), "page 1");
  EXPECT_EQ(0, DrawsOf("pers_hero.png")[0].Vertices.front().u) << "as drawn";

  TurnPage();
  Draw();
  ExpectPlace({256, 128, 512, 384}, PlaceOf("pers_hero.png"), "the flip control's place");
  std::vector<RecordingRenderer::Draw> hero = DrawsOf("pers_hero.png");
  EXPECT_EQ(1, hero[0].Vertices.front().u) << "mirrored: the picture's right edge on the left";
  EXPECT_EQ(0, hero[0].Vertices.back().u);
  EXPECT_EQ(1u, DrawsOf("pers_fox.png").size());

  TurnPage();
  Draw();
  EXPECT_TRUE(DrawsOf("pers_hero.png").empty()) << "page 3 places no hero, nor its ghost";
}

TEST_F(ComicsSceneTest, TheTextBoxSitsAtTheBottomStretchedToTheScreenWithItsSpeaker) {
  OpenComic(1, 0);
  Draw();
  // On the 1024 by 768 screen the anchor spans 0..1024 with its centre at 200 pixels, so the box
  // moves down by 768 - 300 pixels; 48..1488 units stretch to 32..992 pixels.
  ExpectPlace({32, 116 + 468, 992, 284 + 468}, PlaceOf("box.png"), "the box");
  ExpectPlace({64, 132 + 468, 200, 268 + 468}, PlaceOf("ava1.png"), "the avatar keeps its width");

  TurnPage();
  Draw();
  EXPECT_TRUE(DrawsOf("box.png").empty()) << "page 2 has no text: no box";
}

TEST_F(ComicsSceneTest, AResizedComicIsLaidOutAgain) {
  OpenComic(1, 0);
  Renderer->Width = 768;
  Renderer->Height = 1024;
  Graphics.UpdateScreenSize();
  Scene.Reload();
  Draw();
  // Portrait: the picture covers the 1024-pixel height, its left 128 pixels off the screen.
  ExpectPlace({128, 256, 384, 512}, PlaceOf("pers_hero.png"), "the hero");
  // The screen is as wide as the design square's side; the anchor's centre at 200 lifts the box
  // to 1024 - 300.
  ExpectPlace({24, 116 + 724, 744, 284 + 724}, PlaceOf("box.png"), "the box");
  // The skip button follows the corner.
  EXPECT_FLOAT_EQ(768 - 38.4f, Scene.SkipButton->CenterX);
}

TEST_F(ComicsSceneTest, AStartUpLayoutIsAdaptedWhenTheSceneFirstShows) {
  StartComics();
  // As start-up reads every scene's layout: the base's reading, without textures.
  Scene.BaseScene::LoadLayout(true);
  ShowComic(1, 0);
  Draw();
  ExpectPlace({256, 128, 512, 384}, PlaceOf("pers_hero.png"), "adapted once shown");
}

TEST_F(ComicsSceneTest, ALayoutWithoutTheAnchorDrawsNoTextBoxAndSaysSoOnce) {
  WriteLayout("comicsscene", {{"text_mount", "box.png", {48, 232, 1488, 568}}});
  testing::internal::CaptureStderr();
  OpenComic(1, 0);
  Draw();
  Draw();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(DrawsOf("box.png").empty());
  std::string missing = "ComicsScene: the layout lacks the control rect_mount\n";
  EXPECT_NE(std::string::npos, log.find(missing));
  EXPECT_EQ(log.find(missing), log.rfind(missing)) << "said once:\n" << log;
  ExpectPlace({256, 128, 512, 384}, PlaceOf("pers_hero.png"), "the characters are still placed");
}

}  // namespace
