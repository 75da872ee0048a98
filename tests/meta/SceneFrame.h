#pragma once

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "tests/support/CurrentSceneGame.h"

// A frame of the scenes as the game's frame functions run it, for tests: the update advances by
// the frame time; the draw runs the passes of the frame between its begin and end.

inline void UpdateSceneFrame(float frameMs) {
  FrameTimeMs = static_cast<int>(frameMs);
  FrameDeltaMs = frameMs;
  ProcessPendingScene();
  if (CurrentScene) CurrentScene->Update();
  GUIRegistryInstance.Update();
  FXHostInstance->Update();
}

// Without the top effect layer when asked.
inline void DrawSceneFrame(bool effects = true) {
  constexpr int TopEffectLayer = 5;
  Graphics.BeginFrame();
  if (CurrentScene) CurrentScene->DrawBackground();
  GUIRegistryInstance.DrawFrozen();
  if (CurrentScene) CurrentScene->Draw();
  GUIRegistryInstance.DrawUnfrozen();
  if (effects) FXHostInstance->DrawLayer(TopEffectLayer);
  Graphics.EndFrame();
}

inline void ClickScene(float x, float y) { ClickThroughWindow(x, y); }
