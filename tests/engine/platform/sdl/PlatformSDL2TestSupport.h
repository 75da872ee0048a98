#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/platform/sdl/PlatformSDL2.h"

// The platform started on one of SDL's video drivers that need no display, asked for by name,
// which take the events pushed onto SDL's queue: by default the dummy one, which opens no window.
class PlatformSDL2Test : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", Driver, 1);
    if (!Platform.Init()) GTEST_SKIP() << "SDL without its " << Driver << " driver: " << Platform.Error();
    WindowEvent drained;
    while (Platform.PollEvent(drained)) {
    }
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // What the window makes of one SDL event: "none", or the kind and its values.
  std::string Translated(SDL_Event sdlEvent) {
    SDL_PushEvent(&sdlEvent);
    WindowEvent event;
    if (!PollPatiently(event)) return "none";
    std::string text = std::to_string(static_cast<int>(event.Type));
    if (event.Type == WindowEvent::Kind::Wheel) return text + " wheel " + std::to_string(event.WheelDelta);
    return text + " at " + std::to_string(static_cast<int>(event.X)) + "," + std::to_string(static_cast<int>(event.Y));
  }

  // SDL ends a poll at the marker its own event pump leaves in the queue, so an empty poll is
  // tried again.
  bool PollPatiently(WindowEvent& event) {
    for (int poll = 0; poll < PollsPerEvent; ++poll) {
      if (Platform.PollEvent(event)) return true;
    }
    return false;
  }

  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  // The text Translated gives for an event of that kind.
  static std::string Expected(WindowEvent::Kind kind, const std::string& rest) {
    return std::to_string(static_cast<int>(kind)) + " " + rest;
  }

  static constexpr int PollsPerEvent = 3;

  // Set by a derived SetUp before this one's.
  const char* Driver = "dummy";
  PlatformSDL2 Platform;
};
