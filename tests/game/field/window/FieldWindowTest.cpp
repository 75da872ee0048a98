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
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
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
#include "tests/support/ImageEncoders.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Level 14 of the default data: fixed colours around a hole of four cells in the middle.
constexpr int ShownLevel = 14;
constexpr const char* FramePng = GLOWSTONETREK_TEST_ARTEFACT_DIR "/field-frame.png";
constexpr int FlightFrames = 12;
constexpr float FrameMs = 40.0f;
// A pixel counts as changed when its channels differ by this much in sum.
constexpr int ChangeThreshold = 60;

// SDL unloads Mesa's OpenGL driver when its video ends, and the driver leaves a few allocations
// behind that the leak checker can then no longer place; the platform therefore stays for the
// whole run.
PlatformSDL2& SharedPlatform() {
  static PlatformSDL2* platform = new PlatformSDL2;
  return *platform;
}

struct Frame {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }

  // The share of the area's pixels that differ from the other frame's.
  float ChangedShare(const Frame& other, const Rect& area) const {
    int changed = 0;
    int all = 0;
    for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(Height, static_cast<int>(area.bottom)); ++y) {
      for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(Width, static_cast<int>(area.right)); ++x) {
        const std::uint8_t* a = At(x, y);
        const std::uint8_t* b = other.At(x, y);
        int difference = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (difference > ChangeThreshold) ++changed;
        ++all;
      }
    }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
  }
};

std::vector<std::string> ListIn(const std::string& fileName, const std::string& key) {
  std::string text;
  std::vector<std::string> names;
  if (FileSystemInstance.ReadTextFile(fileName, text, true)) DescDocument(text).GetStringList(key, names);
  return names;
}

// The start-up's loading of what the field and its effects need, from the assembled data folder.
void LoadDefaultData(const std::string& userFolder) {
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  UserFolderPath = userFolder;
  FileSystemInstance.Mount();
  TextureManagerInstance.RegisterAllTextures();
  ChooseTileSize();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  FontManagerPtr->LoadFonts(ListIn("fonts.desc", "Fonts"));
  GameplaySettings.Load("gameplay.desc");
  for (const std::string& sprites : ListIn("sprites.preload", "PreloadedSprites")) {
    SpriteRegistryInstance.LoadSprites(sprites);
  }
  SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
  ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  InstallGameEffects();
  std::string particles = LoadEffectsDescription();
  LoadMapTextures();
  LoadGameFXResources(particles);
}

class FieldWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    if (!Platform.Init()) GTEST_SKIP() << "no window system: " << Platform.Error();
    GameWindow = std::make_unique<Window>(Platform);
    ASSERT_TRUE(GameWindow->Handle);
    MainWindow = GameWindow.get();
    Platform.ShowMainWindow(WindowShow::Normal);
    auto renderer = std::make_unique<RendererGLSDL2>();
    GL = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    ASSERT_TRUE(Graphics.Init());
    LoadDefaultData(User.Path());
  }

  void TearDown() override {
    CurrentField.reset();
    ShutdownFX();
    FontManagerPtr->ReleaseAll();
    if (GL) GL->Shutdown();
    MainWindow = nullptr;
  }

  // The level as the in-level scene starts it, its field in the middle of the window, in play.
  Field& StartLevel() {
    EXPECT_TRUE(CurrentLevel.LoadLevel(LevelFileName(ShownLevel)));
    EXPECT_TRUE(CurrentLevel.PrepareLevel());
    UnloadLevelTextures();
    LoadLevelTextures(ShownLevel);
    UnloadChipSpriteTextures();
    BuildChipSpriteSets();
    PreloadBonusTextures();
    CurrentField = std::make_unique<Field>();
    Field& field = *CurrentField;
    float side = TileSize * FieldColumns;
    field.Origin = {(Graphics.ScreenWidth - side) / 2, (Graphics.ScreenHeight - side) / 2};
    field.ParseLevel();
    CurrentLevel.StartLevelOnField(field.Grid);
    field.SetState(Play);
    return field;
  }

  Frame DrawFrame() {
    Graphics.BeginFrame();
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

  // The frame drawn without one list of the field's, put back afterwards.
  template <typename List>
  Frame DrawFrameWithout(List& list) {
    List kept = std::move(list);
    list = List();
    Frame frame = DrawFrame();
    list = std::move(kept);
    return frame;
  }

  static Rect Around(Point centre, float halfWidth, float halfHeight) {
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
  }

  PlatformSDL2& Platform = SharedPlatform();
  std::unique_ptr<Window> GameWindow;
  RendererGLSDL2* GL = nullptr;
  TemporaryFolder User;
};

TEST_F(FieldWindowTest, ALevelInPlayShowsItsOutlineChipsSelectionABoltAndAFlight) {
  Field& field = StartLevel();
  Rect uv;
  if (!ChipSprite(0, false, false, 0, uv)) GTEST_SKIP() << "the assembled data folder holds no chip art";

  // The player drags down the left column's three chips of colour 2.
  field.OnTouchDown(field.At({0, 0}).Position);
  field.OnTouchMove(field.At({1, 0}).Position);
  field.OnTouchMove(field.At({2, 0}).Position);
  ASSERT_EQ(Cell({2, 0}), field.Head);
  Frame plain = DrawFrame();

  // A wildcard flies to the lower right corner, and a row strike's bolt crackles along row 6.
  SpawnWildcardBonusFX(field, {7, 7}, FlightFrames * FrameMs * 2, 0);
  for (int frame = 0; frame < FlightFrames; ++frame) {
    FrameDeltaMs = FrameMs;
    GameFXHostInstance.Update();
  }
  const Point& rowStart = field.At({6, 0}).Position;
  const Point& rowEnd = field.At({6, 7}).Position;
  float reach = TileSize / 2 + TileBorderWidth / 2;
  GameFieldEffects->SpawnLightning({{rowStart.x - reach, rowStart.y}, {rowEnd.x + reach, rowEnd.y},
                                    TileSize * 0.25f, TileSize * 0.25f, 3.0f, 9.0f, field.At({6, 0}).ChipKind});

  Frame full = DrawFrame();
  std::filesystem::create_directories(GLOWSTONETREK_TEST_ARTEFACT_DIR);
  EXPECT_TRUE(WriteBytesToFile(FramePng, EncodePng(full.Width, full.Height, 4, full.Pixels))) << FramePng;
  Frame noBorder = DrawFrameWithout(field.BorderQuads);
  Frame noSelection = DrawFrameWithout(field.SelectionQuads);
  Frame noChips = DrawFrameWithout(ChipSpriteSets.Sets);

  float t = TileSize;
  float e = TileBorderWidth;
  Point origin = field.Origin;
  EXPECT_GT(full.ChangedShare(noBorder, {origin.x + t, origin.y - e, origin.x + 7 * t, origin.y}), 0.5f)
      << "the outline along the top";
  EXPECT_GT(full.ChangedShare(noBorder, {origin.x + 3 * t, origin.y + 3 * t, origin.x + 5 * t, origin.y + 3 * t + e}),
            0.5f)
      << "the outline along the hole's top";
  EXPECT_GT(full.ChangedShare(noSelection, {origin.x + t, origin.y, origin.x + t + e, origin.y + 3 * t}), 0.5f)
      << "the selection's outline right of the chain";
  int chipsSeen = 0;
  for (Cell cell : {Cell{0, 4}, Cell{1, 6}, Cell{2, 2}, Cell{5, 1}, Cell{6, 5}, Cell{7, 3}, Cell{3, 6}, Cell{4, 0}}) {
    if (full.ChangedShare(noChips, Around(field.At(cell).Position, t / 8, t / 8)) > 0.5f) ++chipsSeen;
  }
  EXPECT_EQ(8, chipsSeen) << "the chips at the middles of their cells";
  EXPECT_GT(full.ChangedShare(plain, Around(rowStart + Point{3.5f * t, 0}, 3.5f * t, t / 2)), 0.05f)
      << "the bolt along row 6";
  const BonusFX* flight = nullptr;
  for (const auto& effect : GameFXHostInstance.ActiveFX) {
    if (!flight) flight = dynamic_cast<const BonusFX*>(effect.get());
  }
  ASSERT_TRUE(flight);
  Point flying = flight->PointAt(flight->Progress());
  EXPECT_GT(full.ChangedShare(plain, Around(flying, t / 4, t / 4)), 0.3f) << "the wildcard on its way";
}

}  // namespace
