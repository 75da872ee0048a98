// The achievement scene paying a goal, a comic page and the booster information, drawn from the
// default data through the real renderer in a real window, on a wide, a 4:3 and a tall screen.
// Each frame is kept as a picture for a person to judge, and checked for what must show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsRecording.h"
#include "tests/game/state/RuntimeData.h"
#include "tests/meta/SceneFrame.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/ScreenShape.h"

namespace {

constexpr float FrameMs = 10;
// A pixel brighter than this in every channel is the pale plate that carries the texts.
constexpr int PlateLevel = 170;
// A pixel that differs by more than this (summed over red, green and blue) was drawn differently.
constexpr int Difference = 40;

// The shapes of 1280 x 720, 1024 x 768 and 768 x 1024 screens, no larger than the window the test
// starts with: a window made at one size does not grow.
const ScreenShape Shapes[] = {{"1024x576", 1024, 576}, {"1024x768", 1024, 768}, {"576x768", 576, 768}};
// The comic also in the windows a 1024 x 768 screen gives, either way round.
const ScreenShape ComicShapes[] = {{"1024x576", 1024, 576}, {"1024x768", 1024, 768}, {"576x768", 576, 768},
                                   {"819x614", 819, 614},   {"614x819", 614, 819}};

// Stands under the booster information as the in-level scene would: the level's background.
class BackdropScene : public BaseScene {
 public:
  void DrawBackground() override {
    if (GameTextures.Backgrounds.size() < 2) return;
    Graphics.BindTexture(GameTextures.Backgrounds[1]);
    Graphics.DrawFullScreen();
  }
};

class ProgressionScenesWindowTest : public GLWindowTest {
 protected:
  void SetUp() override {
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TextureManagerInstance.RegisterAllTextures();
    std::vector<std::string> fonts;
    DescDocument(RuntimeData::Read(FontManager::FontListFile, true)).GetStringList(FontManager::FontListKey, fonts);
    FontManagerPtr->LoadFonts(fonts);
    for (const char* table : {"strings.txt", "achievements.txt", "boosters.txt", "comics.txt"}) {
      LocalizationInstance.LoadFile(table);
    }
    LoadMapBackgrounds();
    LoadBoosterTextures();
    InitParticles("particles.ptc");
    InstallMetaServices();
    InstallSceneMap();
    CreateAchievements();
    LoadAchievementRewards("ar.desc");
  }

  void TearDown() override {
    ShutdownFX();
    GUIRegistryInstance.DeleteAll();
    FontManagerPtr->ReleaseAll();
    GLWindowTest::TearDown();
  }

  void Resize(const ScreenShape& shape) {
    ResizeClient(shape.Width, shape.Height);
    GameWindow->ClientWidth = shape.Width;
    GameWindow->ClientHeight = shape.Height;
    Graphics.UpdateScreenSize();
    if (CurrentScene) CurrentScene->Reload();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) UpdateSceneFrame(FrameMs);
  }

  // Draws the frame (without the top effect layer when asked), reads it back and keeps it.
  std::vector<std::uint8_t> DrawAndRead(const std::string& picture, bool effects = true) {
    DrawSceneFrame(effects);
    std::vector<std::uint8_t> frame;
    GL->ReadFrame(frame);
    if (!picture.empty()) {
      std::string path = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + picture;
      EXPECT_TRUE(WriteBytesToFile(path, EncodePng(GL->GetWidth(), GL->GetHeight(), 4, frame))) << path;
    }
    return frame;
  }

  int Width() { return GL->GetWidth(); }
  int Height() { return GL->GetHeight(); }

  // The share of a rectangle's pixels (fractions of the screen) that are pale plate.
  double PlateShare(const std::vector<std::uint8_t>& frame, double left, double top, double right, double bottom) {
    int count = 0;
    int total = 0;
    for (int y = static_cast<int>(top * Height()); y < static_cast<int>(bottom * Height()); ++y) {
      for (int x = static_cast<int>(left * Width()); x < static_cast<int>(right * Width()); ++x) {
        std::size_t at = (static_cast<std::size_t>(y) * Width() + x) * 4;
        ++total;
        if (frame[at] > PlateLevel && frame[at + 1] > PlateLevel && frame[at + 2] > PlateLevel) ++count;
      }
    }
    return total ? static_cast<double>(count) / total : 0;
  }

  static int DifferingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int count = 0;
    for (std::size_t at = 0; at + 3 < a.size() && at + 3 < b.size(); at += 4) {
      int difference = std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]);
      if (difference > Difference) ++count;
    }
    return count;
  }

  RuntimeData Data;
};

TEST_F(ProgressionScenesWindowTest, TheAchievementScenePaysAReachedGoalWithSparks) {
  // 40 long chains go towards the hundred; at every screen a chain of 9 reaches "chain 8" anew.
  for (int chain = 0; chain < 40; ++chain) RecordChain(6, {});
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    CurrentScene = nullptr;
    Resize(shape);
    CreateAchievements();
    RecordChain(9, {});
    ASSERT_TRUE(GameHandOvers->OpenAchievementScene(false));
    // The first claim's sparks start at 360 ms and it is paid at 710 ms: at 620 ms it is under way.
    Frames(62);
    std::vector<std::uint8_t> plain = DrawAndRead("", false);
    std::vector<std::uint8_t> frame = DrawAndRead(std::string("achievements-") + shape.Name + ".png");
    EXPECT_GT(DifferingPixels(plain, frame), 200) << "the sparks show";
    EXPECT_GT(PlateShare(frame, 0.45, 0.4, 0.55, 0.6), 0.3) << "the panel's plate and cards in the middle";
    EXPECT_LT(PlateShare(frame, 0, 0, 0.03, 0.03), 0.1) << "the background in the corner";
    AchievementSceneInstance.Close(false);
  }
}

TEST_F(ProgressionScenesWindowTest, TheOpeningComicShowsItsPageCharactersAndText) {
  AddComicPageLayouts();
  LoadComics("comics.desc");
  CurrentLevelId = {1, 0};
  for (const ScreenShape& shape : ComicShapes) {
    SCOPED_TRACE(shape.Name);
    CurrentScene = nullptr;
    Resize(shape);
    ASSERT_TRUE(GameHandOvers->OpenComicsScene(0));
    Frames(60);
    ClickScene(Width() / 2.0f, Height() / 3.0f);
    Frames(2);
    EXPECT_EQ(1, ComicsSceneInstance.Page);
    std::vector<std::uint8_t> frame = DrawAndRead(std::string("comic-page-") + shape.Name + ".png");
    EXPECT_GT(PlateShare(frame, 0.4, 0.86, 0.6, 0.95), 0.5) << "the text box at the bottom";
    EXPECT_LT(PlateShare(frame, 0.4, 0.05, 0.6, 0.3), 0.05) << "the dusk sky above";
    ComicsSceneInstance.Close(false);
  }
}

TEST_F(ProgressionScenesWindowTest, TheBoosterInformationExplainsTheLevelsActionsAndBoosters) {
  CurrentLevel.InGameActions = {true, false, true, false, true, true};
  CurrentLevel.Session.Boosters = {2, 4, 12};
  BackdropScene level;
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    CurrentScene = nullptr;
    Resize(shape);
    level.SwitchTo();
    ASSERT_TRUE(GameHandOvers->OpenBoosterInformation(level, {}));
    Frames(6);
    ASSERT_EQ(&BoosterInfoSceneInstance, CurrentScene);
    std::vector<std::uint8_t> frame = DrawAndRead(std::string("booster-info-") + shape.Name + ".png");
    EXPECT_GT(PlateShare(frame, 0.45, 0.4, 0.55, 0.6), 0.3) << "the panel's plate and cards in the middle";
    BoosterInfoSceneInstance.OnBack();
    Frames(6);
    EXPECT_EQ(&level, CurrentScene);
  }
}

}  // namespace
