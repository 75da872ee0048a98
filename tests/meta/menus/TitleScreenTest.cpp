/*
 * Follows the title screen from the first splash image through the loading bar to the scene that
 * takes over. The fixture writes a layout and small encoded pictures, and OpenTitle runs loading
 * step 0 and opens the title on a recording renderer. Tests then call Update and Draw by hand and
 * read StartupStep, the recorded draws and uploads, and PendingScene; some set StartupStep or the
 * splash fields to jump to a later moment. That state is global, so loops that need a fresh start
 * reset the globals, prepare the fixture and write the data again, in that order.
 */
#include "meta/menus/TitleScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "tests/game/state/StartupFixture.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/WholeFile.h"

namespace {

using Names = std::vector<std::string>;

// On a 1536 x 1536 screen a design unit is a pixel. The bar is laid out at the top left; the title
// moves it by (268, 1436) so that the mount sits centred on the bottom edge.
constexpr const char* BarLayout = R"(
<GUIControl>
{
   Name = game_logo
   Texture = game_logo.png
   Rect = 100, 200, 700, 400
}
<GUIControl>
{
   Name = loading_mount
   Texture = loading_mount.png
   Rect = 0, 0, 1000, 100
}
<GUIControl>
{
   Name = loading
   Texture = loading.png
   Rect = 50, 25, 950, 75
}
<GUIControl>
{
   Name = loading_edge1
   Texture = loading_edge1.png
   Rect = 0, 0, 100, 100
}
<GUIControl>
{
   Name = loading_edge2
   Rect = 900, 0, 1000, 100
}
)";

// The constructor writes a complete set of title data, so a plain test only adds the pictures it
// is about. A test that resets the globals for each case has to call WriteTitleData itself after
// Prepare.
class TitleScreenTest : public StartupFixture {
 public:
  TitleScreenTest() { WriteTitleData(BarLayout); }

  // The layout is a parameter so that a test can damage the bar while the pictures stay the same.
  // back0.jpg is the background, which the layout does not name; loading_edge2 has no texture and
  // so needs no picture.
  void WriteTitleData(const std::string& layout) {
    WriteData("titlescreen.desc", layout);
    for (const char* image : {"back0.jpg", "game_logo.png", "loading_mount.png", "loading.png", "loading_edge1.png"}) {
      AddImage(image);
    }
  }

  // A picture under the name, small unless asked, encoded as its extension says.
  void AddImage(const std::string& name, int side = 4) {
    // A JPEG has no alpha channel, so its pixels get three bytes; a PNG gets four, with an opaque
    // alpha.
    bool jpeg = name.ends_with(".jpg");
    std::vector<std::uint8_t> bytes = jpeg ? EncodeJpeg(side, side, SolidPixels(side, side, {90, 60, 200}))
                                           : EncodePng(side, side, 4, SolidPixels(side, side, {90, 60, 200, 255}));
    Folders.Data.WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }

  // The pictures uploaded since the renderer had made that many, in upload order.
  Names UploadedSince(std::size_t made) const {
    Names names;
    for (std::size_t at = made; at < Renderer->Created.size(); ++at) {
      // Created knows only renderer ids, so each is matched with the texture that holds it now. An
      // upload whose texture has since been released adds no name, so ask before the picture goes.
      for (const auto& texture : TextureManagerInstance.Textures) {
        if (texture->RendererId == Renderer->Created[at].Id) names.push_back(texture->Name);
      }
    }
    return names;
  }

  // The texture must already be known to the manager under this name, as the result of the lookup
  // is used directly.
  static bool IsUploaded(const std::string& name) {
    return TextureManagerInstance.FindTextureExact(name)->RendererId != Texture::NotUploaded;
  }

  // Loading step 0 and the title opened over the game's map of scenes, as the game's start does it.
  void OpenTitle(int width = 1536, int height = 1536) {
    InstallSceneMap();
    // The screen size is set before the loading step and the switch, so both already see it.
    Renderer->Width = width;
    Renderer->Height = height;
    Renderer->ClaimNpot = true;
    LoadNextStartupStep();
    TitleScreenInstance.SwitchTo();
  }

  // What one draw of the title bound, by texture name.
  Names DrawnTextures() {
    // Cleared first, so the names belong to this one draw and not to earlier ones.
    Renderer->Draws.clear();
    TitleScreenInstance.Draw();
    Names names;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) names.push_back(draw.TextureName);
    return names;
  }

  // Gives the first draw of that texture in the latest recording, or null if it was not drawn. The
  // pointer leads into Renderer->Draws, so it must not be used after the next DrawnTextures, which
  // clears them.
  const RecordingRenderer::Draw* DrawOf(const std::string& texture) const {
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName == texture) return &draw;
    }
    return nullptr;
  }
};

TEST_F(TitleScreenTest, SplashImagesShowFifteenHundredMillisecondsEachWhileNoStepRuns) {
  struct Case {
    const char* Label;
    Names Images;
    std::vector<int> Shown;
    // Counts the updates in the loop that leave StartupStep at 2. With two images that is 1500 /
    // 50 = 30 for each and one for the decoding of the first, so 61.
    int UpdatesWithoutStep;
  };
  // Thirty updates of 50 ms an image, and one more for the first, whose upload waits for the
  // update after the one that decoded it; the second is uploaded while the first shows.
  const Case cases[] = {
      {"images 1 and 2", {"splash1.jpg", "splash2.jpg"}, {1, 2}, 61},
      {"no image", {}, {}, 0},
      {"images 1 and 3: the gap ends them", {"splash1.jpg", "splash3.jpg"}, {1}, 31},
  };
  for (const Case& c : cases) {
    // The third case needs splash2.jpg to be absent although the first case wrote it, so each case
    // must begin with a fresh data folder.
    ResetAllGlobals();
    Prepare();
    WriteTitleData(BarLayout);
    for (const std::string& image : c.Images) AddImage(image);
    OpenTitle();
    FrameDeltaMs = 50;
    std::vector<int> shown;
    int withoutStep = 0;
    // This update still runs a loading step and brings the count to 2; the splash images hold it
    // there.
    TitleScreenInstance.Update();
    ASSERT_EQ(StartupStep, 2) << c.Label;
    // The limit keeps a title that never moves on from hanging the test; the longest case needs 62
    // rounds.
    for (int update = 0; update < 200 && StartupStep == 2; ++update) {
      // An index is noted once, when it changes, and only while its image has time left, so the
      // update that merely decodes an image does not count as showing it.
      if (TitleScreenInstance.SplashTimeLeft > 0 &&
          (shown.empty() || shown.back() != TitleScreenInstance.SplashIndex)) {
        shown.push_back(TitleScreenInstance.SplashIndex);
      }
      TitleScreenInstance.Update();
      if (StartupStep == 2) ++withoutStep;
    }
    EXPECT_EQ(shown, c.Shown) << c.Label;
    EXPECT_EQ(withoutStep, c.UpdatesWithoutStep) << c.Label;
  }
}

TEST_F(TitleScreenTest, TheMenuMusicStartsRightAfterTheSoundsAreLoadedAndOnlyOnce) {
  Folders.Data.WriteFile("music_menu.ogg", "menu music");
  OpenTitle();
  FrameDeltaMs = 16;
  // With no splash image each update runs one step: opening leaves the count at 1, and three
  // updates bring it to 4. The fourth update is the one that must start the music.
  for (int update = 0; update < 3; ++update) TitleScreenInstance.Update();
  ASSERT_EQ(StartupStep, 4);
  EXPECT_EQ(Sound->PlayingMusicBytes(), "");
  TitleScreenInstance.Update();
  EXPECT_EQ(Sound->PlayingMusicBytes(), "menu music");
  for (int update = 0; update < 5; ++update) TitleScreenInstance.Update();
  // The full list of starts is compared, so a second start during the five further updates would
  // show as an extra entry.
  EXPECT_EQ(Sound->MusicStartBytes(), Names{"menu music"});
}

TEST_F(TitleScreenTest, TheKnobTravelsWithTheStepsAndTheFillIsRevealedUpToIt) {
  struct Case {
    int Step;
    float KnobX;
    float FillU;
  };
  // The fill spans 50 to 950 in the layout, which the shift of 268 turns into 318 to 1218. Step 8
  // of 16 is half of its 900 pixels: 318 + 450 = 768, with u at 0.5. Steps past 16 stay at the
  // right end, as the row for step 20 shows.
  const Case cases[] = {{0, 318, 0}, {8, 768, 0.5f}, {16, 1218, 1}, {20, 1218, 1}};
  OpenTitle();
  for (const Case& c : cases) {
    StartupStep = c.Step;
    DrawnTextures();
    const RecordingRenderer::Draw* knob = DrawOf("loading_edge1.png");
    const RecordingRenderer::Draw* fill = DrawOf("loading.png");
    ASSERT_TRUE(knob && fill) << c.Step;
    // Vertices 0 and 1 are the upper corners and 0 and 2 the left ones, so these averages give the
    // knob's centre. Its height is 1436 + 50 = 1486 at every step.
    EXPECT_FLOAT_EQ((knob->Vertices[0].x + knob->Vertices[1].x) / 2, c.KnobX) << c.Step;
    EXPECT_FLOAT_EQ((knob->Vertices[0].y + knob->Vertices[2].y) / 2, 1486) << c.Step;
    EXPECT_FLOAT_EQ(fill->Vertices[0].x, 318) << c.Step;
    EXPECT_FLOAT_EQ(fill->Vertices[1].x, c.KnobX) << c.Step;
    // The texture is cut off at the same fraction as the quad, so the fill is uncovered and not
    // stretched.
    EXPECT_FLOAT_EQ(fill->Vertices[1].u, c.FillU) << c.Step;
  }
  const RecordingRenderer::Draw* mount = DrawOf("loading_mount.png");
  ASSERT_NE(mount, nullptr);
  // The mount is 1000 x 100, so centred on the bottom edge it begins at (1536 - 1000) / 2 = 268
  // and 1536 - 100 = 1436.
  EXPECT_FLOAT_EQ(mount->Vertices[0].x, 268);
  EXPECT_FLOAT_EQ(mount->Vertices[0].y, 1436);
  EXPECT_FLOAT_EQ(mount->Vertices[3].y, 1536);
}

TEST_F(TitleScreenTest, ABarWithoutItsFillOrWithAFillOfNoWidthDrawsTheRest) {
  struct Case {
    const char* Label;
    std::string Layout;
    Names Drawn;
  };
  std::string layout = BarLayout;
  std::string withoutFill = layout;
  // The newline belongs to the search text: without it the first match would be the name
  // loading_mount. The 15 characters replaced include it. The control keeps its texture under the
  // new name, yet it must not be drawn, as the title looks for its fill by name.
  withoutFill.replace(withoutFill.find("Name = loading\n"), 15, "Name = other\n");
  std::string zeroWidthFill = layout;
  // Left and right edge are both 50 now, which leaves no width to divide the progress over. The
  // knob must still be drawn.
  zeroWidthFill.replace(zeroWidthFill.find("50, 25, 950, 75"), 15, "50, 25, 50, 75");
  const Case cases[] = {
      {"the whole bar", layout,
       {"back0.jpg", "game_logo.png", "loading_mount.png", "loading.png", "loading_edge1.png"}},
      {"no fill", withoutFill, {"back0.jpg", "game_logo.png", "loading_mount.png", "loading_edge1.png"}},
      {"a fill of no width", zeroWidthFill, {"back0.jpg", "game_logo.png", "loading_mount.png", "loading_edge1.png"}},
      {"no layout", "", {}},
  };
  for (const Case& c : cases) {
    ResetAllGlobals();
    Prepare();
    WriteTitleData(c.Layout);
    OpenTitle();
    // Half way, so a fill with a width would be visible and its absence is due to the layout
    // alone.
    StartupStep = 8;
    EXPECT_EQ(DrawnTextures(), c.Drawn) << c.Label;
  }
}

TEST_F(TitleScreenTest, SplashAndBackgroundAreCroppedAroundTheCentreToCoverTheScreen) {
  struct Case {
    const char* Label;
    int Width;
    int Height;
    // The part of the square picture that stays visible. At 768 x 1024 the picture is scaled to
    // the height, and 768 / 1024 = 0.75 of its width fits, so (1 - 0.75) / 2 = 0.125 is cut on
    // each side. Landscape does the same from top to bottom.
    Rect UV;
  };
  const Case cases[] = {
      {"portrait", 768, 1024, {0.125f, 0, 0.875f, 1}},
      {"square", 1024, 1024, {0, 0, 1, 1}},
      {"landscape", 1024, 768, {0, 0.125f, 1, 0.875f}},
  };
  for (const Case& c : cases) {
    ResetAllGlobals();
    Prepare();
    WriteTitleData(BarLayout);
    AddImage("splash1.jpg");
    OpenTitle(c.Width, c.Height);
    // The splash state is set directly: while time is left the image is drawn alone, and NoSplash
    // then brings up the loading screen without any updates.
    TitleScreenInstance.SplashIndex = 1;
    TitleScreenInstance.SplashTimeLeft = 700;
    EXPECT_EQ(DrawnTextures(), Names{"splash1.jpg"}) << c.Label;
    TitleScreenInstance.SplashTimeLeft = TitleScreen::NoSplash;
    DrawnTextures();
    const RecordingRenderer::Draw* background = DrawOf("back0.jpg");
    ASSERT_NE(background, nullptr) << c.Label;
    // Vertices 0 and 3 are opposite corners, so together they describe the whole quad.
    const Vertex& topLeft = background->Vertices[0];
    const Vertex& bottomRight = background->Vertices[3];
    EXPECT_FLOAT_EQ(bottomRight.x, static_cast<float>(c.Width)) << c.Label;
    EXPECT_FLOAT_EQ(bottomRight.y, static_cast<float>(c.Height)) << c.Label;
    EXPECT_FLOAT_EQ(topLeft.u, c.UV.left) << c.Label;
    EXPECT_FLOAT_EQ(topLeft.v, c.UV.top) << c.Label;
    EXPECT_FLOAT_EQ(bottomRight.u, c.UV.right) << c.Label;
    EXPECT_FLOAT_EQ(bottomRight.v, c.UV.bottom) << c.Label;
  }
}

TEST_F(TitleScreenTest, TheLogoOfThePlayersLanguageIsPreferredAndCentredAcross) {
  struct Case {
    const char* Language;
    const char* Logo;
  };
  // There is no picture for fr, so the plain logo has to stand in for it.
  const Case cases[] = {{"", "game_logo.png"}, {"de", "game_logo_de.png"}, {"fr", "game_logo.png"}};
  AddImage("game_logo_de.png");
  OpenTitle();
  for (const Case& c : cases) {
    // The language changes while the title is open, so the logo has to be chosen at each draw and
    // not once at opening.
    FileSystemInstance.LanguageCode = c.Language;
    DrawnTextures();
    const RecordingRenderer::Draw* logo = DrawOf(c.Logo);
    ASSERT_NE(logo, nullptr) << c.Language;
    // The logo is 700 - 100 = 600 wide, so centred it runs from (1536 - 600) / 2 = 468 to 1068.
    // Only x is moved: y keeps the 200 of the layout.
    EXPECT_FLOAT_EQ(logo->Vertices[0].x, 468) << c.Language;
    EXPECT_FLOAT_EQ(logo->Vertices[1].x, 1068) << c.Language;
    EXPECT_FLOAT_EQ(logo->Vertices[0].y, 200) << c.Language;
  }
}

TEST_F(TitleScreenTest, ReleasingItsTexturesAlsoLetsTheBackgroundGo) {
  OpenTitle();
  DrawnTextures();
  Texture* background = TextureManagerInstance.FindTextureExact("back0.jpg");
  ASSERT_NE(background, nullptr);
  // Without this check the test would also pass for a background that had never been uploaded.
  ASSERT_NE(background->BoundRendererId(), Texture::NotUploaded);
  TitleScreenInstance.UnloadTextures();
  EXPECT_EQ(background->BoundRendererId(), Texture::NotUploaded);
}

// The title shows once: a splash image goes from the renderer when its time is over, the rest of
// the title's pictures when it closes.
TEST_F(TitleScreenTest, ASplashImageGoesWhenItsTimeIsOverAndEveryOtherPictureWhenTheTitleCloses) {
  AddImage("splash1.jpg");
  OpenTitle();
  FrameDeltaMs = 50;
  TitleScreenInstance.Update();
  ASSERT_EQ(TitleScreenInstance.SplashIndex, 1);
  TitleScreenInstance.Update();
  // Drawn once so that the image has been in use before its release is checked.
  DrawnTextures();
  Texture* splash = TextureManagerInstance.FindTextureExact("splash1.jpg");
  ASSERT_NE(splash->BoundRendererId(), Texture::NotUploaded);
  // Stops at the update that uses up the image's time, so the release must come with that update
  // and not with a later one.
  for (int update = 0; update < 100 && TitleScreenInstance.SplashTimeLeft > 0; ++update) TitleScreenInstance.Update();
  EXPECT_EQ(splash->BoundRendererId(), Texture::NotUploaded);

  // The loading screen has to be up with all five pictures before closing can be seen to release
  // them.
  ASSERT_EQ(DrawnTextures().size(), 5u);
  TitleScreenInstance.Close(false);
  for (const char* name : {"back0.jpg", "game_logo.png", "loading_mount.png", "loading.png", "loading_edge1.png"}) {
    EXPECT_EQ(TextureManagerInstance.FindTextureExact(name)->BoundRendererId(), Texture::NotUploaded) << name;
  }
}

// The first frame has the splash image to decode: the loading screen's pictures wait for the
// splash frames, which run no loading step, and are all uploaded when the loading screen shows.
TEST_F(TitleScreenTest, TheFirstFrameDecodesOnlyTheSplashImageTheNextUploadsItAndTheLoadingScreenFollows) {
  AddImage("splash1.jpg");
  AddImage("splash2.jpg");
  OpenTitle();
  // Nothing reaches the renderer yet, although the title's files are already in place.
  EXPECT_TRUE(Renderer->Created.empty()) << "opening the title decodes nothing";
  FrameDeltaMs = 50;
  TitleScreenInstance.Update();
  EXPECT_EQ(DrawnTextures(), Names{}) << "the frame that decoded the first image shows nothing";
  EXPECT_TRUE(Renderer->Created.empty());
  EXPECT_TRUE(TextureManagerInstance.IsDecodedAhead(TextureManagerInstance.FindTextureExact("splash1.jpg")));
  TitleScreenInstance.Update();
  EXPECT_EQ(TitleScreenInstance.SplashTimeLeft, TitleScreen::SplashShowMs) << "its time starts as it shows";
  EXPECT_EQ(DrawnTextures(), Names{"splash1.jpg"});
  EXPECT_EQ(UploadedSince(0), Names{"splash1.jpg"});
  // The count is a mark: UploadedSince looks only at what was created after it.
  std::size_t made = Renderer->Created.size();
  TitleScreenInstance.Update();
  EXPECT_EQ(StartupStep, 2);
  // The order is part of the check: the next splash image comes first, as it is needed soonest,
  // then the pictures of the loading screen.
  EXPECT_EQ(UploadedSince(made), (Names{"splash2.jpg", "back0.jpg", "game_logo.png", "loading_mount.png",
                                        "loading.png", "loading_edge1.png"}));
  for (int update = 0; update < 100 && TitleScreenInstance.SplashIndex == 1; ++update) TitleScreenInstance.Update();
  // Marked after the updates, so an upload made by the draw itself would show up below.
  made = Renderer->Created.size();
  EXPECT_EQ(DrawnTextures(), Names{"splash2.jpg"}) << "the second image shows in the frame the first ends";
  EXPECT_EQ(UploadedSince(made), Names{});
  for (int update = 0; update < 100 && TitleScreenInstance.SplashTimeLeft > 0; ++update) TitleScreenInstance.Update();
  made = Renderer->Created.size();
  EXPECT_EQ(DrawnTextures().size(), 5u);
  EXPECT_EQ(UploadedSince(made), Names{}) << "nothing left to decode as the loading screen first draws";
}

// Once loading is done the title stays until the next scene's pictures are uploaded, a frame's
// share at a time: a large picture is decoded in one frame and uploaded in the next.
TEST_F(TitleScreenTest, BeforeHandingOverTheNextScenesPicturesAreUploadedAShareAFrame) {
  struct Case {
    const char* Label;
    bool FirstLaunch;
    const BaseScene* Next;
  };
  const Case cases[] = {
      {"a later launch, to the map", false, &MapSceneInstance},
      {"a first launch, to the level's comic", true, &GameSceneInstance},
  };
  // Read once and written again for every case, since a first launch loads this level before it
  // hands over.
  std::string level = ReadWholeFile(std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR) / "levels/level001.lvl");
  for (const Case& c : cases) {
    ResetAllGlobals();
    Prepare();
    WriteData("level001.lvl", level);
    // The sizes are far apart on purpose: page.png has 1024 x 1024 pixels and icon.png 4 x 4, so
    // the first alone uses up a frame's share.
    AddImage("page.png", 1024);
    AddImage("icon.png");
    Hooks.HasComic = true;
    (c.FirstLaunch ? Hooks.ComicPictures : Hooks.MapPictureNames) = {"page.png", "icon.png"};
    OpenTitle();
    Settings.FirstLaunch = c.FirstLaunch;
    // Skips the loading steps: 16 is the count at which loading is done and the bar is full.
    StartupStep = 16;
    TitleScreenInstance.Update();
    EXPECT_FALSE(IsUploaded("page.png")) << c.Label << ": decoded, its upload waits for the next frame";
    EXPECT_EQ(PendingScene, nullptr) << c.Label;
    TitleScreenInstance.Update();
    EXPECT_TRUE(IsUploaded("page.png")) << c.Label;
    EXPECT_FALSE(IsUploaded("icon.png")) << c.Label << ": the large upload took the frame's share";
    EXPECT_EQ(PendingScene, nullptr) << c.Label;
    // The last upload and the request for the next scene fall in the same update, so no frame is
    // spent waiting in between.
    TitleScreenInstance.Update();
    EXPECT_TRUE(IsUploaded("icon.png")) << c.Label;
    EXPECT_EQ(PendingScene, c.Next) << c.Label;
    // The switch is only asked for here; the title is still the current scene.
    EXPECT_EQ(CurrentScene, &TitleScreenInstance) << c.Label;
  }
}

// A plain TEST, since the choice depends on the three flags alone and needs no fixture.
TEST(TitleHandOverTargets, FirstLaunchAndBeginComicChooseTheNextSceneAndAPendingSwitchStands) {
  using enum TitleHandOverTarget;
  struct Case {
    bool SwitchPending;
    bool FirstLaunch;
    // Within the struct this name is the flag; in the table below it is the enumerator brought in
    // by the using declaration.
    bool BeginComic;
    std::vector<TitleHandOverTarget> Targets;
  };
  // All eight combinations of the three flags. The targets are compared in order, so the comic
  // must come before the level and the level before the map; a pending switch leaves the list
  // empty.
  const Case cases[] = {
      {false, true, true, {BeginComic, Level, Map}},
      {false, true, false, {Level, Map}},
      {false, false, true, {Map}},
      {false, false, false, {Map}},
      {true, true, true, {}},
      {true, true, false, {}},
      {true, false, true, {}},
      {true, false, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleHandOverTargets(c.SwitchPending, c.FirstLaunch, c.BeginComic), c.Targets)
        << "pending " << c.SwitchPending << ", first launch " << c.FirstLaunch << ", begin comic " << c.BeginComic;
  }
}

TEST_F(TitleScreenTest, WhenLoadingIsDoneAFirstLaunchLoadsLevelOneOnceAndGoesToTheLevelALaterOneToTheMap) {
  struct Case {
    const char* Label;
    bool FirstLaunch;
    bool AutoTestsPending;
    int Level;
    int LevelTexturesIndex;
    Names Asked;
    const BaseScene* Next;
  };
  // Declared outside the loop, since the table keeps its address. Any scene will do, as only its
  // identity is compared.
  BaseScene autoTests;
  const Case cases[] = {
      {"a first launch", true, false, 1, 0, {"16 comic trigger level001.lvl 0"}, &GameSceneInstance},
      {"a later launch", false, false, -1, -1, {}, &MapSceneInstance},
      {"the autotests pending on a first launch", true, true, -1, -1, {}, &autoTests},
  };
  std::string level = ReadWholeFile(std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR) / "levels/level001.lvl");
  // An empty level would make the failures below point at the title and not at the test's data.
  ASSERT_FALSE(level.empty());
  for (const Case& c : cases) {
    ResetAllGlobals();
    Prepare();
    WriteData("level001.lvl", level);
    OpenTitle();
    Settings.FirstLaunch = c.FirstLaunch;
    // Asked for before loading is done, so the title finds a switch already waiting. It must keep
    // it and load no level, which is why the level and the index stay at -1.
    if (c.AutoTestsPending) autoTests.SwitchTo();
    StartupStep = 16;
    TitleScreenInstance.Update();
    // A second update after the hand-over was asked for: the list of calls must still hold a
    // single entry.
    TitleScreenInstance.Update();
    EXPECT_EQ(CurrentLevelId.Id, c.Level) << c.Label;
    EXPECT_EQ(GameTextures.LevelIndex, c.LevelTexturesIndex) << c.Label;
    EXPECT_EQ(Hooks.Calls, c.Asked) << c.Label;
    EXPECT_EQ(CurrentScene, &TitleScreenInstance) << c.Label;
    EXPECT_EQ(PendingScene, c.Next) << c.Label;
    EXPECT_EQ(StartupFailure, "") << c.Label;
  }
}

TEST_F(TitleScreenTest, AFirstLaunchWithoutTheFirstLevelStopsTheGame) {
  // No level001.lvl was written, so the load for the first launch must fail.
  OpenTitle();
  Settings.FirstLaunch = true;
  StartupStep = 16;
  // Capturing begins just before the update that reports the failure, and reading the text ends
  // it.
  testing::internal::CaptureStderr();
  TitleScreenInstance.Update();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("GlowstoneTrek: level001.lvl: missing or not a level\n"),
            std::string::npos);
  // The same message is kept without the program's name and the line end that go to stderr.
  EXPECT_EQ(StartupFailure, "level001.lvl: missing or not a level");
  // No scene may be asked for, as neither the level nor the map is to open after the failure.
  EXPECT_EQ(PendingScene, nullptr);
}

}  // namespace
