#pragma once

class SceneInput;

// The game side that the main loop and the window's input call into.
class GameFunctions {
 public:
  virtual ~GameFunctions() = default;

  virtual void StartGame() = 0;
  virtual void UpdateFrame() = 0;
  virtual void RenderFrame() = 0;
  virtual void ShutdownGame() = 0;

  // The scene shown and fed with input, or null while none is current.
  virtual SceneInput* CurrentScene() = 0;
  // Five 'q' typed in a row switch the custom cursor off; the game clears its setting (unsaved).
  virtual void ClearCustomCursorSetting() = 0;
};
