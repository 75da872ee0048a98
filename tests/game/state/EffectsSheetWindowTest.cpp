// A sheet of every particle effect of the default data, drawn through the real renderer in a real
// window, and kept as a picture for a person to judge the effects by. Each effect runs for a while
// in a cell of its own; a cell in which nothing shows means an effect a player would never see.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleEffectReader.h"
#include "game/state/EffectsDescription.h"
#include "tests/game/state/RuntimeData.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"

namespace {

constexpr int Columns = 7;
constexpr float CellWidth = 140;
constexpr float CellHeight = 150;
// Between the cells the window's black shows.
constexpr int CellMargin = 2;
constexpr int EffectLayer = 5;
// The scale of the game's cell effects at the tile size 78.
constexpr float EffectScale = 78.0f / 156.0f;
constexpr float FrameMs = 16;
constexpr int Frames = 15;
// The dark slate of the field's cells, which the effects are seen over, and its bytes in the frame.
const Color Backdrop{0.16f, 0.17f, 0.28f, 1};
constexpr int BackdropRgb[] = {41, 43, 71};
// A pixel that differs by more than this (summed over red, green and blue) shows an effect.
constexpr int LitDifference = 24;
// Even the smallest effect, a blink or a trail standing still, covers more pixels than this.
constexpr int LeastLitPixels = 20;

Point CellCentre(int index) {
  float column = static_cast<float>(index % Columns);
  float row = static_cast<float>(index / Columns);
  return {CellWidth * (column + 0.5f), CellHeight * (row + 0.5f)};
}

class EffectsSheetWindowTest : public GLWindowTest {
 protected:
  void SetUp() override {
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TextureManagerInstance.RegisterAllTextures();
  }

  void TearDown() override {
    ShutdownFX();
    GLWindowTest::TearDown();
  }

  void DrawSheet(int cells) {
    Graphics.BeginFrame();
    Graphics.BindTexture(nullptr);
    Point size{CellWidth - 2 * CellMargin, CellHeight - 2 * CellMargin};
    for (int i = 0; i < cells; ++i) Graphics.DrawQuadCentered(CellCentre(i), size, WholeImage, Backdrop);
    FXHostInstance->DrawLayer(EffectLayer);
    Graphics.EndFrame();
  }

  // Pixels of a cell that differ from the backdrop.
  int LitPixelsIn(int index) const {
    Point centre = CellCentre(index);
    int left = static_cast<int>(centre.x - CellWidth / 2) + CellMargin;
    int right = static_cast<int>(centre.x + CellWidth / 2) - CellMargin;
    int top = static_cast<int>(centre.y - CellHeight / 2) + CellMargin;
    int bottom = static_cast<int>(centre.y + CellHeight / 2) - CellMargin;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel) {
          difference += std::abs(Frame[at + channel] - BackdropRgb[channel]);
        }
        if (difference > LitDifference) ++count;
      }
    }
    return count;
  }

  RuntimeData Data;
  std::vector<std::uint8_t> Frame;
  int Width = 0;
};

TEST_F(EffectsSheetWindowTest, EveryEffectShowsInItsCell) {
  std::string particleFile = LoadEffectsDescription();
  InitParticles(particleFile);
  std::vector<ParticleEmitterSettings> emitters = ReadParticleEffects(RuntimeData::Read(particleFile, false));
  ASSERT_FALSE(emitters.empty());
  for (int i = 0; i < static_cast<int>(emitters.size()); ++i) {
    const std::string& name = emitters[i].Name;
    ASSERT_NE(SpawnParticles(0, EffectLayer, CellCentre(i), name, EffectScale), nullptr) << name;
  }
  for (int frame = 0; frame < Frames; ++frame) {
    FrameDeltaMs = FrameMs;
    FXHostInstance->Update();
  }
  DrawSheet(static_cast<int>(emitters.size()));
  Width = GL->GetWidth();
  int height = GL->GetHeight();
  ASSERT_GE(static_cast<float>(Width), CellWidth * Columns);
  ASSERT_GE(static_cast<float>(height), CellHeight * static_cast<float>((emitters.size() + Columns - 1) / Columns));
  GL->ReadFrame(Frame);
  std::string artefact = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/effects-sheet.png";
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, height, 4, Frame))) << artefact;
  for (int i = 0; i < static_cast<int>(emitters.size()); ++i) {
    EXPECT_GT(LitPixelsIn(i), LeastLitPixels) << emitters[i].Name << " shows nothing";
  }
}

}  // namespace
