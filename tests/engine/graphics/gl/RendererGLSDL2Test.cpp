#include "engine/graphics/gl/RendererGLSDL2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/sdl/GLXCopyingVisual.h"
#include "engine/text/FontManager.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"
#include "tests/support/DrawNextFrameWhole.h"
#include "tests/engine/graphics/gl/WindowManagerStandIn.h"
#include "tests/engine/graphics/gl/XWindowView.h"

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

// 64 x 32 RGBA of neighbours that differ a good deal, so that any mix of two shows.
Bytes NoisePixels() {
  Bytes pixels;
  for (int i = 0; i < 64 * 32; ++i) {
    auto mixed = static_cast<std::uint8_t>(i * 97 % 251);
    pixels.insert(pixels.end(), {mixed, static_cast<std::uint8_t>(255 - mixed), static_cast<std::uint8_t>(i * 31 % 256), 255});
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

// Where the renderer keeps the frame last shown: in the window's back buffer, where the window's
// swaps leave it as it was, or in a picture of its own.
enum class KeptIn { BackBuffer, OwnPicture };

std::string KeptInName(const testing::TestParamInfo<KeptIn>& info) {
  return info.param == KeptIn::BackBuffer ? "BackBuffer" : "OwnPicture";
}

class KeptFrameWindowTest : public GLWindowTest, public testing::WithParamInterface<KeptIn> {
 protected:
  void SetUp() override {
    KeepFrameInBackBuffer = GetParam() == KeptIn::BackBuffer;
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (KeepFrameInBackBuffer && !GL->FramesKeptInBackBuffer()) {
      GTEST_SKIP() << "no window of this display keeps its back buffer across swaps";
    }
  }

  // The picture a test leaves, named apart for the renderer's own kept picture.
  std::string Artefact(const std::string& name) const {
    std::string suffix = GetParam() == KeptIn::BackBuffer ? "" : "-own-picture";
    return std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + name + suffix + ".png";
  }

  // As the main loop: a frame that drew again just what the window shows is not shown.
  void ShowIfChanged() {
    if (GL->FrameChanged()) Platform.SwapBuffers();
  }
};

class ReadbackScene : public KeptFrameWindowTest {
 protected:
  void SetUp() override {
    KeptFrameWindowTest::SetUp();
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
    Folders.Data.WriteFile("noise.png", AsText(EncodePng(64, 32, 4, NoisePixels())));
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

constexpr int ColorTolerance = 8;

void ExpectColor(Rgb actual, Rgb expected, const char* label) {
  SCOPED_TRACE(label);
  EXPECT_NEAR(actual.r, expected.r, ColorTolerance);
  EXPECT_NEAR(actual.g, expected.g, ColorTolerance);
  EXPECT_NEAR(actual.b, expected.b, ColorTolerance);
}

TEST_P(ReadbackScene, DrawsTexturesRotationClippingAndText) {
  DrawScene();
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  ASSERT_GE(Width, 820);
  ASSERT_GE(Height, 560);
  GL->ReadFrame(Frame);
  ASSERT_EQ(Frame.size(), static_cast<std::size_t>(Width) * Height * 4);

  std::string artefact = Artefact("graphics-readback");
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

TEST_P(ReadbackScene, QuadsDrawnTogetherCoverThePixelsTheyCoverDrawnOneByOne) {
  Bytes oneByOne;
  DrawQuadMix(*GL, true);
  GL->ReadFrame(oneByOne);
  DrawQuadMix(*GL, false);
  GL->ReadFrame(Frame);
  ASSERT_FALSE(Frame.empty());
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  std::string artefact = Artefact("graphics-batched-quads");
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
  EXPECT_GT(BrightPixelsIn({40, 40, 500, 260}), 1000) << "the quads are drawn";
  std::size_t differing = 0;
  for (std::size_t i = 0; i < Frame.size(); ++i) differing += Frame[i] != oneByOne[i];
  EXPECT_EQ(differing, 0u) << "bytes that differ";
}

// One step of a scene that moves a little at each: a picture turning as it leaves its last place,
// one added brightly as it rises, a quad sliding within a clip, a text that changes, over still ones.
void DrawStepOfAMovingScene(int step) {
  auto draw = [](const char* name, const Rect& where, const Color& colour) {
    Graphics.BindTexture(TextureManagerInstance.FindTexture(name));
    Graphics.DrawQuadCentered(where.Center(), {where.Width(), where.Height()}, WholeImage, colour);
  };
  auto moved = static_cast<float>(step);
  Graphics.BeginFrame();
  draw("green.jpg", {0, 0, 800, 560}, Color::White);
  Graphics.BindTexture(TextureManagerInstance.FindTexture("right.png"));
  Graphics.DrawQuadRotated({40 + 101.3f * moved, 60, 120 + 101.3f * moved, 120}, 17 * moved, WholeImage,
                           {1, 1, 1, 0.7f});
  draw("red.png", {600, 300, 700, 400}, Color::White);
  Graphics.PushBlendMode(BlendAdditive);
  draw("narrow.png", {300, 400 - 20 * moved, 380, 460 - 20 * moved}, {1, 1, 1, 0.5f});
  Graphics.PopBlendMode();
  Graphics.PushClipRect({100, 200, 260, 300});
  Graphics.BindTexture(nullptr);
  Graphics.DrawQuadCentered({100 + 25 * moved, 250}, {120, 120}, WholeImage, Color::Red);
  Graphics.PopClipRect();
  FontManagerPtr->DrawText(1, step % 2 ? u"Glowstone" : u"Trekstone", {500, 480}, false, false);
  Graphics.EndFrame();
}

std::size_t DifferingBytes(const Bytes& a, const Bytes& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing;
}

TEST_P(ReadbackScene, AFrameDrawnOnlyWhereItChangedShowsThePixelsOfItDrawnWhole) {
  XWindowView window(SDL_GL_GetCurrentWindow());
  if (!window.IsX11()) GTEST_SKIP() << "the window is no X11 one";
  auto show = [this](int step) {
    DrawStepOfAMovingScene(step);
    ShowIfChanged();
  };
  // The pictures and glyphs loaded, then the first step drawn whole onto the window and again,
  // whole, into the kept picture.
  for (int step : {0, 1, 0, 0}) show(step);
  long long screen = static_cast<long long>(GL->GetWidth()) * GL->GetHeight();
  Bytes whole;
  int shownWidth = 0;
  int shownHeight = 0;
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    show(step);
    long long drawn = GL->LastDrawnArea().PixelCount();
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, screen / 4) << "drawn only where it changed";
    GL->ReadFrame(Frame);
    Bytes shown = window.Pixels(shownWidth, shownHeight);
    DrawNextFrameWhole();
    show(step);
    EXPECT_EQ(GL->LastDrawnArea().PixelCount(), screen);
    GL->ReadFrame(whole);
    EXPECT_EQ(DifferingBytes(Frame, whole), 0u) << "bytes of the frame that differ";
    EXPECT_EQ(DifferingBytes(shown, window.Pixels(shownWidth, shownHeight)), 0u) << "bytes of the window that differ";
    // Drawn whole into the kept picture, ready for the next step.
    show(step);
  }
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  std::string artefact = Artefact("graphics-drawn-where-changed");
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
  ExpectColor(At(650, 350), {255, 0, 0}, "the still picture");
}

TEST_P(ReadbackScene, AFrameThatChangesNothingIsNeitherDrawnNorShownUntilTheWindowLosesItsPicture) {
  for (int step : {0, 1, 0, 1}) DrawStepOfAMovingScene(step);
  EXPECT_TRUE(GL->FrameChanged());
  Bytes before;
  GL->ReadFrame(before);
  DrawStepOfAMovingScene(1);
  EXPECT_FALSE(GL->FrameChanged());
  EXPECT_TRUE(GL->LastDrawnArea().Empty());
  GL->ReadFrame(Frame);
  EXPECT_EQ(DifferingBytes(Frame, before), 0u) << "the kept picture still holds the frame";
  GL->PictureLost();
  DrawStepOfAMovingScene(1);
  EXPECT_TRUE(GL->FrameChanged()) << "shown again";
  EXPECT_TRUE(GL->LastDrawnArea().Empty());
  DrawStepOfAMovingScene(1);
  EXPECT_FALSE(GL->FrameChanged()) << "once";
}

TEST_P(ReadbackScene, AQuadShowingItsPictureTexelForTexelGivesThePixelsOfItDrawnFiltered) {
  // The same rectangle as a quad, which may be drawn unfiltered, and as two triangles, which are
  // always filtered; once at its size on whole pixels, once mirrored.
  auto draw = [this](bool asQuad, float left, float right) {
    Graphics.BeginFrame();
    Graphics.BindTexture(TextureManagerInstance.FindTexture("noise.png"));
    Vertex corners[4];
    const float xs[] = {left, right, left, right};
    const float ys[] = {100, 100, 132, 132};
    for (int i = 0; i < 4; ++i) {
      corners[i].x = xs[i];
      corners[i].y = ys[i];
      corners[i].u = i % 2 == 0 ? 0.0f : 1.0f;
      corners[i].v = i < 2 ? 0.0f : 1.0f;
      std::fill(std::begin(corners[i].color), std::end(corners[i].color), 255);
    }
    if (asQuad) {
      GL->DrawTriangleStrip(corners, 4);
    } else {
      const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]};
      GL->DrawTriangles(triangles, 6);
    }
    Graphics.EndFrame();
    DrawNextFrameWhole();
    Bytes frame;
    GL->ReadFrame(frame);
    return frame;
  };
  for (float mirror : {0.0f, 1.0f}) {
    SCOPED_TRACE(mirror);
    float left = mirror ? 364 : 300;
    float right = mirror ? 300 : 364;
    Bytes filtered = draw(false, left, right);
    Bytes quad = draw(true, left, right);
    Frame = quad;
    Width = GL->GetWidth();
    Height = GL->GetHeight();
    std::string artefact = Artefact("graphics-texel-for-texel");
    EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
    EXPECT_EQ(DifferingBytes(quad, filtered), 0u) << "bytes that differ";
    Rgb first = At(mirror ? 363 : 300, 100);
    ExpectColor(first, {0, 255, 0}, "the first texel, where it belongs");
  }
}

// A picture loaded outside a bind (ahead of the scene that shows it, or for its size) is bound
// on the renderer as it is made: the texture bound before must not be taken for bound still.
TEST_P(ReadbackScene, APictureLoadedOutsideABindLeavesTheNextDrawWithItsOwnTexture) {
  DrawNextFrameWhole();
  Graphics.BeginFrame();
  DrawTexture("red.png", {50, 50, 150, 150});
  TextureManagerInstance.LoadTexture(TextureManagerInstance.FindTexture("green.jpg"));
  DrawTexture("red.png", {200, 50, 300, 150});
  Graphics.EndFrame();
  GL->ReadFrame(Frame);
  Width = GL->GetWidth();
  Height = GL->GetHeight();
  std::string artefact = Artefact("graphics-loaded-outside-a-bind");
  EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(Width, Height, 4, Frame))) << artefact;
  ExpectColor(At(250, 100), {255, 0, 0}, "the second red quad");
}

// The real window on the display.
class RealWindow : public KeptFrameWindowTest {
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

TEST_P(RealWindow, IsAWindowWhoseSwapsKeepTheBackBufferWhereTheDisplayOffersOne) {
  if (FindGLXCopyingVisual() == 0) GTEST_SKIP() << "the display offers no such window";
  EXPECT_TRUE(Platform.SwapKeepsBackBuffer());
  EXPECT_EQ(GL->FramesKeptInBackBuffer(), GetParam() == KeptIn::BackBuffer);
}

TEST_P(RealWindow, LeavingFullScreenCentresTheWindowAndTheRendererTakesItsSize) {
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

// Full screen on a display where no window manager runs (Xvfb has none), so that no one answers
// the switch unless a stand-in says it will; SDL believes the window has the mode's size whatever
// the X server gives it, so the X window's real size and pixels are read apart from SDL.
class FullScreenOnX : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    View = std::make_unique<XWindowView>(SDL_GL_GetCurrentWindow());
    if (!View->IsX11()) GTEST_SKIP() << "the window is no X11 one";
    if (XWindowView::WindowManagerRuns()) GTEST_SKIP() << "a window manager runs on this display";
    if (WithStandIn) {
      StandIn = std::make_unique<WindowManagerStandIn>();
      ASSERT_TRUE(StandIn->Standing());
    }
    View->Size(WindowedWidth, WindowedHeight);
    GameWindow->SetFullscreen(true);
    TakeEvents();
    Platform.ScreenSize(ScreenWidth, ScreenHeight);
    View->Size(XWidth, XHeight);
  }

  void TearDown() override {
    StandIn.reset();
    RealWindow::TearDown();
  }

  // The waiting events taken in as the game's loop takes them: each size change read, each move
  // and press kept. SDL ends a poll at the marker its own event pump leaves in the queue, so an
  // empty poll is tried again.
  void TakeEvents() {
    WindowEvent event;
    for (int emptyPolls = 0; emptyPolls < 2;) {
      if (!Platform.PollEvent(event)) {
        ++emptyPolls;
      } else if (event.Type == WindowEvent::Kind::SizeChanged) {
        GameWindow->ReadClientSize();
      } else if (event.Type == WindowEvent::Kind::MouseMove) {
        LastMove = {event.X, event.Y};
      } else if (event.Type == WindowEvent::Kind::LeftDown) {
        LastPress = {event.X, event.Y};
        Pressed = true;
      } else if (event.Type == WindowEvent::Kind::Activate || event.Type == WindowEvent::Kind::Deactivate) {
        Focused = event.Type == WindowEvent::Kind::Activate;
      }
    }
  }

  // Events taken in until the condition holds or a deadline for a loaded machine passes.
  template <typename Condition>
  bool TakeEventsUntil(Condition holds) {
    auto deadline = std::chrono::steady_clock::now() + ResizeDeadline;
    do {
      TakeEvents();
      if (holds()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // A frame with a marker in the top-left and the bottom-right corner of the client area.
  void DrawCornerMarkers() {
    Graphics.UpdateScreenSize();
    Graphics.BeginFrame();
    Graphics.BindTexture(nullptr);
    float width = static_cast<float>(GameWindow->ClientWidth);
    float height = static_cast<float>(GameWindow->ClientHeight);
    Graphics.DrawQuadCentered({0, 0}, {2 * Marker, 2 * Marker}, WholeImage, Color::Green);
    Graphics.DrawQuadCentered({width, height}, {2 * Marker, 2 * Marker}, WholeImage, Color::Red);
    Graphics.EndFrame();
    Platform.SwapBuffers();
  }

  // The X window's pixels, read back whole.
  struct Shown {
    Bytes Pixels;
    int Width = 0;
    int Height = 0;
    Rgb At(int x, int y) const {
      std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 3;
      return {Pixels[at], Pixels[at + 1], Pixels[at + 2]};
    }
  };

  // Frames drawn and the X window read until both markers show in its corners, or a deadline
  // passes (Mesa takes up a new size at a buffer swap).
  Shown DrawUntilCornersShow(const char* pictureName) {
    auto deadline = std::chrono::steady_clock::now() + ResizeDeadline;
    Shown shown;
    do {
      DrawCornerMarkers();
      shown.Pixels = View->Pixels(shown.Width, shown.Height);
      if (CornersShow(shown)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    std::string artefact = Artefact(pictureName);
    EXPECT_TRUE(WriteBytesToFile(artefact, EncodePng(shown.Width, shown.Height, 3, shown.Pixels))) << artefact;
    return shown;
  }

  static bool IsColor(Rgb actual, Rgb expected) {
    return std::abs(actual.r - expected.r) <= ColorTolerance && std::abs(actual.g - expected.g) <= ColorTolerance &&
           std::abs(actual.b - expected.b) <= ColorTolerance;
  }

  static bool CornersShow(const Shown& shown) {
    if (shown.Pixels.empty()) return false;
    constexpr int Inside = static_cast<int>(Marker) / 2;
    return IsColor(shown.At(Inside, Inside), {0, 255, 0}) &&
           IsColor(shown.At(shown.Width - Inside, shown.Height - Inside), {255, 0, 0});
  }

  void ExpectCornersShown(const Shown& shown) {
    ASSERT_FALSE(shown.Pixels.empty()) << "the X window could not be read";
    constexpr int Inside = static_cast<int>(Marker) / 2;
    constexpr int Outside = static_cast<int>(Marker) + 4;
    ExpectColor(shown.At(Inside, Inside), {0, 255, 0}, "the top-left marker in the window's corner");
    ExpectColor(shown.At(shown.Width - Inside, shown.Height - Inside), {255, 0, 0},
                "the bottom-right marker in the window's corner");
    ExpectColor(shown.At(shown.Width - Outside, shown.Height - Inside), {0, 0, 0},
                "left of the bottom-right marker: the frame is not stretched");
    ExpectColor(shown.At(shown.Width - Inside, shown.Height - Outside), {0, 0, 0},
                "above the bottom-right marker: the frame is not stretched");
  }

  // The pointer moved onto the bottom-right marker reaches the game at the marker's place.
  void ExpectPointerOnTheBottomRightMarker() {
    int x = GameWindow->ClientWidth - static_cast<int>(Marker) / 2;
    int y = GameWindow->ClientHeight - static_cast<int>(Marker) / 2;
    View->MovePointerTo(x, y);
    auto onMarker = [&] { return LastMove.x == static_cast<float>(x) && LastMove.y == static_cast<float>(y); };
    EXPECT_TRUE(TakeEventsUntil(onMarker))
        << "the last move reached the game at " << LastMove.x << ", " << LastMove.y << ", not " << x << ", " << y;
  }

  // The pointer put at a place on the screen, and seen there by the game.
  void RestPointerOnScreen(int x, int y) {
    int left = 0;
    int top = 0;
    View->Position(left, top);
    View->MovePointerToScreen(x, y);
    auto seen = [&] { return LastMove.x == static_cast<float>(x - left) && LastMove.y == static_cast<float>(y - top); };
    ASSERT_TRUE(TakeEventsUntil(seen)) << "the pointer reached the game at " << LastMove.x << ", " << LastMove.y;
  }

  // The switch made, and events taken until the window stands where the switch puts it: over the
  // screen, or centred as a window, or where it was while the window manager is still to act.
  void SwitchAndSettle(bool fullScreen) {
    int x = 0;
    int y = 0;
    View->Position(x, y);
    int left = fullScreen ? (WithStandIn ? x : 0) : (ScreenWidth - WindowedWidth) / 2;
    int top = fullScreen ? (WithStandIn ? y : 0) : (ScreenHeight - WindowedHeight) / 2;
    GameWindow->SetFullscreen(fullScreen);
    ASSERT_TRUE(TakeEventsUntil([&] {
      View->Position(x, y);
      return x == left && y == top;
    })) << "the window stands at " << x << ", " << y << ", not " << left << ", " << top;
  }

  // The window moves under the pointer at rest at every switch, and the pointer stays where the
  // player's hand left it.
  void ExpectPointerToStayAcrossSwitches() {
    // Inside the full-screen window and the centred one alike.
    int restX = ScreenWidth / 2 + 46;
    int restY = ScreenHeight / 2 - 4;
    RestPointerOnScreen(restX, restY);
    if (HasFatalFailure()) return;
    struct Case {
      const char* Label;
      bool FullScreen;
    } cases[] = {{"back to a window", false},
                 {"into full screen", true},
                 {"back to a window again", false},
                 {"into full screen again", true}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Label);
      SwitchAndSettle(c.FullScreen);
      if (HasFatalFailure()) return;
      int x = 0;
      int y = 0;
      View->PointerOnScreen(x, y);
      EXPECT_EQ(x, restX);
      EXPECT_EQ(y, restY);
    }
  }

  static constexpr float Marker = 16;

  // Set by a derived SetUp before this one's: a stand-in says a window manager carries the switch out.
  bool WithStandIn = false;
  std::unique_ptr<WindowManagerStandIn> StandIn;
  std::unique_ptr<XWindowView> View;
  Point LastMove;
  Point LastPress;
  bool Pressed = false;
  bool Focused = false;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  // The X window's size before the switch, and after it.
  int WindowedWidth = 0;
  int WindowedHeight = 0;
  int XWidth = 0;
  int XHeight = 0;
};

class FullScreenWithoutWindowManager : public FullScreenOnX {};

class FullScreenUnderAWindowManager : public FullScreenOnX {
 protected:
  void SetUp() override {
    WithStandIn = true;
    FullScreenOnX::SetUp();
  }
};

TEST_P(FullScreenWithoutWindowManager, TheWindowCoversTheScreenAndTheFrameFillsIt) {
  int x = -1;
  int y = -1;
  View->Position(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(XWidth, ScreenWidth) << "the window stayed " << XWidth << " x " << XHeight;
  EXPECT_EQ(XHeight, ScreenHeight);
  EXPECT_EQ(GameWindow->ClientWidth, ScreenWidth);
  EXPECT_EQ(GameWindow->ClientHeight, ScreenHeight);
  EXPECT_EQ(GL->GetWidth(), ScreenWidth);
  EXPECT_EQ(GL->GetHeight(), ScreenHeight);

  Shown shown = DrawUntilCornersShow("fullscreen-without-window-manager");
  EXPECT_EQ(shown.Width, ScreenWidth);
  EXPECT_EQ(shown.Height, ScreenHeight);
  ExpectCornersShown(shown);

  ExpectPointerOnTheBottomRightMarker();
}

TEST_P(FullScreenWithoutWindowManager, LeavingGivesBackTheWindowedSizeCentred) {
  GameWindow->SetFullscreen(false);
  int left = (ScreenWidth - WindowedWidth) / 2;
  int top = (ScreenHeight - WindowedHeight) / 2;
  int x = 0;
  int y = 0;
  auto windowed = [&] {
    View->Size(XWidth, XHeight);
    View->Position(x, y);
    return XWidth == WindowedWidth && XHeight == WindowedHeight && x == left && y == top;
  };
  EXPECT_TRUE(TakeEventsUntil(windowed)) << "the window is " << XWidth << " x " << XHeight << " at " << x << ", " << y
                                         << ", not " << WindowedWidth << " x " << WindowedHeight << " at " << left
                                         << ", " << top;
  EXPECT_EQ(GameWindow->ClientWidth, WindowedWidth);
  EXPECT_EQ(GameWindow->ClientHeight, WindowedHeight);
  EXPECT_EQ(GL->GetWidth(), WindowedWidth);
  EXPECT_EQ(GL->GetHeight(), WindowedHeight);

  Shown shown = DrawUntilCornersShow("windowed-after-full-screen");
  EXPECT_EQ(shown.Width, WindowedWidth);
  EXPECT_EQ(shown.Height, WindowedHeight);
  ExpectCornersShown(shown);
}

// The window moves under a pointer at rest, and the pointer's place in it with it.
TEST_P(FullScreenWithoutWindowManager, AClickBeforeAnyMotionAfterASwitchLandsWhereThePointerIs) {
  struct Case {
    const char* Label;
    bool FullScreen;
  } cases[] = {{"back to a window", false}, {"into full screen", true}};
  // Inside the full-screen window and the centred one alike.
  int restX = ScreenWidth / 2 + 7;
  int restY = ScreenHeight / 2 + 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    RestPointerOnScreen(restX, restY);
    SwitchAndSettle(c.FullScreen);
    if (HasFatalFailure()) return;
    int left = 0;
    int top = 0;
    View->Position(left, top);
    Pressed = false;
    View->ClickFromOutside();
    ASSERT_TRUE(TakeEventsUntil([&] { return Pressed; })) << "the click never reached the game";
    EXPECT_EQ(LastPress.x, static_cast<float>(restX - left));
    EXPECT_EQ(LastPress.y, static_cast<float>(restY - top));
  }
}

TEST_P(FullScreenWithoutWindowManager, ThePointerStaysWhereItIsAcrossEverySwitch) {
  ExpectPointerToStayAcrossSwitches();
}

TEST_P(FullScreenWithoutWindowManager, AWindowGivenTheFocusAsItReturnsToFullScreenIsToldWhileTheGameWaits) {
  View->GiveFocusFromOutside();
  ASSERT_TRUE(TakeEventsUntil([&] { return Focused; })) << "the window never had the focus";
  View->TakeFocusAwayFromOutside();
  ASSERT_TRUE(TakeEventsUntil([&] { return !Focused; })) << "the window kept the focus";
  // The switch made again, as SDL makes it when a full-screen window comes back, and the focus
  // given as a window manager gives it then; the game, inactive, waits for events.
  GameWindow->SetFullscreen(false);
  GameWindow->SetFullscreen(true);
  View->GiveFocusFromOutside();
  std::atomic<bool> told{false};
  std::thread waker([&] {
    auto deadline = std::chrono::steady_clock::now() + ResizeDeadline;
    while (!told && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!told) Platform.PostQuit();
  });
  WindowEvent event;
  do {
    if (!Platform.WaitEvent(event)) break;
  } while (event.Type != WindowEvent::Kind::Activate && event.Type != WindowEvent::Kind::Quit);
  told = true;
  waker.join();
  TakeEvents();
  EXPECT_EQ(event.Type, WindowEvent::Kind::Activate) << "the wait ended only when the game gave up on it";
}


TEST_P(FullScreenUnderAWindowManager, TheGameLeavesTheSwitchToItAndDrawsForTheWindowItHas) {
  EXPECT_EQ(XWidth, WindowedWidth) << "the game placed the window itself";
  EXPECT_EQ(XHeight, WindowedHeight);
  EXPECT_EQ(GameWindow->ClientWidth, XWidth) << "the screen is " << ScreenWidth << " wide";
  EXPECT_EQ(GameWindow->ClientHeight, XHeight) << "the screen is " << ScreenHeight << " high";
  EXPECT_EQ(GL->GetWidth(), XWidth);
  EXPECT_EQ(GL->GetHeight(), XHeight);

  Shown shown = DrawUntilCornersShow("fullscreen-left-to-the-window-manager");
  EXPECT_EQ(shown.Width, XWidth) << "the window was resized after all";
  EXPECT_EQ(shown.Height, XHeight);
  ExpectCornersShown(shown);

  ExpectPointerOnTheBottomRightMarker();
}

TEST_P(FullScreenUnderAWindowManager, AWindowManagerThatCarriesTheSwitchOutLaterResizesTheFrame) {
  View->MoveResizeFromOutside(0, 0, ScreenWidth, ScreenHeight);
  EXPECT_TRUE(TakeEventsUntil(
      [&] { return GameWindow->ClientWidth == ScreenWidth && GameWindow->ClientHeight == ScreenHeight; }))
      << "the client stayed at " << GameWindow->ClientWidth << " x " << GameWindow->ClientHeight;
  EXPECT_EQ(GL->GetWidth(), ScreenWidth);
  EXPECT_EQ(GL->GetHeight(), ScreenHeight);
  ExpectCornersShown(DrawUntilCornersShow("fullscreen-carried-out-later"));
  ExpectPointerOnTheBottomRightMarker();
}

TEST_P(FullScreenUnderAWindowManager, ThePointerStaysWhereItIsAcrossEverySwitch) {
  ExpectPointerToStayAcrossSwitches();
}

INSTANTIATE_TEST_SUITE_P(KeptIn, ReadbackScene, testing::Values(KeptIn::BackBuffer, KeptIn::OwnPicture), KeptInName);
INSTANTIATE_TEST_SUITE_P(KeptIn, RealWindow, testing::Values(KeptIn::BackBuffer, KeptIn::OwnPicture), KeptInName);
INSTANTIATE_TEST_SUITE_P(KeptIn, FullScreenWithoutWindowManager,
                         testing::Values(KeptIn::BackBuffer, KeptIn::OwnPicture), KeptInName);
INSTANTIATE_TEST_SUITE_P(KeptIn, FullScreenUnderAWindowManager,
                         testing::Values(KeptIn::BackBuffer, KeptIn::OwnPicture), KeptInName);

}  // namespace
