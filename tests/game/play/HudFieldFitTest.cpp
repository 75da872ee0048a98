#include "game/play/HudFieldFit.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/TexturedRect.h"
#include "engine/graphics/TileSizeFit.h"
#include "engine/gui/GUIControl.h"
#include "tests/game/play/WindowSizeSweep.h"

namespace {

// What the HUD draws opaque beside the field: the two panels and the plates, bars, frames and
// buttons that stand on them.
constexpr const char* HudPanels[] = {"mount_up",      "mount_down",    "tp_mount",         "tp_mount_time",
                                     "goal_target",   "scp_mount",     "bp_track",         "bp_bomb_track",
                                     "bonus_wildcard", "bonus_bomb",   "booster_frame",    "booster_info_button",
                                     "mount_down_coins", "ingame_mount", "pause"};

// The sizes of the table with art of their own; the table's plain 48 has none.
constexpr float ArtSizes[] = {156, 131, 98, 88, 78, 68, 65.5f, 58, 44, 39, 30};

// The border the table gives with a cell size.
float BorderOf(float tileSize) { return tileSize >= 131 ? 16.0f : tileSize >= 48 ? 8.0f : 4.0f; }

// A level of each goal the HUD shows in its own way: 11 for a score, 3 breaks tiles, 4 collects.
struct GoalLevel {
  int Number;
  const char* Name;
};
constexpr GoalLevel GoalLevels[] = {{11, "score"}, {3, "tiles"}, {4, "collect"}};

class HudFieldFitTest : public WindowSizeSweep {
 protected:
  // What the table alone gives the screen.
  static float TableSize() {
    float tileSize = TileSize;
    float border = TileBorderWidth;
    TileSizeFit everySizeFits;
    TileSizeFit* game = TileSizeFitInstance;
    TileSizeFitInstance = &everySizeFits;
    ChooseTileSize();
    float table = TileSize;
    TileSizeFitInstance = game;
    TileSize = tileSize;
    TileBorderWidth = border;
    return table;
  }

  static bool Overlap(const Rect& a, const Rect& b) {
    constexpr float Slack = 0.01f;
    return a.left + Slack < b.right && b.left + Slack < a.right && a.top + Slack < b.bottom && b.top + Slack < a.bottom;
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 0.01f;
    return inner.left >= outer.left - Slack && inner.right <= outer.right + Slack && inner.top >= outer.top - Slack &&
           inner.bottom <= outer.bottom + Slack;
  }

  // The field as it is drawn: its cells and the border around them.
  static Rect DrawnField() {
    const Field& drawn = field();
    Rect box{Graphics.ScreenWidth, Graphics.ScreenHeight, 0, 0};
    auto take = [&box](const Rect& r) {
      box = {std::min({box.left, r.left, r.right}), std::min({box.top, r.top, r.bottom}),
             std::max({box.right, r.left, r.right}), std::max({box.bottom, r.top, r.bottom})};
    };
    for (const Tile& tile : drawn.Grid) {
      if (!tile.IsCell()) continue;
      take({tile.Position.x - TileSize / 2, tile.Position.y - TileSize / 2, tile.Position.x + TileSize / 2,
            tile.Position.y + TileSize / 2});
    }
    for (const TexturedRect& quad : drawn.BorderQuads) take(quad.Screen);
    return box;
  }

  // What is wrong with the level on this screen: the field off the window or under a panel, a
  // control off the window; empty when nothing.
  static std::string LayoutFault() {
    std::string fault;
    std::string under;
    Rect screen{0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight};
    Rect drawn = DrawnField();
    if (!Inside(drawn, screen)) fault += "the field " + Describe(drawn) + " leaves the window; ";
    for (const GUIControl& control : GameSceneInstance.Controls) {
      if (!Inside(control.GetRect(), screen)) fault += control.Name + " leaves the window; ";
      bool panel = std::find(std::begin(HudPanels), std::end(HudPanels), control.Name) != std::end(HudPanels);
      if (panel && Overlap(control.GetRect(), drawn)) under += " " + control.Name + " " + Describe(control.GetRect());
    }
    if (!under.empty()) fault += "the field " + Describe(drawn) + " runs under" + under + "; ";
    return fault;
  }

  // The field laid out at another size, as a level would lay it out; the tile size stays.
  static std::string LayoutFaultAt(float tileSize) {
    float kept = TileSize;
    TileSize = tileSize;
    TileBorderWidth = BorderOf(tileSize);
    GameSceneInstance.PlaceField();
    field().SetTilePositions();
    std::string fault = LayoutFault();
    TileSize = kept;
    TileBorderWidth = BorderOf(kept);
    GameSceneInstance.PlaceField();
    field().SetTilePositions();
    return fault;
  }

  // The size taken is the table's own where it fits, else the largest smaller one with art that does.
  static std::string SizeFault() {
    float table = TableSize();
    if (TileSize == table) return {};
    std::ostringstream fault;
    if (std::find(std::begin(ArtSizes), std::end(ArtSizes), TileSize) == std::end(ArtSizes)) {
      fault << "the cells are " << TileSize << " pixels, a size without art; ";
    }
    if (TileSize > table) fault << "the cells are larger than the table's " << table << "; ";
    std::vector<float> larger{table};
    for (float size : ArtSizes) {
      if (size > TileSize && size < table) larger.push_back(size);
    }
    for (float size : larger) {
      if (LayoutFaultAt(size).empty()) fault << "the cells are " << TileSize << " where " << size << " fit; ";
    }
    return fault.str();
  }
};

// A windowed game gets sizes between the screens the table was made for; at each, of either
// shape, the field keeps inside the window and off the HUD, in cells as large as fit.
TEST_F(HudFieldFitTest, TheWholeFieldStandsInsideTheWindowAndClearOfTheHudAtEveryWindowSize) {
  std::vector<WindowSize> sizes = SweptSizes();
  for (const GoalLevel& goal : GoalLevels) {
    Restart();
    StartLevel(goal.Number);
    for (const WindowSize& size : sizes) {
      Resize(size);
      std::string fault = LayoutFault() + SizeFault();
      if (!fault.empty()) {
        ADD_FAILURE() << "the " << goal.Name << " level: the first window that fails is " << size.Width << " x "
                      << size.Height << ", with cells of " << TileSize << ": " << fault;
        break;
      }
    }
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
  }
}

// Where the table's size fits, the table decides, so the screens it names keep their sizes; a
// window between them takes what fits. No level needs to be loaded for the choice.
TEST_F(HudFieldFitTest, TheTablesSizeStandsWhereTheFieldFits) {
  struct Case {
    int Width;
    int Height;
    float Tile;
    float Border;
  };
  const Case cases[] = {
      {1024, 768, 78, 8}, {768, 1024, 78, 8}, {1280, 720, 88, 8},   {800, 600, 58, 8},
      {1024, 600, 68, 8}, {1920, 1080, 131, 16}, {1024, 576, 65.5f, 8}, {819, 614, 58, 8},
      {614, 819, 58, 8},  {1000, 800, 68, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    Resize({c.Width, c.Height});
    EXPECT_EQ(c.Tile, TileSize);
    EXPECT_EQ(c.Border, TileBorderWidth);
  }
}

}  // namespace
