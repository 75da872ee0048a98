/*
 * Draws the built art in a GL window, reads the frame back and saves it for a person to look at,
 * while simple pixel checks catch pictures that did not draw. A sheet runs from Begin through the
 * drawing helpers to End, with UseSize called first where sprites are drawn. Draw records the
 * rectangle of what it draws in Shown, and End checks those rectangles for fit and for plain
 * white. Colour checks that follow End read the frame it kept, which lasts until the next End.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/TextureManager.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/tools/artbuild/InterfaceTextureNames.h"
#include "tests/tools/artbuild/ObstacleSpriteNames.h"

// Contact sheets of the built art: every chip sprite frame of both sets at two tile sizes, the
// bonus marks on every chip, the obstacles on a field outlined by its border, every other
// texture, and the interface kit with a mock of the in-level panels, drawn through the real
// renderer and kept as PNG files under this build folder.

namespace {

// In window pixels, and not scaled along with the textures.
constexpr float Gap = 4;
constexpr float Margin = 10;
// A background that is not white, so the transparent parts of a texture do not count towards the
// white share measured in End.
const Color Dusk{0.16f, 0.13f, 0.27f, 1};
// The order is relied on: the first two chips are sampled for their hue, and DrawMarkSheet leaves
// out the last one.
const std::vector<std::string> Chips = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b"};

struct Drawn {
  std::string What;
  Rect Where;
};

class ContactSheet : public GLWindowTest {
 protected:
  void SetUp() override {
    GLWindowTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before the engine is set up without a usable window.
    if (IsSkipped() || HasFatalFailure()) return;
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
    TextureManagerInstance.RegisterAllTextures();
    SpriteRegistryInstance.LoadSprites("art.sprites");
  }

  // The atlas set is switched first, because resolving then ties the sprites to the textures of
  // that size.
  void UseSize(const std::string& suffix) {
    TextureManagerInstance.SwitchAtlasSet(suffix, "_156");
    SpriteRegistryInstance.ResolveTextures(suffix);
  }

  void Begin() {
    // Without this, End would check the rectangles of the previous sheet against the new frame.
    Shown.clear();
    Graphics.BeginFrame();
    Graphics.BindTexture(nullptr);
    // Covers 0 to 1280 by 0 to 1024. It is drawn directly and not through Draw, so End does not
    // take this untextured quad for a failed texture.
    Graphics.DrawQuadCentered({640, 512}, {1280, 1024}, WholeImage, Dusk);
  }

  // The texture quads of the sheets pass through here, so that End knows what to check and can
  // name it in a failure.
  void Draw(const std::string& what, Texture* texture, const Rect& where, const Rect& uv) {
    ASSERT_NE(texture, nullptr) << what;
    Graphics.BindTexture(texture);
    Graphics.DrawQuadCentered(where.Center(), {where.Width(), where.Height()}, uv, Color::White);
    Shown.push_back({what, where});
  }

  // One frame of a sprite, its top left corner at the point.
  void DrawFrame(const std::string& name, int frame, Point at, Point size) {
    Sprite* sprite = SpriteRegistryInstance.FindSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    Rect uv = WholeImage;
    int frames = sprite->SizeX * sprite->SizeY;
    // Turns the frame number into the time at which that frame starts: with 8 frames and a period
    // of 1200, frame 3 starts at 1200 x 3 / 8 = 450.
    sprite->FrameUV(sprite->Time * frame / frames, uv);
    Draw(name + " frame " + std::to_string(frame), sprite->SpriteTexture, {at.x, at.y, at.x + size.x, at.y + size.y}, uv);
  }

  void DrawTexture(const std::string& name, Point at, Point size) {
    Draw(name, TextureManagerInstance.FindTexture(name), {at.x, at.y, at.x + size.x, at.y + size.y}, WholeImage);
  }

  Texture* Find(const std::string& name, const std::string& suffix = "") {
    return suffix.empty() ? TextureManagerInstance.FindTexture(name)
                          : TextureManagerInstance.FindTextureWithSuffix(name, suffix);
  }

  // The texture at its own size times the scale, its top left corner at the point.
  void DrawScaled(const std::string& name, const std::string& suffix, Point at, float scale) {
    Texture* texture = Find(name, suffix);
    ASSERT_NE(texture, nullptr) << name << suffix;
    // Bound before its size is read, as an image has no known size until it is loaded.
    Graphics.BindTexture(texture);
    float width = static_cast<float>(texture->ImageWidth) * scale;
    float height = static_cast<float>(texture->ImageHeight) * scale;
    Draw(name + suffix, texture, {at.x, at.y, at.x + width, at.y + height}, WholeImage);
  }

  // Lays textures out in rows across the window, each at its own size times the scale.
  struct Flow {
    float X = Margin;
    float Y = Margin;
    float RowHeight = 0;
  };
  void DrawFlowing(Flow& flow, const std::string& name, const std::string& suffix, float scale) {
    Texture* texture = Find(name, suffix);
    ASSERT_NE(texture, nullptr) << name << suffix;
    Graphics.BindTexture(texture);
    float width = static_cast<float>(texture->ImageWidth) * scale;
    float height = static_cast<float>(texture->ImageHeight) * scale;
    // A picture that would cross the right margin starts a new row below the tallest one so far.
    // In a window 1280 wide, one of 200 at x = 1080 would end at 1280, past 1270, and wraps. The
    // new row starts at Margin even when the flow began further in.
    if (flow.X + width > static_cast<float>(GL->GetWidth()) - Margin) {
      flow.X = Margin;
      flow.Y += flow.RowHeight + Gap;
      flow.RowHeight = 0;
    }
    DrawScaled(name, suffix, {flow.X, flow.Y}, scale);
    flow.X += width + Gap;
    flow.RowHeight = std::max(flow.RowHeight, height);
  }

  // Part of a bar texture from its left edge, as the in-level panels reveal their bars.
  void DrawBarPart(const std::string& name, Point at, float scale, float fraction) {
    Texture* texture = Find(name);
    ASSERT_NE(texture, nullptr) << name;
    Graphics.BindTexture(texture);
    float width = static_cast<float>(texture->ImageWidth) * scale * fraction;
    float height = static_cast<float>(texture->ImageHeight) * scale;
    // The fraction shortens both the quad and the part of the texture shown, so the bar is cut off
    // and not squeezed. A bar 500 wide at scale 0.7 and fraction 0.55 is drawn 192.5 wide from the
    // left 55 percent of its picture.
    Draw(name, texture, {at.x, at.y, at.x + width, at.y + height}, {0, 0, fraction, 1});
  }

  // Centred on the point, at its own size times the scale.
  void DrawAround(const std::string& name, Point centre, float scale) {
    Texture* texture = Find(name);
    ASSERT_NE(texture, nullptr) << name;
    Graphics.BindTexture(texture);
    float width = static_cast<float>(texture->ImageWidth) * scale;
    float height = static_cast<float>(texture->ImageHeight) * scale;
    // DrawScaled takes a corner, so half the drawn size is taken off the centre.
    DrawScaled(name, "", {centre.x - width / 2, centre.y - height / 2}, scale);
  }

  // Reads the frame back, keeps it, and checks that every quad drawn shows a texture: an untextured
  // quad comes out plain white.
  void End(const std::string& file) {
    Graphics.EndFrame();
    Width = GL->GetWidth();
    Height = GL->GetHeight();
    GL->ReadFrame(Frame);
    ASSERT_EQ(Frame.size(), static_cast<std::size_t>(Width) * Height * 4);
    std::string artefact = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + file;
    // Saved before the checks below, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
    for (const Drawn& drawn : Shown) {
      EXPECT_LE(drawn.Where.right, Width) << drawn.What << " lies outside the window";
      EXPECT_LE(drawn.Where.bottom, Height) << drawn.What << " lies outside the window";
      // The limit is a share, not zero, because a good texture may hold pure white highlights.
      EXPECT_LT(WhiteShare(drawn.Where), 0.9f) << drawn.What << " drew as an untextured white quad";
    }
  }

  // The share of pure white pixels in the rectangle.
  float WhiteShare(const Rect& area) const {
    int white = 0;
    int all = 0;
    // The outermost pixels are left out, since a neighbour or the background may blend into the
    // edge: a span from 10 to 88 is read from 11 to 86. The right and bottom limits stop the
    // reading at the frame's end for a quad that sticks out of the window.
    for (int y = static_cast<int>(area.top) + 1; y < static_cast<int>(area.bottom) - 1 && y < Height; ++y) {
      for (int x = static_cast<int>(area.left) + 1; x < static_cast<int>(area.right) - 1 && x < Width; ++x) {
        const std::uint8_t* pixel = &Frame[(static_cast<std::size_t>(y) * Width + x) * 4];
        white += pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
        ++all;
      }
    }
    // An area too small to hold an inner pixel counts as not white, which also avoids dividing by
    // zero.
    return all ? static_cast<float>(white) / static_cast<float>(all) : 0.0f;
  }

  struct Rgb {
    int r, g, b;
  };
  Rgb At(Point point) const {
    const std::uint8_t* pixel =
        &Frame[(static_cast<std::size_t>(point.y) * Width + static_cast<std::size_t>(point.x)) * 4];
    return {pixel[0], pixel[1], pixel[2]};
  }

  // Every frame of every chip of the set, each chip's frames in the grid of its sheet, then the cells.
  void DrawChipSheet(const std::string& set, float tile) {
    const float step = tile + Gap;
    // Room for 4 frames across and 2 down: with a tile of 78 the step is 82, so a block is 336
    // wide and 172 high.
    const float blockWidth = 4 * step + 2 * Gap;
    const float blockHeight = 2 * step + 2 * Gap;
    for (std::size_t chip = 0; chip < Chips.size(); ++chip) {
      // Three blocks to a row, so the 11 chips fill three rows and two places of the fourth.
      Point corner{Margin + static_cast<float>(chip % 3) * blockWidth, Margin + static_cast<float>(chip / 3) * blockHeight};
      Sprite* sprite = SpriteRegistryInstance.FindSprite(set + Chips[chip]);
      ASSERT_NE(sprite, nullptr) << set + Chips[chip];
      for (int frame = 0; frame < sprite->SizeX * sprite->SizeY; ++frame) {
        DrawFrame(sprite->Name, frame, {corner.x + static_cast<float>(frame % 4) * step, corner.y + static_cast<float>(frame / 4) * step},
                  {tile, tile});
      }
    }
    // The free third place of the fourth row, where the five cells go three above two. A twelfth
    // chip would land on top of them.
    Point cells{Margin + 2 * blockWidth, Margin + 3 * blockHeight};
    const std::vector<std::string> backgrounds = {"f0", "f1", "f2", "f3", "fs"};
    for (std::size_t cell = 0; cell < backgrounds.size(); ++cell) {
      DrawTexture(set + backgrounds[cell] + ".png",
                  {cells.x + static_cast<float>(cell % 3) * step, cells.y + static_cast<float>(cell / 3) * step},
                  {tile, tile});
    }
  }

  // Every chip on a cell, plain and with each bonus mark over it, sized as the field draws them.
  void DrawMarkSheet(const std::string& set, float tile) {
    const float step = tile + Gap;
    // Stops one short of the list, as the last chip has no bonus sprites.
    for (std::size_t chip = 0; chip + 1 < Chips.size(); ++chip) {
      for (int kind = 0; kind <= 8; ++kind) {
        Point at{Margin + static_cast<float>(chip) * step, Margin + static_cast<float>(kind) * step};
        // Cell, chip and mark go to the same place in this order, because a later quad covers an
        // earlier one. Row 0 shows the chip without a mark.
        DrawTexture(set + "f1.png", at, {tile, tile});
        DrawFrame(set + Chips[chip], 0, at, {tile, tile});
        if (kind > 0) DrawFrame(set + Chips[chip] + "_bonus" + std::to_string(kind), 0, at, {tile, tile});
      }
    }
  }

  TemporaryFolder User;
  std::vector<Drawn> Shown;
  // The last frame read back, Width by Height with 4 bytes a pixel; WhiteShare and At read it.
  std::vector<std::uint8_t> Frame;
  int Width = 0;
  int Height = 0;
};

// The margin of 40 levels out of 255 keeps a nearly gray pixel from passing.
void ExpectHue(int dominant, int other1, int other2, const char* label) {
  EXPECT_GT(dominant, other1 + 40) << label;
  EXPECT_GT(dominant, other2 + 40) << label;
}

}  // namespace

TEST_F(ContactSheet, ChipSetsAtTwoTileSizes) {
  // The suffix and the tile must name the same size, so that the art is shown at the pixels it was
  // drawn for and not scaled.
  struct Size {
    const char* Suffix;
    float Tile;
  };
  for (const char* set : {"meadow_", "cavern_"}) {
    for (Size size : {Size{"_78", 78}, Size{"_44", 44}}) {
      SCOPED_TRACE(std::string(set) + size.Suffix);
      UseSize(size.Suffix);
      Begin();
      DrawChipSheet(set, size.Tile);
      End(std::string("chips-") + set + size.Suffix + ".png");
      // The first frame of the ember pebble and of the sky teardrop, at their centres.
      float half = size.Tile / 2;
      // Sampled before the mark sheet is drawn, since its End replaces the frame.
      Rgb ember = At({Margin + half, Margin + half});
      // The second chip's block starts one block width further on, and the expression has to match
      // DrawChipSheet: with a tile of 78, x is 10 + 336 + 39 = 385. The point lies a tenth of a
      // tile below the centre.
      Rgb sky = At({Margin + (4 * (size.Tile + Gap) + 2 * Gap) + half, Margin + half + size.Tile * 0.1f});
      ExpectHue(ember.r, ember.g, ember.b, "the ember chip is red");
      ExpectHue(sky.b, sky.r, sky.r, "the sky chip is blue");

      Begin();
      DrawMarkSheet(set, size.Tile);
      End(std::string("marks-") + set + size.Suffix + ".png");
    }
  }
}

TEST_F(ContactSheet, ObstaclesAndEveryOtherTexture) {
  UseSize("_78");
  Begin();
  std::string text;
  FileSystemInstance.ReadTextFile("obstacles.desc", text, true);
  std::vector<std::string> obstacles = ObstacleSpriteNames(text);
  ASSERT_EQ(obstacles.size(), 10u);
  const float tile = 78;
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    Point at{Margin + static_cast<float>(i) * (tile + Gap), Margin};
    DrawTexture("meadow_f0.png", at, {tile, tile});
    // Runs through chips 1 to 6 and starts again, so the seventh obstacle lies over chip 1. The
    // obstacle is drawn last, to show how it looks on a filled cell.
    DrawFrame("meadow_" + std::to_string(i % 6 + 1), 0, at, {tile, tile});
    DrawFrame(obstacles[i], 0, at, {tile, tile});
  }
  float y = Margin + tile + 3 * Gap;
  float x = Margin;
  for (const char* border : {"border_4.png", "border_8.png", "border_16.png", "border.png", "border_4_hl.png",
                             "border_8_hl.png", "border_16_hl.png", "border_hl.png"}) {
    DrawTexture(border, {x, y}, {112, 112});
    x += 112 + 3 * Gap;
  }
  y += 112 + 3 * Gap;
  x = Margin;
  for (const char* name : {"knota_selected", "knota_idle"}) {
    // Reset at the start of a row and not at its end, so that x still points behind the eighth
    // frame after the loop.
    x = Margin;
    for (int frame = 0; frame < 8; ++frame, x += tile + Gap) DrawFrame(name, frame, {x, y}, {tile, tile});
    y += tile + 3 * Gap;
  }
  // Uses the free space at the right of the two rows above: a row is 78 + 12 = 90 high, so going
  // back two rows lands beside the first, and one row beside the second.
  DrawFrame("bonus9", 0, {x, y - 2 * (tile + 3 * Gap)}, {tile, tile});
  DrawTexture("tilelocked.png", {x, y - (tile + 3 * Gap)}, {tile, tile});
  x = Margin;
  const float pointer = 54;
  for (const char* name : {"tutorial_cursor", "tutorial_button1_cursor", "tutorial_button2_cursor", "flying_bird"}) {
    // x is not reset between names, so the 16 frames stand in a single row.
    for (int frame = 0; frame < 4; ++frame, x += pointer + Gap) DrawFrame(name, frame, {x, y}, {pointer, pointer});
  }
  y += pointer + 3 * Gap;
  x = Margin;
  DrawFrame("tutorial_arrow", 0, {x, y}, {256, 64});
  x += 256 + 3 * Gap;
  for (const char* name : {"lightning.png", "lightning2.png"}) {
    DrawTexture(name, {x, y}, {128, 32});
    x += 128 + 3 * Gap;
  }
  for (const char* name : {"particle_dot.png", "particle_spark.png", "particle_star.png", "particle_flare.png",
                           "particle_smoke.png"}) {
    DrawTexture(name, {x, y}, {64, 64});
    x += 64 + 3 * Gap;
  }
  End("obstacles-and-textures.png");
  // Taken off the centre of the first obstacle, at 10 + 78 x 0.62 = 58 both ways. Red and blue
  // lying close together means a dull colour.
  Rgb rock = At({Margin + tile * 0.62f, Margin + tile * 0.62f});
  EXPECT_LT(std::abs(rock.r - rock.b), 60) << "the rock is a matte grey-brown, not a glowing chip";
}

TEST_F(ContactSheet, InterfaceButtonsInEveryForm) {
  Begin();
  Flow flow;
  for (const std::string& name : LitInterfaceTextures()) {
    // Left for the sheet of boosters and in-game actions, whose filter is the exact opposite, so
    // no lit texture is missed or drawn twice.
    if (name.starts_with("booster") || name.starts_with("ingame")) continue;
    DrawFlowing(flow, name, "", 0.8f);
    DrawFlowing(flow, name, "_hl", 0.8f);
  }
  for (const std::string& name : GrayedInterfaceTextures()) DrawFlowing(flow, name, "_gray", 0.8f);
  End("ui-buttons.png");
}

TEST_F(ContactSheet, BoostersAndInGameActions) {
  Begin();
  Flow flow;
  for (const std::string& name : LitInterfaceTextures()) {
    if (!name.starts_with("booster") && !name.starts_with("ingame")) continue;
    DrawFlowing(flow, name, "", 0.7f);
    DrawFlowing(flow, name, "_hl", 0.7f);
  }
  End("ui-boosters.png");
}

// Panels, mounts and bars at a quarter of their size; the icons at most of theirs.
TEST_F(ContactSheet, PanelsMountsAndIcons) {
  const int largeSide = 200;
  for (bool large : {true, false}) {
    Begin();
    Flow flow;
    for (const std::string& name : PlainInterfaceTextures()) {
      Texture* texture = Find(name);
      ASSERT_NE(texture, nullptr) << name;
      Graphics.BindTexture(texture);
      // Sorts by the longer side after binding, which makes the size known. A side of 200 still
      // counts as an icon and is drawn 160 long, while one of 700 goes to the panels at 175.
      if ((std::max(texture->ImageWidth, texture->ImageHeight) > largeSide) != large) continue;
      DrawFlowing(flow, name, "", large ? 0.25f : 0.8f);
    }
    End(large ? "ui-panels.png" : "ui-icons.png");
  }
}

// The in-level panels put together as a level would show them, on the background of level 1.
TEST_F(ContactSheet, InLevelPanelsPutTogether) {
  // Later pieces cover earlier ones, so the order is from back to front: the background, then the
  // mounts, then what lies on them.
  Begin();
  const float scale = 0.7f;
  DrawScaled("back2.jpg", "", {0, 0}, 0.75f);
  DrawScaled("mount_up.png", "", {Margin, Margin}, scale);
  DrawScaled("tp_mount.png", "", {40, 40}, scale);
  DrawScaled("tp_mount_time.png", "", {40, 40}, scale);
  DrawBarPart("tp_yellow.png", {40 + 30 * scale, 40 + 40 * scale}, scale, 0.6f);
  // The glowing edge sits on the end of the bar above, so both must use the same fraction: 40 +
  // (30 + 300 x 0.6) x 0.7 = 187.
  DrawAround("tp_edge1.png", {40 + (30 + 300 * 0.6f) * scale, 40 + 68 * scale}, scale);
  DrawScaled("goal_target.png", "", {320, 40}, scale);
  Flow goals{40, 150, 0};
  for (const char* goal : {"goal_tile1.png", "goal_tile2.png", "goal_tile3.png", "goal_chipc.png", "goal_chipb.png",
                           "goal_bonus3.png", "goal_bonus8.png", "goal_tick.png"}) {
    DrawFlowing(goals, goal, "", scale);
  }
  DrawScaled("scp_mount.png", "", {40, 240}, scale);
  DrawBarPart("scp_green.png", {40 + 20 * scale, 240 + 22 * scale}, scale, 0.55f);
  // Follows the bar's 0.55 in the same way: 40 + (20 + 275) x 0.7 = 246.5.
  DrawAround("scp_edge1.png", {40 + (20 + 500 * 0.55f) * scale, 240 + 36 * scale}, scale);
  for (int star = 1; star <= 3; ++star) {
    // The stars stand at 0.3, 0.65 and 1.0 of the bar's length, which puts them at x = 159, 281.5
    // and 404.
    float x = 40 + (20 + 500 * (0.3f + 0.35f * static_cast<float>(star - 1))) * scale;
    DrawAround("scp_stick1.png", {x, 240 + 36 * scale}, scale);
    DrawAround("star" + std::to_string(star) + ".png", {x, 240 + 78 * scale}, scale);
  }
  DrawAround("bonus_wildcard.png", {70, 370}, scale);
  DrawScaled("bp.png", "", {110, 360}, scale * 0.8f);
  DrawAround("bonus_bomb.png", {70, 430}, scale);
  DrawBarPart("bp_bomb.png", {110, 420}, scale * 0.8f, 0.7f);
  // The bar is drawn at scale x 0.8, so its length and the edge's offset take that factor as well,
  // while the edge itself keeps the full scale.
  DrawAround("bp_bomb_edge1.png", {110 + 300 * 0.8f * scale * 0.7f, 420 + 14 * 0.8f * scale}, scale);
  DrawScaled("mount_down.png", "", {Margin, 470}, scale);
  DrawScaled("booster_frame.png", "", {40, 500}, scale);
  for (int slot = 0; slot < 3; ++slot) {
    Point centre{40 + (70 + 135 * static_cast<float>(slot)) * scale, 500 + 67 * scale};
    DrawAround("booster_mount.png", centre, scale);
    // Picks boosters 2, 7 and 12, drawn a little smaller than their mounts so that the rims stay
    // visible.
    DrawAround("booster" + std::to_string(slot * 5 + 2) + ".png", centre, scale * 0.8f);
  }
  for (int slot = 0; slot < 3; ++slot) {
    Point centre{370 + 62 * static_cast<float>(slot), 540};
    // The three slots show ingame0, the lit form of ingame4 and the plain ingame4, so the lit and
    // plain forms stand side by side.
    DrawAround(slot == 1 ? "ingame4_hl.png" : "ingame" + std::to_string(slot * 2) + ".png", centre, scale * 0.7f);
    DrawAround("ingame_mount.png", {centre.x, centre.y + 48}, scale * 0.7f);
  }
  DrawScaled("mount_down_coins.png", "", {40, 640}, scale);
  DrawAround("money_gold.png", {40 + 60 * scale, 640 + 36 * scale}, scale);
  DrawScaled("ls_tutorial_mount.png", "", {560, 60}, 0.6f);
  DrawScaled("ls_avatar.png", "", {560, 20}, scale * 0.8f);
  DrawScaled("common_mount_medium.png", "", {560, 300}, scale * 0.8f);
  DrawAround("common_button_close.png", {560 + 700 * scale * 0.8f, 320}, scale);
  DrawAround("button_play_moves.png", {560 + 360 * scale * 0.8f, 300 + 440 * scale * 0.8f}, scale);
  DrawScaled("res_mount.png", "", {600, 660}, scale);
  End("ui-in-level.png");
}

TEST_F(ContactSheet, BackgroundsCloudsSplashAndLogo) {
  Begin();
  Flow flow;
  for (const std::string& name : BackdropTextures()) DrawFlowing(flow, name, "", 0.19f);
  // The form for large screens has more pixels, so half the scale of the plain ones keeps it from
  // taking up the sheet.
  DrawFlowing(flow, "back0.jpg", "_156", 0.095f);
  DrawFlowing(flow, "game_logo.png", "", 0.5f);
  DrawFlowing(flow, "game_logo_de.png", "", 0.5f);
  End("ui-scenery.png");
}
