#pragma once

#include "engine/platform/GameFunctions.h"

// The game side of the process, which the main loop calls: start-up, the frame update and draw in
// their fixed order, and shutdown. The renderer is whatever the drawing layer holds when StartGame
// runs: the real one in the game, a recording one in tests.
class GlowstoneTrekGame : public GameFunctions {
 public:
  // Loading step 0, then the title screen, which runs the other steps; nothing when a scene is
  // current already.
  void StartGame() override;
  void UpdateFrame() override;
  void RenderFrame() override;
  void ShutdownGame() override;
  SceneInput* CurrentScene() override;
  void ClearCustomCursorSetting() override;

  // What the process returns: 0, or 1 when start-up failed for want of a file (StartupFailure).
  int ExitCode() const;
};
