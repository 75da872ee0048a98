/*
 * Draws real levels in a window from the assembled game data and checks that the parts of the
 * field can be seen where they belong. The method is comparison: a full frame is set against one
 * drawn without a single part, and the share of changed pixels in that part's area has to pass a
 * limit. The fixture loads the data, starts a level in the middle of the window and reads frames
 * back. Field positions serve directly as pixel positions, so the two scales have to match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/graphics/TileSize.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldDrawing.h"
#include "game/level/LevelNames.h"
#include "game/play/BonusFX.h"
#include "game/play/FieldPresentation.h"
#include "game/play/GameFXHost.h"
#include "game/state/BonusTextures.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/EffectsDescription.h"
#include "game/state/GameTextures.h"
#include "tests/game/state/RuntimeData.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"

namespace {

// Level 14 of the default data: fixed colours around a hole of four cells in the middle. Level 20:
// tile layers, two bonuses and two locks of one hit point.
constexpr int HoleLevel = 14;
constexpr int LayersLevel = 20;
// Twelve frames of 40 ms make 480 ms, half of the 960 ms flight started below.
constexpr int FlightFrames = 12;
constexpr float FrameMs = 40.0f;
// A pixel counts as changed when its channels differ by more than this in sum.
constexpr int ChangeThreshold = 60;

// Pixels holds four bytes a pixel, row after row without gaps. At checks no bounds, so callers
// keep x and y inside the frame.
struct Frame {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }

  // The share of the area's pixels that differ from the other frame's.
  float ChangedShare(const Frame& other, const Rect& area, int threshold = ChangeThreshold) const {
    // The area is cut to whole pixels and to this frame, and the other frame must have the same
    // size. An area with no pixels gives 0, which fails the greater-than checks rather than
    // passing them.
    int changed = 0;
    int all = 0;
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(Height, static_cast<int>(area.bottom)); ++y) {
      for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(Width, static_cast<int>(area.right)); ++x) {
        const std::uint8_t* a = At(x, y);
        const std::uint8_t* b = other.At(x, y);
        // The fourth channel is left out. With the usual limit of 60, a difference of 20 in each
        // of three channels is not yet a change, while 61 in sum is.
        int difference = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (difference > threshold) ++changed;
        ++all;
      }
    }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
  }
};

std::vector<std::string> ListIn(const std::string& fileName, const std::string& key) {
  std::string text;
  std::vector<std::string> names;
  // A file that cannot be read gives an empty list, so the loading goes on without those entries.
  if (FileSystemInstance.ReadTextFile(fileName, text, true)) DescDocument(text).GetStringList(key, names);
  return names;
}

// The start-up's loading of what the field and its effects need, from the mounted data folder.
void LoadDefaultData() {
  TextureManagerInstance.RegisterAllTextures();
  // The tile size has to be chosen before its suffix is asked for, as the atlas set and the
  // sprites' textures both depend on it.
  ChooseTileSize();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  FontManagerPtr->LoadFonts(ListIn("fonts.desc", "Fonts"));
  GameplaySettings.Load("gameplay.desc");
  for (const std::string& sprites : ListIn("sprites.preload", "PreloadedSprites")) {
    SpriteRegistryInstance.LoadSprites(sprites);
  }
  // Runs once the preloaded sprite files are in, so that their textures are resolved together.
  SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
  ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  InstallGameEffects();
  // The effects description names the particles, which LoadGameFXResources needs at the end.
  std::string particles = LoadEffectsDescription();
  LoadMapTextures();
  LoadGameFXResources(particles);
}

class FieldWindowTest : public GLWindowTest {
 protected:
  void SetUp() override {
    GLWindowTest::SetUp();
    // If the base class skipped or failed, loading textures and fonts would have nothing to build
    // on.
    if (IsSkipped() || HasFatalFailure()) return;
    Data = std::make_unique<RuntimeData>();
    LoadDefaultData();
  }

  void TearDown() override {
    // The field goes first, then the effects and fonts, and the base class's own tear-down comes
    // last, after the things loaded on top of it have been released.
    CurrentField.reset();
    ShutdownFX();
    FontManagerPtr->ReleaseAll();
    GLWindowTest::TearDown();
  }

  // The level as the in-level scene starts it, its field in the middle of the window, in play.
  Field& StartLevel(int level) {
    // Loading and preparing are only expected, not asserted, because this method returns a
    // reference and a fatal assertion needs a void function.
    EXPECT_TRUE(CurrentLevel.LoadLevel(LevelFileName(level)));
    EXPECT_TRUE(CurrentLevel.PrepareLevel());
    // The previous level's textures and chip sprites are dropped before new ones are made, so a
    // level can be started after another.
    UnloadLevelTextures();
    LoadLevelTextures(level);
    UnloadChipSpriteTextures();
    BuildChipSpriteSets();
    PreloadBonusTextures();
    CurrentField = std::make_unique<Field>();
    Field& field = *CurrentField;
    float side = TileSize * FieldColumns;
    // The side is worked out from the columns and used for the height too, so this centring takes
    // the field to be square.
    field.Origin = {(Graphics.ScreenWidth - side) / 2, (Graphics.ScreenHeight - side) / 2};
    // ParseLevel fills the grid, which StartLevelOnField then receives; the state turns to Play
    // only after both. The reference returned stays valid until CurrentField is replaced or reset.
    field.ParseLevel();
    CurrentLevel.StartLevelOnField(field.Grid);
    field.SetState(Play);
    return field;
  }

  Frame DrawFrame() {
    Graphics.BeginFrame();
    // Effect layers 0 and 1 lie under the field, 2 to 5 over it, so the order of these calls
    // decides what covers what.
    DrawFXLayer(0);
    DrawFXLayer(1);
    DrawField(*CurrentField);
    for (int layer = 2; layer <= 5; ++layer) DrawFXLayer(layer);
    Graphics.EndFrame();
    Frame frame;
    frame.Width = GL->GetWidth();
    frame.Height = GL->GetHeight();
    GL->ReadFrame(frame.Pixels);
    return frame;
  }

  // The frame drawn without something (a list, a cell's obstacle or bonus), put back afterwards.
  template <typename Part>
  Frame DrawFrameWithout(Part& part) {
    // Part's default value has to mean absent: an empty list, a null obstacle, or zero for a
    // number or bonus kind. No update runs in between, so the part left out is the only thing
    // changed between two such frames.
    Part kept = std::move(part);
    part = Part();
    Frame frame = DrawFrame();
    part = std::move(kept);
    return frame;
  }

  // Saves the picture for a person to look at; apart from the writing itself, no check depends on
  // it.
  static void Keep(const Frame& frame, const std::string& name) {
    std::string path = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + name;
    std::filesystem::create_directories(GLOWSTONETREK_TEST_ARTEFACT_DIR);
    EXPECT_TRUE(WriteBytesToFile(path, EncodePng(frame.Width, frame.Height, 4, frame.Pixels))) << path;
  }

  static bool HasChipArt() {
    Rect uv;
    // The texture coordinates are required by the call but not used; only whether a sprite exists
    // matters. Without chip art the tests skip instead of failing.
    return ChipSprite(0, false, false, 0, uv) != nullptr;
  }

  static Rect Around(Point centre, float halfWidth, float halfHeight) {
    // The sizes are half extents, so t / 8 gives a box a quarter of a tile wide.
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
  }

  std::unique_ptr<RuntimeData> Data;
};

TEST_F(FieldWindowTest, ALevelInPlayShowsItsOutlineChipsSelectionABoltAndAFlight) {
  Field& field = StartLevel(HoleLevel);
  if (!HasChipArt()) GTEST_SKIP() << "the assembled data folder holds no chip art";

  // The player drags down the left column's three chips of colour 2.
  field.OnTouchDown(field.At({0, 0}).Position);
  field.OnTouchMove(field.At({1, 0}).Position);
  field.OnTouchMove(field.At({2, 0}).Position);
  ASSERT_EQ(Cell({2, 0}), field.Head);
  // Taken with the selection but before any effect is started, so later differences from this
  // frame come from the bolt and the flight.
  Frame plain = DrawFrame();

  // A wildcard flies to the lower right corner, and a row strike's bolt crackles along row 6.
  SpawnWildcardBonusFX(field, {7, 7}, FlightFrames * FrameMs * 2, 0);
  for (int frame = 0; frame < FlightFrames; ++frame) {
    // The update reads the frame time from this global, so it is set by hand to keep the flight's
    // progress independent of real time.
    FrameDeltaMs = FrameMs;
    GameFXHostInstance.Update();
  }
  // The bolt is started after the flight's updates, so it has not aged when the frame is drawn.
  const Point& rowStart = field.At({6, 0}).Position;
  const Point& rowEnd = field.At({6, 7}).Position;
  // Carries the bolt's ends from the outer cells' centres to the middle of the border: half a tile
  // plus half the border's width.
  float reach = TileSize / 2 + TileBorderWidth / 2;
  GameFieldEffects->SpawnLightning({{rowStart.x - reach, rowStart.y}, {rowEnd.x + reach, rowEnd.y},
                                    TileSize * 0.25f, TileSize * 0.25f, 3.0f, 9.0f, field.At({6, 0}).ChipKind});

  Frame full = DrawFrame();
  Keep(full, "field-in-play.png");
  Frame noBorder = DrawFrameWithout(field.BorderQuads);
  Frame noSelection = DrawFrameWithout(field.SelectionQuads);
  Frame noChips = DrawFrameWithout(ChipSpriteSets.Sets);

  float t = TileSize;
  float e = TileBorderWidth;
  Point origin = field.Origin;
  // The strip lies just above the field, from column 1 to column 6, leaving the corner cells out.
  EXPECT_GT(full.ChangedShare(noBorder, {origin.x + t, origin.y - e, origin.x + 7 * t, origin.y}), 0.5f)
      << "the outline along the top";
  // The hole covers rows and columns 3 and 4, and its outline is drawn inside it, just below the
  // edge at three tiles.
  EXPECT_GT(full.ChangedShare(noBorder, {origin.x + 3 * t, origin.y + 3 * t, origin.x + 5 * t, origin.y + 3 * t + e}),
            0.5f)
      << "the outline along the hole's top";
  // The chain fills rows 0 to 2 of column 0, so its right edge is one tile from the origin and
  // three tiles tall.
  EXPECT_GT(full.ChangedShare(noSelection, {origin.x + t, origin.y, origin.x + t + e, origin.y + 3 * t}), 0.5f)
      << "the selection's outline right of the chain";
  int chipsSeen = 0;
  // Eight cells spread over the field, none of them in the hole or the selected chain.
  for (Cell cell : {Cell{0, 4}, Cell{1, 6}, Cell{2, 2}, Cell{5, 1}, Cell{6, 5}, Cell{7, 3}, Cell{3, 6}, Cell{4, 0}}) {
    if (full.ChangedShare(noChips, Around(field.At(cell).Position, t / 8, t / 8)) > 0.5f) ++chipsSeen;
  }
  EXPECT_EQ(8, chipsSeen) << "the chips at the middles of their cells";
  // The area runs from the first cell's centre to the last's, 7 tiles long and one high. The bolt
  // is thin within it, hence the low share of 0.05.
  EXPECT_GT(full.ChangedShare(plain, Around(rowStart + Point{3.5f * t, 0}, 3.5f * t, t / 2)), 0.05f)
      << "the bolt along row 6";
  const BonusFX* flight = nullptr;
  for (const auto& effect : GameFXHostInstance.ActiveFX) {
    // The host keeps effects of several types in one list, so the flight is found by its type.
    if (!flight) flight = dynamic_cast<const BonusFX*>(effect.get());
  }
  ASSERT_TRUE(flight);
  // The place comes from the effect's own progress, so the check follows the curve of the flight
  // wherever it is.
  Point flying = flight->PointAt(flight->Progress());
  EXPECT_GT(full.ChangedShare(plain, Around(flying, t / 4, t / 4)), 0.3f) << "the wildcard on its way";
}

}  // namespace

TEST_F(FieldWindowTest, ALevelWithLayersShowsItsCellsBonusesAndObstaclesWithTheirHitPoints) {
  Field& field = StartLevel(LayersLevel);
  if (!HasChipArt()) GTEST_SKIP() << "the assembled data folder holds no chip art";
  Frame full = DrawFrame();
  Keep(full, "field-layers.png");

  float t = TileSize;
  Tile& lock = field.At({6, 0});
  ASSERT_TRUE(lock.Obstacle);
  Frame noLock = DrawFrameWithout(lock.Obstacle);
  EXPECT_GT(full.ChangedShare(noLock, Around(lock.Position, t / 4, t / 4)), 0.3f) << "the lock";
  // Taking the fonts away removes all text at once; the small area at the lower left of the lock
  // limits the check to its digit.
  Frame noText = DrawFrameWithout(FontManagerPtr->Fonts);
  Point digit{lock.Position.x - 0.3f * t, lock.Position.y + 0.3f * t};
  EXPECT_GT(full.ChangedShare(noText, Around(digit, t / 8, t / 8)), 0.1f) << "its hit point";
  for (Cell cell : {Cell{3, 3}, Cell{4, 4}}) {
    Tile& bonus = field.At(cell);
    ASSERT_NE(NoBonus, bonus.BonusKind);
    // The chip below stays, so only what the bonus adds to it counts.
    Frame plainChip = DrawFrameWithout(bonus.BonusKind);
    EXPECT_GT(full.ChangedShare(plainChip, Around(bonus.Position, t / 2, t / 2)), 0.05f) << "the bonus " << cell.Row;
  }
  Tile& layered = field.At({3, 4});
  ASSERT_EQ(3, layered.TileLayers);
  Frame bare = DrawFrameWithout(layered.TileLayers);
  // A small spot near the cell's upper left corner, away from the chip in the middle. The limit
  // drops from 60 to 10 here, so that a faint change of shade counts too.
  Point corner{layered.Position.x - 0.4f * t, layered.Position.y - 0.4f * t};
  EXPECT_GT(full.ChangedShare(bare, Around(corner, t / 16, t / 16), 10), 0.5f) << "three layers over the cell";
}
