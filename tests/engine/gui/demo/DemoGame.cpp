/*
 * Runs a small menu and dialog through the engine's real services and writes the data files they
 * need. WriteDemoData has to fill the data folder before StartGame, which mounts the files, loads
 * from them and then switches to the menu. After that each update advances a fixed clock, the
 * script, the scene, the GUI elements and the effects in turn, and each draw paints the same state
 * from back to front. The engine's global instances hold that state, so only one such game can
 * sensibly run at a time.
 */
#include "tests/engine/gui/demo/DemoGame.h"

#include <filesystem>
#include <fstream>

#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/gui/GUIRegistry.h"
#include "tests/engine/gui/demo/PngFiles.h"

namespace {

constexpr int FirstFrameLayer = 2;
constexpr int LastBackLayer = 4;
constexpr const char* ParticleFile = "particles.ptc";
constexpr const char* DemoFontFile = "DejaVuSans.ttf";
// Enough for every font index the effects and buttons use.
constexpr int FontCount = 6;

// On the 1536-unit design square: a 1024 by 768 screen shows every unit as half a pixel.
constexpr const char* MenuLayout = R"(
<GUIControl>
{
   Name = demo_background
   Texture = demo_background.png
   Rect = 0, 0, 2048, 1536
}
<GUIControl>
{
   Name = button_play
   Texture = button_play.png
   Rect = 200, 1100, 600, 1300
}
<GUIControl>
{
   Name = button_play_hl
   Texture = button_play_hl.png
   Rect = 200, 1100, 600, 1300
}
)";

// The close button's centre, (400, 500), lies 200 units below the frame's centre, (400, 300); the
// window test looks for its colour at that distance.
constexpr const char* DialogLayout = R"(
<GUIControl>
{
   Name = common_mount
   Texture = dialog_frame.png
   Rect = 0, 0, 800, 600
}
<GUIControl>
{
   Name = button_close
   Texture = button_close.png
   Rect = 300, 450, 500, 550
}
<GUIControl>
{
   Name = button_close_hl
   Texture = button_close_hl.png
   Rect = 300, 450, 500, 550
}
)";

// Takes the text by value because ScrambleText changes it in place. Binary mode keeps the
// scrambled bytes from being altered as line ends.
void WriteScrambled(const std::filesystem::path& path, std::string text) {
  ScrambleText(text);
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// Dialog is declared before Menu and so is built first, which lets Menu keep a reference to it.
DemoGame::DemoGame() : Menu(Dialog) {}

void DemoGame::StartGame() {
  Graphics.Init();
  FileSystemInstance.Mount();
  TextureManagerInstance.RegisterAllTextures();
  FontManagerPtr->LoadFonts(std::vector<std::string>(FontCount, DemoFontFile));
  InitParticles(ParticleFile);
  Menu.SwitchTo();
}

void DemoGame::UpdateFrame() {
  // Counted up before the script runs, so the first update is frame 1, and the draw that follows
  // reports the same number.
  ++Frame;
  FrameTimeMs = static_cast<int>(FrameMs);
  FrameDeltaMs = FrameMs;
  if (Script) Script(Frame);
  // Comes after the script, so a click made there is handled before pending scenes are processed
  // in the same update. The :: below is needed because the member function CurrentScene hides the
  // global of that name.
  ProcessPendingScene();
  if (::CurrentScene) ::CurrentScene->Update();
  GUIRegistryInstance.Update();
  FXHostInstance->Update();
}

void DemoGame::RenderFrame() {
  Graphics.BeginFrame();
  if (::CurrentScene) ::CurrentScene->DrawBackground();
  GUIRegistryInstance.DrawFrozen();
  // Layers 2 to 4 go over the frozen elements but under the scene and the unfrozen ones; layer 5
  // is drawn last, over them all.
  for (int layer = FirstFrameLayer; layer <= LastBackLayer; ++layer) FXHostInstance->DrawLayer(layer);
  if (::CurrentScene) ::CurrentScene->Draw();
  GUIRegistryInstance.DrawUnfrozen();
  FXHostInstance->DrawLayer(DemoTopLayer);
  Graphics.EndFrame();
  if (AfterDraw) AfterDraw(Frame);
}

void DemoGame::ShutdownGame() {
  ShutdownFX();
  // Deletes the buttons the scenes point to, so anything wanted from them must be read before
  // shutdown.
  GUIRegistryInstance.DeleteAll();
  FontManagerPtr->ReleaseAll();
  Graphics.Renderer->Shutdown();
}

SceneInput* DemoGame::CurrentScene() { return ::CurrentScene; }

void WriteDemoData(const std::string& dataFolder) {
  std::filesystem::path folder(dataFolder);
  std::filesystem::create_directories(folder);
  WriteScrambled(folder / "demo.desc", MenuLayout);
  WriteScrambled(folder / "demodialog.desc", DialogLayout);
  WriteSolidPng(folder / "demo_background.png", DemoColors::Background);
  WriteSolidPng(folder / "button_play.png", DemoColors::Play);
  WriteSolidPng(folder / "button_play_hl.png", DemoColors::PlayHighlighted);
  WriteSolidPng(folder / "dialog_frame.png", DemoColors::Dialog);
  WriteSolidPng(folder / "button_close.png", DemoColors::Close);
  WriteSolidPng(folder / "button_close_hl.png", DemoColors::CloseHighlighted);
  // Keeps the file's own name and replaces an earlier copy, so the folder can be filled again. A
  // missing source file throws.
  auto copy = [&folder](const std::filesystem::path& from) {
    std::filesystem::copy_file(from, folder / from.filename(), std::filesystem::copy_options::overwrite_existing);
  };
  std::filesystem::path source(GLOWSTONETREK_SOURCE_DATA_DIR);
  copy(source / ParticleFile);
  copy(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR) / "particle_dot.png");
  copy(std::filesystem::path(GLOWSTONETREK_DEFAULT_FONT_DIR) / DemoFontFile);
}
