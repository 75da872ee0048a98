#include "engine/graphics/gl/RendererGLSDL2.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/text/FontManager.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A 64 x 32 atlas image: yellow left half, magenta right half; the region "right.png" is the right half.
Bytes AtlasPixels() {
  Bytes pixels;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      Bytes color = x < 32 ? Bytes{255, 255, 0, 255} : Bytes{255, 0, 255, 255};
      pixels.insert(pixels.end(), color.begin(), color.end());
    }
  }
  return pixels;
}

// 5 x 4 RGB: rows of 15 bytes, no multiple of 4. The left column is blue, the rest red.
Bytes NarrowRgbPixels() {
  Bytes pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      Bytes color = x == 0 ? Bytes{0, 0, 255} : Bytes{255, 0, 0};
      pixels.insert(pixels.end(), color.begin(), color.end());
    }
  }
  return pixels;
}

const char* AtlasFile =
    "<TextureAtlas>\n{\n   Name=scene\n   Texture=atlas.png\n"
    "   <Sprite>\n   {\n      Texture=right.png\n      OffsetX=32\n      OffsetY=0\n"
    "      Width=32\n      Height=32\n   }\n}\n";

struct Rgb {
  int r, g, b;
};

class ReadbackScene : public GLWindowTest {
 protected:
  void SetUp() override {
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    WriteSceneFiles();
  }

  void TearDown() override {
    FontManagerPtr->ReleaseAll();
    GLWindowTest::TearDown();
  }

  void WriteSceneFiles() {
    Folders.Data.WriteFile("red.png", AsText(EncodePng(16, 16, 4, SolidPixels(16, 16, {255, 0, 0, 255}))));
    Folders.Data.WriteFile("green.jpg", AsText(EncodeJpeg(16, 16, SolidPixels(16, 16, {0, 200, 0}))));
    Folders.Data.WriteFile("blue.webp", AsText(EncodeWebp(16, 16, SolidPixels(16, 16, {0, 0, 255, 255}))));
    Folders.Data.WriteFile("atlas.png", AsText(EncodePng(64, 32, 4, AtlasPixels())));
    Folders.Data.WriteFile("narrow.png", AsText(EncodePng(5, 4, 3, NarrowRgbPixels())));
    Folders.Data.WriteFile("scene.atlas", AtlasFile);
    Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ scene.atlas }\n");
    Folders.Data.WriteFile("DejaVuSans.ttf",
                           DefaultFontBytes());
    Folders.Mount();
    TextureManagerInstance.RegisterAllTextures();
    TextureManagerInstance.SwitchAtlasSet("_78", "_156");
    // Font 2 is the white one.
    FontManagerPtr->LoadFonts({"DejaVuSans.ttf", "DejaVuSans.ttf", "DejaVuSans.ttf"});
    FontManagerPtr->SelectFont(2);
  }

  void DrawTexture(const char* name, const Rect& where) {
    Graphics.BindTexture(TextureManagerInstance.FindTexture(name));
    Graphics.DrawQuadCentered(where.Center(), {where.Width(), where.Height()}, WholeImage, Color::White);
  }

  void DrawScene() {
    Graphics.BeginFrame();
    DrawTexture("red.png", {50, 50, 150, 150});
    DrawTexture("green.jpg", {200, 50, 300, 150});
    DrawTexture("blue.png", {350, 50, 450, 150});  // served by blue.webp
    DrawTexture("right.png", {500, 50, 600, 150});
    DrawTexture("narrow.png", {700, 50, 800, 130});
    Graphics.BindTexture(nullptr);
    Graphics.DrawQuadRotated({100, 250, 300, 290}, 90, WholeImage, Color::White);
    Graphics.PushClipRect({600, 300, 700, 400});
    Graphics.DrawQuadCentered({650, 350}, {200, 200}, WholeImage, Color::Red);
    Graphics.PopClipRect();
    FontManagerPtr->DrawText(1, u"Glowstone", {100, 480}, false, false);
    Graphics.EndFrame();
  }

  Rgb At(int x, int y) const {
    std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
    return {Frame[at], Frame[at + 1], Frame[at + 2]};
  }

  int BrightPixelsIn(const Rect& area) const {
    int count = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y) {
      for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); ++x) {
        Rgb pixel = At(x, y);
        if (pixel.r > 128 && pixel.g > 128 && pixel.b > 128) ++count;
      }
    }
    return count;
  }

  MountedFolders Folders;
  Bytes Frame;
  int Width = 0;
  int Height = 0;
};

void ExpectColor(Rgb actual, Rgb expected, const char* label) {
  SCOPED_TRACE(label);
  constexpr int Tolerance = 8;
  EXPECT_NEAR(actual.r, expected.r, Tolerance);
  EXPECT_NEAR(actual.g, expected.g, Tolerance);
  EXPECT_NEAR(actual.b, expected.b, Tolerance);
}

TEST_F(ReadbackScene, DrawsTexturesRotationClippingAndText) {
  DrawScene();
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  ASSERT_GE(Width, 820);
  ASSERT_GE(Height, 560);
  GL->ReadFrame(Frame);
  ASSERT_EQ(Frame.size(), static_cast<std::size_t>(Width) * Height * 4);

  std::string artefact = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/graphics-readback.png";
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;

  ExpectColor(At(10, 10), {0, 0, 0}, "cleared to black");
  ExpectColor(At(100, 100), {255, 0, 0}, "PNG");
  ExpectColor(At(250, 100), {0, 200, 0}, "JPEG");
  ExpectColor(At(400, 100), {0, 0, 255}, "WebP in place of the PNG name");
  ExpectColor(At(550, 100), {255, 0, 255}, "atlas region");
  ExpectColor(At(505, 55), {255, 0, 255}, "atlas region edge stays inside the region");
  ExpectColor(At(705, 125), {0, 0, 255}, "narrow RGB rows, left column at the bottom");
  ExpectColor(At(795, 55), {255, 0, 0}, "narrow RGB rows, right column at the top");
  ExpectColor(At(200, 200), {255, 255, 255}, "rotated quad reaches up");
  ExpectColor(At(120, 270), {0, 0, 0}, "rotated quad left its unrotated place");
  ExpectColor(At(650, 350), {255, 0, 0}, "inside the clip rectangle");
  ExpectColor(At(580, 350), {0, 0, 0}, "left of the clip rectangle");
  ExpectColor(At(650, 420), {0, 0, 0}, "below the clip rectangle");

  float textWidth = 0;
  float textHeight = 0;
  FontManagerPtr->MeasureText(1, u"Glowstone", textWidth, textHeight);
  Rect textBox{100, 480, 100 + textWidth, 480 + textHeight};
  EXPECT_GT(BrightPixelsIn(textBox), 1000) << "shaped text drawn in white";
  EXPECT_EQ(BrightPixelsIn({100 + textWidth + 2, 480, 100 + textWidth + 60, 480 + textHeight}), 0)
      << "nothing right of the measured width";
}

// Many small quads over each other, of several pictures, colours, alphas, angles and modes, the
// way a frame of the game lays them; after each one the renderer is made to draw what it gathered
// when drawnOneByOne.
void DrawQuadMix(RendererGLSDL2& gl, bool drawnOneByOne) {
  const char* pictures[] = {"red.png", "green.jpg", "right.png", "right.png", nullptr};
  const Color colours[] = {Color::White, {1, 0.5f, 0.25f, 0.6f}, {0.2f, 0.9f, 1, 1}};
  Graphics.BeginFrame();
  for (int i = 0; i < 60; ++i) {
    const char* picture = pictures[i % 5];
    Graphics.BindTexture(picture ? TextureManagerInstance.FindTexture(picture) : nullptr);
    if (i == 30) Graphics.PushBlendMode(BlendAdditive);
    if (i == 45) Graphics.PopBlendMode();
    float x = 40.0f + static_cast<float>(i % 12) * 37.5f;
    float y = 40.0f + static_cast<float>(i / 12) * 41.3f;
    Graphics.DrawQuadRotated({x, y, x + 71.7f, y + 53.2f}, static_cast<float>(i * 13 % 90), WholeImage,
                             colours[i % 3]);
    if (drawnOneByOne) gl.SetViewport();
  }
  Graphics.EndFrame();
}

TEST_F(ReadbackScene, QuadsDrawnTogetherCoverThePixelsTheyCoverDrawnOneByOne) {
  Bytes oneByOne;
  DrawQuadMix(*GL, true);
  GL->ReadFrame(oneByOne);
  DrawQuadMix(*GL, false);
  GL->ReadFrame(Frame);
  ASSERT_FALSE(Frame.empty());
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  std::string artefact = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/graphics-batched-quads.png";
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
  EXPECT_GT(BrightPixelsIn({40, 40, 500, 260}), 1000) << "the quads are drawn";
  std::size_t differing = 0;
  for (std::size_t i = 0; i < Frame.size(); ++i) differing += Frame[i] != oneByOne[i];
  EXPECT_EQ(differing, 0u) << "bytes that differ";
}

// The real window on the display.
class RealWindow : public GLWindowTest {
 protected:
  // Events taken in, until the window's position is the one given or a deadline for a loaded machine.
  static bool WaitForPosition(int x, int y) {
    auto deadline = std::chrono::steady_clock::now() + ResizeDeadline;
    int atX = 0;
    int atY = 0;
    WindowEvent event;
    do {
      while (SharedPlatform().PollEvent(event)) {
      }
      SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &atX, &atY);
      if (atX == x && atY == y) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "the window stayed at " << atX << ", " << atY;
    return false;
  }
};

TEST_F(RealWindow, LeavingFullScreenCentresTheWindowAndTheRendererTakesItsSize) {
  GameWindow->SetFullscreen(true);
  GameWindow->SetFullscreen(false);
  int screenWidth = 0;
  int screenHeight = 0;
  Platform.ScreenSize(screenWidth, screenHeight);
  int width = 0;
  int height = 0;
  Platform.DrawableSize(width, height);
  EXPECT_EQ(GL->GetWidth(), width);
  EXPECT_EQ(GL->GetHeight(), height);
  WaitForPosition((screenWidth - width) / 2, (screenHeight - height) / 2);
}

}  // namespace
