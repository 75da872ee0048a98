// How much the drawing layer costs: quads through Graphics on the recording and the null renderer
// (CPU only), and whole frames on Mesa's software OpenGL in a real SDL2 window (needs a display,
// e.g. xvfb-run): an empty frame (clear and swap) beside 2,000 textured quads and 20 lines of text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/null/NullRenderer.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/DefaultFont.h"

namespace {

constexpr int QuadsPerBatch = 1000;
constexpr int FrameQuads = 2000;
constexpr int FrameTextLines = 20;

void DrawQuadBatch(Texture& texture) {
  Graphics.BindTexture(&texture);
  for (int i = 0; i < QuadsPerBatch; ++i) {
    float x = static_cast<float>(i % 40) * 20;
    float y = static_cast<float>(i / 40) * 20;
    Graphics.DrawQuadCentered({x, y}, {18, 18}, WholeImage, Color::White);
  }
}

void BM_QuadsThroughGraphicsRecording(benchmark::State& state) {
  auto renderer = std::make_unique<RecordingRenderer>();
  RecordingRenderer& recording = *renderer;
  Graphics.UseRenderer(std::move(renderer));
  Graphics.Init();
  Texture texture("chips.png");
  texture.RendererId = 1;
  for (auto _ : state) {
    DrawQuadBatch(texture);
    recording.ClearLog();
  }
  state.SetItemsProcessed(state.iterations() * QuadsPerBatch);
  ResetEngineServices();
}
BENCHMARK(BM_QuadsThroughGraphicsRecording);

void BM_QuadsThroughGraphicsNull(benchmark::State& state) {
  Graphics.UseRenderer(std::make_unique<NullRenderer>());
  Graphics.Init();
  Texture texture("chips.png");
  texture.RendererId = 1;
  for (auto _ : state) DrawQuadBatch(texture);
  state.SetItemsProcessed(state.iterations() * QuadsPerBatch);
  ResetEngineServices();
}
BENCHMARK(BM_QuadsThroughGraphicsNull);

// One real window with the OpenGL renderer, a 64 x 64 texture and the default font.
class OpenGLScene {
 public:
  bool Open() {
    if (!std::getenv("DISPLAY") || !Host.Init()) return false;
    GameWindow = std::make_unique<Window>(Host);
    if (!GameWindow->Handle) return false;
    MainWindow = GameWindow.get();
    Host.ShowMainWindow(WindowShow::Normal);
    auto renderer = std::make_unique<RendererGLSDL2>();
    // Frames are to be counted as fast as they come, not at the display's refresh.
    renderer->PaceToDisplay = false;
    GL = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    if (!Graphics.Init()) return false;
    Folders.WriteFile("chips.png", ToText(EncodePng(64, 64, 4, SolidPixels(64, 64, {200, 120, 40, 255}))));
    Folders.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    DataFolderPath = Folders.Path();
    UserFolderPath = Users.Path();
    FileSystemInstance.Mount();
    TextureManagerInstance.RegisterAllTextures();
    FontManagerPtr->LoadFonts({"DejaVuSans.ttf", "DejaVuSans.ttf", "DejaVuSans.ttf"});
    FontManagerPtr->SelectFont(2);
    return true;
  }

  ~OpenGLScene() {
    FontManagerPtr->ReleaseAll();
    if (GL) GL->Shutdown();
    MainWindow = nullptr;
    ResetEngineServices();
  }

  void Swap() { Host.SwapBuffers(); }

 private:
  static std::string ToText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

  PlatformSDL2 Host;
  std::unique_ptr<Window> GameWindow;
  RendererGLSDL2* GL = nullptr;
  TemporaryFolder Folders;
  TemporaryFolder Users;
};

void DrawBusyFrame() {
  Graphics.BindTexture(TextureManagerInstance.FindTexture("chips.png"));
  for (int i = 0; i < FrameQuads; ++i) {
    float x = static_cast<float>(i % 50) * 20 + 10;
    float y = static_cast<float>(i / 50) * 15 + 10;
    Graphics.DrawQuadCentered({x, y}, {40, 40}, WholeImage, Color::White);
  }
  for (int line = 0; line < FrameTextLines; ++line) {
    // Changing numbers, as a score display shows them.
    std::string score = "Score " + std::to_string(line * 1000 + static_cast<int>(Graphics.DrawCallCount % 7));
    FontManagerPtr->DrawText(0.4f, WidenString(score), {20, 30.0f * line}, false, false);
  }
}

// One window for every run: SDL and Mesa start once, as in the game.
OpenGLScene& SharedScene(bool& open) {
  static OpenGLScene* scene = nullptr;
  static bool opened = false;
  if (!scene) {
    scene = new OpenGLScene;
    opened = scene->Open();
  }
  open = opened;
  return *scene;
}

void RunFrames(benchmark::State& state, bool busy) {
  bool open = false;
  OpenGLScene& scene = SharedScene(open);
  if (!open) {
    state.SkipWithError("no display for an OpenGL window (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    Graphics.BeginFrame();
    if (busy) DrawBusyFrame();
    Graphics.EndFrame();
    scene.Swap();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyFrameOpenGL(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuadsAndTextFrameOpenGL(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_QuadsAndTextFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
