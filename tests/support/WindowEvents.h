#pragma once

#include "engine/platform/WindowEvent.h"

// A window event of that kind, at a point of the client area.
inline WindowEvent EventOf(WindowEvent::Kind kind, float x = 0, float y = 0) {
  WindowEvent event;
  event.Type = kind;
  event.X = x;
  event.Y = y;
  return event;
}
