/*
 * Runs the resource bar's functions on a scene whose only layout and images are written for the
 * test. The fixture starts the map loop with them and loads the layout, so that the bar finds its
 * mount, gold rectangle and button images by name. The tests then call the bar directly and read
 * the result from a button's textures, the renderer's draw log or PendingScene.
 */
#include "game/shared/ResourceBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "tests/engine/gui/JournalScene.h"
#include "tests/meta/MapLoopFixture.h"

namespace {

class ResourceBarTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteImages({"bar.png", "add.png", "add_hl.png", "add_gray.png"});
    // The numbers are left, top, right and bottom: 540 24 640 124 is 100 by 100 around (590, 74),
    // as the button in the first test.
    WriteLayout("resources", {"res_mount bar.png 24 24 536 126", "rect_res_gold - 140 41 508 109",
                              "button_res_add_energy add.png 540 24 640 124",
                              "button_res_add_energy_hl add_hl.png 540 24 640 124",
                              "button_res_add_energy_gray add_gray.png 540 24 640 124"});
    Start();
    Scene.LayoutNames = {"resources"};
    Scene.LoadLayout(true);
  }

  // Declared before Scene, which is constructed with it and is destroyed first.
  std::vector<std::string> Journal;
  JournalScene Scene{"scene", Journal};
};

std::string NameOf(const Texture* texture) { return texture ? texture->Name : ""; }

}  // namespace

TEST_F(ResourceBarTest, TheAddEnergyButtonTurnsGreyWhileTheEnergyIsFull) {
  Button button({590, 74}, {100, 100}, nullptr, nullptr);
  Scene.AddEnergyButton = &button;
  struct Case {
    int Energy;
    std::string Normal;
    std::string Lit;
  };
  // Five is full. Both images turn grey then, so that a highlighted button does not look usable
  // either, and 7, above full, counts as full too.
  for (const Case& c : {Case{4, "add.png", "add_hl.png"}, Case{5, "add_gray.png", "add_gray.png"},
                        Case{7, "add_gray.png", "add_gray.png"}}) {
    Settings.Money[EnergyResource] = c.Energy;
    UpdateEnergyButton(Scene);
    EXPECT_EQ(c.Normal, NameOf(button.NormalTexture)) << "energy " << c.Energy << " of 5";
    EXPECT_EQ(c.Lit, NameOf(button.HighlightedTexture)) << "energy " << c.Energy << " of 5";
  }
  // The energy is still 7 from the last case.
  EXPECT_FALSE(HandleResourceButton(Scene, &button)) << "full energy opens no refill";
  EXPECT_FALSE(HandleResourceButton(Scene, nullptr));
  EXPECT_EQ(nullptr, PendingScene);
}

TEST_F(ResourceBarTest, ThePanelIsItsMountWithTheGoldOnIt) {
  // Drops the draws of the start, so that front() is the panel's own first draw.
  Renderer->ClearLog();
  ResourceAmounts price{0, 30, 0, 0};
  DrawResourcesPanel(Scene, &price);
  ASSERT_FALSE(Renderer->Draws.empty());
  EXPECT_EQ("bar.png", Renderer->Draws.front().TextureName);
  EXPECT_FLOAT_EQ(24, Renderer->Draws.front().Vertices[0].x);
}

TEST_F(ResourceBarTest, BackToTheMapSwitchesToIt) {
  Show(Scene);
  EXPECT_TRUE(BackToMap());
  EXPECT_EQ(&MapSceneInstance, PendingScene);
}
