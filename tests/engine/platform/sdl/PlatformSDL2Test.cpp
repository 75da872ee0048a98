/*
 * Pushes hand-made SDL events through SDL's real queue and compares what the platform makes of
 * each with an expected text. The fixture starts the platform and empties the queue first, so the
 * first event polled belongs to the one just pushed. An event the window has no use for must come
 * out as "none".
 */
#include "engine/platform/sdl/PlatformSDL2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/platform/sdl/PlatformSDL2TestSupport.h"

namespace {

// Direction tells whether the system has already reversed the wheel's sign, so y alone does not
// say which way it was turned.
SDL_Event Wheel(int y, Uint32 direction) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = direction;
  return event;
}

// Window changes share one SDL event type; which change it was stands in a second field.
SDL_Event WindowChange(Uint8 change) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = change;
  return event;
}

}  // namespace

TEST_F(PlatformSDL2Test, TranslatesTheEventsTheWindowTakesAndDropsTheOthers) {
  using Kind = WindowEvent::Kind;
  SDL_Event motion{};
  motion.motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 12;
  motion.motion.y = 34;
  struct Case {
    const char* label;
    SDL_Event event;
    std::string expected;
  };
  // A wheel step counts 120: one step gives 120, and two flipped steps give 2 x 120 with the sign
  // turned, -240. A sideways turn has y = 0 and is dropped. Events that carry no position leave it
  // at 0,0.
  const std::vector<Case> cases = {
      {"left press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6), Expected(Kind::LeftDown, "at 5,6")},
      {"left release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 8), Expected(Kind::LeftUp, "at 7,8")},
      {"right press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2), Expected(Kind::RightDown, "at 1,2")},
      {"right release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 2), "none"},
      {"middle press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2), "none"},
      {"move", motion, Expected(Kind::MouseMove, "at 12,34")},
      {"wheel away", Wheel(1, SDL_MOUSEWHEEL_NORMAL), Expected(Kind::Wheel, "wheel 120")},
      {"flipped wheel", Wheel(2, SDL_MOUSEWHEEL_FLIPPED), Expected(Kind::Wheel, "wheel -240")},
      {"sideways wheel", Wheel(0, SDL_MOUSEWHEEL_NORMAL), "none"},
      {"close", WindowChange(SDL_WINDOWEVENT_CLOSE), Expected(Kind::Close, "at 0,0")},
      {"focus gained", WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), Expected(Kind::Activate, "at 0,0")},
      {"focus lost", WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), Expected(Kind::Deactivate, "at 0,0")},
      {"resized by the user: its size change follows", WindowChange(SDL_WINDOWEVENT_RESIZED), "none"},
      {"size changed", WindowChange(SDL_WINDOWEVENT_SIZE_CHANGED), Expected(Kind::SizeChanged, "at 0,0")},
      {"exposed", WindowChange(SDL_WINDOWEVENT_EXPOSED), Expected(Kind::Exposed, "at 0,0")},
  };
  // Translated takes only the first event that comes out, so an SDL event turned into two would
  // leave one behind and upset the next row.
  for (const Case& c : cases) EXPECT_EQ(Translated(c.event), c.expected) << c.label;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Translated(quit), Expected(Kind::Close, "at 0,0")) << "the system's quit is a close request";
  // This quit is not built by the test but queued by the platform itself, so it is polled
  // directly. It must stay distinct from SDL_QUIT, which only asks for a close.
  Platform.PostQuit();
  WindowEvent posted;
  ASSERT_TRUE(PollPatiently(posted));
  EXPECT_EQ(posted.Type, Kind::Quit) << "the game's own quit ends the loop";
}
