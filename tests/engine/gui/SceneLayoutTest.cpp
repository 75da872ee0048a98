/*
 * Loads small scrambled layout files into a scene and checks the controls, textures and buttons
 * that come of them. SetUp writes layouts and images, mounts the folder, registers the textures
 * and installs a 1024 by 768 recording renderer; a test then names its layouts in LayoutNames and
 * has the scene load them. Layouts scale with the smaller screen side, so most expected numbers
 * are half of those in CommonLayout. Screen swaps in a renderer of another size, which is how a
 * test turns the screen to portrait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "tests/engine/gui/JournalScene.h"
#include "tests/engine/gui/TinyPng.h"
#include "tests/support/MountedFolders.h"

namespace {

// A layout on the 1536-unit design square: at 768 pixels every unit is half a pixel.
constexpr const char* CommonLayout = R"(
<GUIControl>
{
   Name = common_mount
   Texture = common_frame.png
   Rect = 568, 568, 968, 968
}
<GUIControl>
{
   Name = button_play
   Texture = play.png
   Rect = 100, 200, 300, 300
}
<GUIControl>
{
   Name = button_play_hl
   Texture = play_hl.png
   Rect = 100, 200, 300, 300
}
<GUIControl>
{
   Name = res_mount
   Rect = 0, 0, 400, 100
}
<Other>
{
   Name = not a control
}
)";

class SceneLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteLayout("common.desc", CommonLayout);
    WriteLayout("gamescene_h.desc", "<GUIControl>\n{\n   Name = landscape\n}\n");
    WriteLayout("gamescene_v.desc", "<GUIControl>\n{\n   Name = portrait\n}\n");
    // The three images share the same bytes, so only their names tell them apart in the checks.
    for (const char* image : {"common_frame.png", "play.png", "play_hl.png"}) Folders.Data.WriteFile(image, TinyPng);
    // The order counts: the files are there before the mount, and the textures are registered once
    // their images are mounted.
    Folders.Mount();
    TextureManagerInstance.RegisterAllTextures();
    Screen(1024, 768);
  }

  // The text is taken by value because ScrambleText changes it in place.
  void WriteLayout(const std::string& name, std::string text) {
    ScrambleText(text);
    Folders.Data.WriteFile(name, text);
  }

  // Gives Graphics a new renderer and returns a reference to it, taken before the move hands over
  // ownership. Don't use a reference from an earlier call after calling this again, as that
  // renderer has been replaced.
  RecordingRenderer& Screen(int width, int height) {
    auto renderer = std::make_unique<RecordingRenderer>();
    renderer->Width = width;
    renderer->Height = height;
    RecordingRenderer& recording = *renderer;
    Graphics.UseRenderer(std::move(renderer));
    // Makes Graphics take over the new size, on which layout names and scaling depend.
    Graphics.UpdateScreenSize();
    return recording;
  }

  std::vector<std::string> ControlNames(const BaseScene& scene) {
    std::vector<std::string> names;
    for (const GUIControl& control : scene.Controls) names.push_back(control.Name);
    return names;
  }

  MountedFolders Folders;
  std::vector<std::string> Journal;
  // Declared after Journal, to which it holds a reference.
  JournalScene Scene{"scene", Journal};
};

}  // namespace

TEST_F(SceneLayoutTest, LayoutFileNamesFollowTheScreensShape) {
  // Lowercase "gamescene" and "friends" call for an _h or _v variant. Index 4 is one past the last
  // name and must give an empty string.
  Scene.LayoutNames = {"common", "gamescene", "friends_panel", "Gamescene"};
  struct Case {
    int Width;
    int Height;
    size_t Index;
    std::string Expected;
    const char* Label;
  };
  const Case cases[] = {
      {1024, 768, 0, "common.desc", "no variants"},
      {1024, 768, 1, "gamescene_h.desc", "landscape"},
      {768, 1024, 1, "gamescene_v.desc", "portrait"},
      {800, 800, 1, "gamescene_h.desc", "square counts as landscape"},
      {768, 1024, 2, "friends_panel_v.desc", "friends layouts too"},
      {768, 1024, 3, "Gamescene.desc", "the mark is case-sensitive"},
      {1024, 768, 4, "", "index out of range"},
  };
  for (const Case& c : cases) {
    Screen(c.Width, c.Height);
    EXPECT_EQ(c.Expected, Scene.LayoutFileName(c.Index)) << c.Label;
  }
}

TEST_F(SceneLayoutTest, ControlsAreReadInFileOrderAndScaledToTheSmallerSide) {
  // No file exists for the second name, and loading has to carry on without it.
  Scene.LayoutNames = {"common", "missing"};
  Scene.LoadLayout(true);
  EXPECT_EQ((std::vector<std::string>{"common_mount", "button_play", "button_play_hl", "res_mount"}),
            ControlNames(Scene))
      << "a missing file adds nothing, other blocks are ignored";
  GUIControl* play = Scene.FindControl("button_play");
  ASSERT_NE(nullptr, play);
  // 768 / 1536 = 0.5, so the designed 100, 200, 300, 300 becomes 50, 100, 150, 150.
  EXPECT_EQ((Rect{50, 100, 150, 150}), play->Rect);
  ASSERT_NE(nullptr, play->Texture);
  EXPECT_EQ("play.png", play->Texture->Name);
  // This control has no Texture line in the layout, so its pointer is null and has to be checked
  // before use.
  EXPECT_EQ(nullptr, Scene.FindControl("res_mount")->Texture);
  EXPECT_EQ(nullptr, Scene.FindControl("nothing"));
  EXPECT_EQ(&Scene, play->Owner);
}

TEST_F(SceneLayoutTest, ControlGeometryFollowsTheDrawOffset) {
  Scene.LayoutNames = {"common"};
  Scene.LoadLayout(true);
  Scene.DrawOffsetX = 10;
  Scene.DrawOffsetY = -5;
  const GUIControl& play = *Scene.FindControl("button_play");
  // The offset is added to the stored 50, 100, 150, 150: 50 + 10 = 60 and 100 - 5 = 95. The centre
  // moves along, (60 + 160) / 2 = 110, but the size stays 100 by 50.
  EXPECT_EQ((Rect{60, 95, 160, 145}), play.GetRect());
  EXPECT_EQ(110, play.GetCenter().x);
  EXPECT_EQ(120, play.GetCenter().y);
  EXPECT_EQ(100, play.GetSize().x);
  EXPECT_EQ(50, play.GetSize().y);
}

TEST_F(SceneLayoutTest, GameLayoutsLoadByScreenShape) {
  Scene.LayoutNames = {"gamescene"};
  Scene.LoadLayout(true);
  EXPECT_EQ((std::vector<std::string>{"landscape"}), ControlNames(Scene));
  // The shape changes under a scene that is already loaded. The result holds "portrait" alone, so
  // a new read replaces the old controls and does not add to them.
  Screen(600, 900);
  Scene.LoadLayout(true);
  EXPECT_EQ((std::vector<std::string>{"portrait"}), ControlNames(Scene)) << "a new screen size reads again";
}

TEST_F(SceneLayoutTest, UnchangedSizeOnlyLoadsMissingTextures) {
  Scene.LayoutNames = {"common"};
  // A fresh renderer starts with an empty log, so the counts below cover this test's uploads only.
  RecordingRenderer& renderer = Screen(1024, 768);
  Scene.LoadLayout(false);
  // Four controls but three uploads, since res_mount has no texture.
  EXPECT_EQ(3u, renderer.Created.size()) << "one upload per textured control";
  // The emptied rectangle serves as a marker: reading the file again would bring back 50, 100,
  // 150, 150.
  Scene.FindControl("button_play")->Rect = {};
  Scene.LoadLayout(false);
  EXPECT_EQ((Rect{}), Scene.FindControl("button_play")->Rect) << "not read again";
  EXPECT_EQ(3u, renderer.Created.size()) << "nothing uploaded twice";
}

TEST_F(SceneLayoutTest, UnloadTexturesKeepsTheSharedOnes) {
  Scene.LayoutNames = {"common"};
  RecordingRenderer& renderer = Screen(1024, 768);
  Scene.LoadLayout(false);
  Scene.UnloadTextures();
  // Of the three uploaded textures play.png and play_hl.png go, while common_frame.png keeps its
  // renderer id.
  EXPECT_EQ(2u, renderer.DeletedIds.size());
  EXPECT_NE(Texture::NotUploaded, Scene.FindControl("common_mount")->Texture->RendererId);
  EXPECT_EQ(Texture::NotUploaded, Scene.FindControl("button_play")->Texture->RendererId);
}

TEST_F(SceneLayoutTest, ButtonsAreMadeFromControlPairs) {
  Scene.LayoutNames = {"common"};
  Scene.LoadLayout(true);
  // The button takes its place from the scaled rectangle 50, 100, 150, 150: centre (50 + 150) / 2
  // = 100 and (100 + 150) / 2 = 125, size 100 by 50.
  Button* play = GUIRegistryInstance.Add(Scene.CreateButton("button_play", "button_play_hl"));
  ASSERT_NE(nullptr, play);
  EXPECT_EQ(100, play->CenterX);
  EXPECT_EQ(125, play->CenterY);
  EXPECT_EQ(100, play->Width);
  EXPECT_EQ(50, play->Height);
  EXPECT_EQ("play.png", play->NormalTexture->Name);
  EXPECT_EQ("play_hl.png", play->HighlightedTexture->Name);
  // With one control of the pair missing there is no button; Add passes the null on and registers
  // nothing, so the count below stays at 1.
  EXPECT_EQ(nullptr, GUIRegistryInstance.Add(Scene.CreateButton("button_play", "button_missing")))
      << "a missing control is skipped, never used";
  EXPECT_EQ(1u, GUIRegistryInstance.Elements.size());
}

TEST_F(SceneLayoutTest, CenteringMovesTheLayoutOntoTheScreensMiddle) {
  Scene.LayoutNames = {"common"};
  Scene.LoadCenteredLayout(true);
  // The mount is designed around 768, which scales to 384. The middle of the screen is (512, 384),
  // so the layout has to move 128 to the right and not at all vertically.
  Point mount = Scene.FindControl("common_mount")->GetCenter();
  EXPECT_EQ(512, mount.x);
  EXPECT_EQ(384, mount.y);
  EXPECT_EQ((Rect{0, 0, 200, 50}), Scene.FindControl("res_mount")->Rect) << "the resource bar stays";
  // The bar is centred by a call of its own, and only sideways: x goes to 512, while y stays at
  // 25, half of its height of 50.
  Scene.CenterResourceBar(false);
  EXPECT_EQ(512, Scene.FindControl("res_mount")->GetCenter().x);
  EXPECT_EQ(25, Scene.FindControl("res_mount")->GetCenter().y);
}

TEST_F(SceneLayoutTest, CenteringWithoutItsMountLeavesTheLayoutAsDesigned) {
  WriteLayout("plain.desc", "<GUIControl>\n{\n   Name = a\n   Rect = 0, 0, 10, 10\n}\n");
  // Mounted again because plain.desc was written after SetUp had mounted the folder.
  Folders.Mount();
  Scene.LayoutNames = {"plain"};
  Scene.LoadCenteredLayout(true);
  // The layout has neither common_mount nor res_mount, so both centring calls must leave the
  // control at its scaled 0, 0, 5, 5.
  Scene.CenterResourceBar(true);
  EXPECT_EQ((Rect{0, 0, 5, 5}), Scene.FindControl("a")->Rect);
}

TEST_F(SceneLayoutTest, ReloadReadsTheLayoutAndReloadsTheSceneBeneath) {
  JournalScene beneath("beneath", Journal);
  Scene.UnderlyingScene = &beneath;
  Scene.LayoutNames = {"common"};
  // JournalScene notes the call before passing it to BaseScene, so the upper scene's entry comes
  // first and the one beneath follows from within the base class.
  Scene.Reload();
  EXPECT_EQ((std::vector<std::string>{"scene reload", "beneath reload"}), Journal);
  EXPECT_EQ(4u, Scene.Controls.size());
}
