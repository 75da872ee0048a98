#include "game/play/GameHud.h"

#include "engine/graphics/Texture.h"
#include "engine/gui/GUIControl.h"
#include "game/field/Field.h"
#include "tests/game/play/HudFixture.h"

namespace {

class GameHudTest : public HudFixture {
 protected:
  // The panels as wide as given, with what stands on them.
  static std::vector<Control> Panels(float width = 600) {
    return {{"mount_up", {0, 0, width, 700}, "mount_up.png"},
            {"mount_down", {0, 900, width, 1400}, "mount_down.png"},
            {"booster_frame", {0, 1000, 300, 1100}, "booster_frame.png"},
            {"booster_mount", {0, 1000, 100, 1100}, "booster_mount.png"},
            {"rect_booster0", {10, 1010, 90, 1090}},
            {"rect_booster1", {110, 1010, 190, 1090}},
            {"rect_booster2", {210, 1010, 290, 1090}},
            {"rect_ingame3", {400, 1000, 480, 1080}},
            {"rect_ingame_cost4", {500, 1090, 560, 1110}},
            {"money_gold", {520, 1200, 560, 1240}, "money_gold.png"},
            {"pause", {500, 20, 580, 100}, "pause.png"}};
  }
};

TEST_F(GameHudTest, EachLevelHasItsBackgroundAfterTheFirst) {
  UseLayout({});
  for (int i = 0; i < 9; ++i) GameTextures.Backgrounds.push_back(new Texture("back" + std::to_string(i)));
  struct Case {
    int Level;
    const char* Background;
  };
  const Case cases[] = {{1, "back2"}, {7, "back8"}, {8, "back1"}, {9, "back2"}, {16, "back1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(c.Background, LevelBackground(c.Level)->Name);
  }
  for (Texture* texture : GameTextures.Backgrounds) delete texture;
  GameTextures.Backgrounds.resize(1);
  EXPECT_EQ(nullptr, LevelBackground(1)) << "one background is not enough";
  GameTextures.Backgrounds.clear();
  EXPECT_EQ(nullptr, LevelBackground(1));
}

TEST_F(GameHudTest, TheBackgroundCoversTheScreenAroundTheField) {
  UseLayout({{"backdrop", {0, 0, 1, 1}, "back2.png"}});
  Texture* backdrop = TextureManagerInstance.FindTexture("back2.png");
  GameTextures.Backgrounds = {nullptr, nullptr, backdrop};
  CurrentLevelId = {1, 0};
  Field field;
  field.Origin = {1200, 200};  // its centre at (1200 + 4 x 78, 200 + 4 x 78) = (1512, 512)
  field.SetTilePositions();
  DrawLevelBackground(field);
  Quad drawn = QuadOf("back2.png");
  ExpectRect({0, -512, 3024, 1536}, drawn.Screen, "reaching the left and the bottom edge");
  ExpectRect({0, 0.1614f, 1, 0.8386f}, drawn.UV, "the square picture cut to the quad's shape");
}

TEST_F(GameHudTest, TheFieldStandsBetweenThePanels) {
  UseLayout(Panels());
  HudLayout wide = Layout();
  // Beside the column: x between its right edge and the screen's; y between its top and bottom.
  Point origin = FieldOrigin(wide, TileSize);
  EXPECT_FLOAT_EQ((600 + 2048) / 2.0f - 4 * TileSize, origin.x);
  EXPECT_FLOAT_EQ((0 + 1400) / 2.0f - 4 * TileSize, origin.y);
}

TEST_F(GameHudTest, OnATallScreenTheBottomPanelMovesOntoTheBottomEdge) {
  UseLayout(Panels(1536), 1536, 2048);
  MoveBottomPanelDown(Scene);
  HudLayout tall = Layout();
  EXPECT_FLOAT_EQ(2048, tall.RectOf("mount_down").bottom);
  EXPECT_FLOAT_EQ(1648, tall.RectOf("booster_frame").top);
  EXPECT_FLOAT_EQ(1658, tall.RectOf("rect_booster2").top);
  EXPECT_FLOAT_EQ(1648, tall.RectOf("rect_ingame3").top) << "every action slot moves, past the third too";
  EXPECT_FLOAT_EQ(1738, tall.RectOf("rect_ingame_cost4").top);
  EXPECT_FLOAT_EQ(1848, tall.RectOf("money_gold").top) << "no picture stays behind where the field may stand";
  EXPECT_FLOAT_EQ(20, tall.RectOf("pause").top) << "the top panel stays";
  Point origin = FieldOrigin(tall, TileSize);
  EXPECT_FLOAT_EQ(768 - 4 * TileSize, origin.x) << "between the panels' centres";
  EXPECT_FLOAT_EQ((700 + 1548) / 2.0f - 4 * TileSize, origin.y);
}

// The field with its border, placed between the panels, fits where it keeps inside the screen and
// off everything drawn with a picture; places without one (the action slots) may lie under it.
TEST_F(GameHudTest, TheFieldFitsWhereItsBorderKeepsOnTheScreenAndOffEveryPanel) {
  struct Case {
    const char* Label;
    float ColumnWidth;
    bool Tall;
    std::vector<Control> Extra;
    float Tile;
    float Border;
    bool Fits;
  };
  const Case cases[] = {
      {"with room to spare", 600, false, {}, 150, 16, true},
      // 1400 pixels between the column's top and bottom, the field centred on 700.
      {"its border as high as the column", 600, false, {}, 171, 16, true},
      {"its border past the screen's top", 600, false, {}, 172, 16, false},
      // 848 pixels between a 1200-wide column and the screen's right edge.
      {"its border as wide as the room", 1200, false, {}, 104, 8, true},
      {"its border wider than the room", 1200, false, {}, 105, 8, false},
      {"a picture on the field's place", 600, false, {{"plate", {1300, 600, 1350, 650}, "plate.png"}}, 100, 8, false},
      {"a place without a picture", 600, false, {{"rect_ingame4", {1300, 600, 1350, 650}}}, 100, 8, true},
      // 848 pixels between the top panel and the bottom one moved onto the bottom edge.
      {"tall, its border as high as the room", 1536, true, {}, 104, 8, true},
      {"tall, its border over both panels", 1536, true, {}, 105, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    std::vector<Control> layout = Panels(c.ColumnWidth);
    layout.insert(layout.end(), c.Extra.begin(), c.Extra.end());
    // The scene reads its layout again only for another screen size, or when it has none.
    Scene.Controls.clear();
    if (c.Tall) {
      UseLayout(layout, 1536, 2048);
      MoveBottomPanelDown(Scene);
    } else {
      UseLayout(layout);
    }
    EXPECT_EQ(c.Fits, FieldFitsBesideHud(Scene, c.Tile, c.Border));
  }
}

TEST_F(GameHudTest, WithoutItsTwoPanelsEveryFieldFits) {
  UseLayout({{"mount_up", {0, 0, 600, 700}, "mount_up.png"}});
  EXPECT_TRUE(FieldFitsBesideHud(Scene, 500, 16)) << "nothing says where the field would stand";
}

TEST_F(GameHudTest, OnlyBoostersWhoseEffectLastsAreShown) {
  UseLayout(Panels());
  for (int booster = 0; booster < 17; ++booster) {
    GameTextures.BoosterTextures.push_back(TextureManagerInstance.FindTexture(booster == 4   ? "mount_up.png"
                                                                               : booster == 6 ? "pause.png"
                                                                                              : "mount_down.png"));
  }
  // Start bonuses (1, 2, 3, 9) and the friends' booster (15) are spent at the start.
  CurrentLevel.Session.Boosters = {1, 4, 15, 6, 3};
  HudLayout hud = Layout();
  DrawBoosters(hud);
  EXPECT_EQ((std::vector<std::string>{"booster_frame.png", "booster_mount.png", "booster_mount.png",
                                      "booster_mount.png", "mount_up.png", "pause.png"}),
            DrawnTextures());
  ExpectRect({10, 1010, 90, 1090}, QuadOf("mount_up.png").Screen, "the first lasting booster in the first place");
  ExpectRect({110, 1010, 190, 1090}, QuadOf("pause.png").Screen, "the second in the second");
  GameTextures.BoosterTextures.clear();
}

}  // namespace
