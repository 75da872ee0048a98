#pragma once

#include "engine/platform/RunGame.h"
#include "engine/platform/WindowEvent.h"

// A left click at a point, through the window's own input path.
inline void ClickAt(GameFunctions& game, float x, float y) {
  WindowEvent event;
  event.X = x;
  event.Y = y;
  event.Type = WindowEvent::Kind::LeftDown;
  WindowProc(event, game);
  event.Type = WindowEvent::Kind::LeftUp;
  WindowProc(event, game);
}
