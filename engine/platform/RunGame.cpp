#include "engine/platform/RunGame.h"

#include "engine/EngineServices.h"
#include "engine/graphics/Graphics.h"
#include "engine/gui/ScreenMode.h"
#include "engine/platform/ChooseLanguage.h"
#include "engine/platform/FolderPaths.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SceneInput.h"
#include "engine/platform/Window.h"

namespace {

constexpr int CursorKeysToSwitchOff = 5;
constexpr float WheelPressPosition = -100.0f;

void SceneTouchDownAtCursor(GameFunctions& game) {
  if (SceneInput* scene = game.CurrentScene()) scene->OnTouchDown(LastTouchPosition.x, LastTouchPosition.y);
}

void SceneTouchMoveAtCursor(GameFunctions& game) {
  if (SceneInput* scene = game.CurrentScene()) scene->OnTouchMove(LastTouchPosition.x, LastTouchPosition.y);
}

void OnActivate(bool active, GameFunctions& game) {
  if (!MainWindow) return;
  MainWindow->Active = active;
  if (active) {
    SoundHostInstance.ResumeOutput();
    if (MainWindow->Fullscreen) MainWindow->Host.ShowMainWindow(WindowShow::Maximised);
    return;
  }
  if (MainWindow->Fullscreen) MainWindow->Host.ShowMainWindow(WindowShow::Minimised);
  if (SceneInput* scene = game.CurrentScene()) scene->OnPause();
  SoundHostInstance.PauseOutput();
}

// A wheel turn becomes a short drag that starts outside every button and ends with a cancel, so
// it scrolls what follows the pointer and can never click.
void OnWheel(int delta, GameFunctions& game) {
  LastTouchPosition = {WheelPressPosition, WheelPressPosition};
  SceneTouchDownAtCursor(game);
  LastTouchPosition.y += static_cast<float>(delta);
  SceneTouchMoveAtCursor(game);
  if (SceneInput* scene = game.CurrentScene()) scene->OnTouchCancel();
  CursorKeyCount = 0;
}

// A scene that has answered takes no further release until its answer is carried out: its press
// is dropped as a right click drops it, so that nothing stays held or dragged.
void ReleaseTouch(SceneInput& scene, float x, float y) {
  if (scene.HasAnswered()) {
    scene.OnTouchCancel();
  } else {
    scene.OnTouchUp(x, y);
  }
}

void OnCharacter(char32_t character, GameFunctions& game) {
  if (character != U'q' && character != U'Q') {
    CursorKeyCount = 0;
    return;
  }
  if (++CursorKeyCount < CursorKeysToSwitchOff) return;
  game.ClearCustomCursorSetting();
  if (MainWindow) MainWindow->SetCustomCursor(false);
  CursorKeyCount = 0;
}

void DrawAndShowFrame(Platform& platform, GameFunctions& game) {
  game.RenderFrame();
  // A frame that drew again just what the window shows need not be shown.
  if (!Graphics.Renderer || Graphics.Renderer->FrameChanged()) platform.SwapBuffers();
}

void RunFrame(Platform& platform, GameFunctions& game) {
  if (!game.CurrentScene()) {
    PumpMainThreadQueue();
    platform.SwapBuffers();
    return;
  }
  game.UpdateFrame();
  DrawAndShowFrame(platform, game);
}

// An inactive window runs no frames, yet one uncovered must show its own picture again at once,
// or what covered it stays on it until the window is activated. The game is drawn as it stands,
// with no time passing; where the renderer keeps the frame, it is only shown again.
void ShowInactiveWindowAgain(GameFunctions& game) {
  Platform& platform = MainWindow->Host;
  if (game.CurrentScene()) {
    DrawAndShowFrame(platform, game);
  } else {
    platform.SwapBuffers();
  }
}

// Where the swap does not wait for the display, frames would come as fast as they can be drawn
// and keep a core busy on a still screen: the loop sleeps to hold them at the display's refresh.
void PaceFrame(Platform& platform, FramePacer& pacer) {
  if (platform.SwapWaitsForDisplay()) return;
  std::int64_t sleep = pacer.SleepAfterFrame(platform.SteadyMicroseconds(), platform.DisplayRefreshRate());
  if (sleep > 0) platform.SleepMicroseconds(sleep);
}

void RunMessageLoop(Platform& platform, GameFunctions& game, bool paceFrames) {
  FramePacer pacer;
  for (;;) {
    WindowEvent event;
    bool taken = platform.PollEvent(event);
    // An inactive window draws nothing, so it sleeps until the next event instead of spinning.
    if (!taken && MainWindow && !MainWindow->Active) {
      if (!platform.WaitEvent(event)) return;
      taken = true;
    }
    if (!taken) {
      RunFrame(platform, game);
      if (paceFrames) PaceFrame(platform, pacer);
      continue;
    }
    if (event.Type == WindowEvent::Kind::Quit) return;
    WindowProc(event, game);
  }
}

}  // namespace

int RunGame(Platform& platform, GameFunctions& game, bool paceFrames) {
  {
    Window window(platform);
    MainWindow = &window;
    platform.ShowMainWindow(WindowShow::Normal);

    DataFolderPath = GetDataFolderPath();
    UserFolderPath = GetUserFolderPath();

    game.StartGame();
    ChooseLanguage();
    RunMessageLoop(platform, game, paceFrames);
    game.ShutdownGame();
    MainWindow = nullptr;
  }
  return 0;
}

void WindowProc(const WindowEvent& event, GameFunctions& game) {
  using Kind = WindowEvent::Kind;
  SceneInput* scene = game.CurrentScene();
  switch (event.Type) {
    case Kind::Activate:
    case Kind::Deactivate:
      OnActivate(event.Type == Kind::Activate, game);
      break;
    case Kind::Close:
      QuitGame();
      break;
    case Kind::MouseMove:
      LastTouchPosition = {event.X, event.Y};
      if (MouseButtonDown && scene) scene->OnTouchMove(event.X, event.Y);
      break;
    case Kind::LeftDown:
      LastTouchPosition = {event.X, event.Y};
      SceneTouchDownAtCursor(game);
      MouseButtonDown = true;
      break;
    case Kind::LeftUp:
      LastTouchPosition = {event.X, event.Y};
      if (scene) ReleaseTouch(*scene, event.X, event.Y);
      MouseButtonDown = false;
      break;
    case Kind::RightDown:
      LastTouchPosition = {event.X, event.Y};
      if (scene) scene->OnTouchCancel();
      MouseButtonDown = false;
      break;
    case Kind::Wheel:
      OnWheel(event.WheelDelta, game);
      break;
    case Kind::Character:
      OnCharacter(event.Character, game);
      break;
    case Kind::SizeChanged:
      // The cursor keeps its size: a new one would show the custom cursor whatever the setting.
      if (MainWindow && MainWindow->ReadClientSize()) ReloadForDisplayChange();
      break;
    case Kind::Exposed:
      if (Graphics.Renderer) Graphics.Renderer->PictureLost();
      if (MainWindow && !MainWindow->Active) ShowInactiveWindowAgain(game);
      break;
    case Kind::Quit:
      break;
  }
}

void QuitGame() {
  SoundHostInstance.PauseOutput();
  if (!MainWindow) return;
  MainWindow->QuitPosted = true;
  MainWindow->Host.PostQuit();
}

void PumpMainThreadQueue() { MainThreadQueue.PumpOne(); }
