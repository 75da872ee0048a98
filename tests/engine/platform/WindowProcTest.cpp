/*
 * Sends window events one at a time to WindowProc and compares the calls that reach the recording
 * game, kept as text such as "down 10,20". WindowProc keeps its state in globals: the main window,
 * whether the button is down, the last position and the count of cursor keys. These outlive a
 * single test, so a test that depends on one of them has to bring it to a known value first.
 */
#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/RecordingGame.h"
#include "tests/support/WindowEvents.h"

namespace {

using Kind = WindowEvent::Kind;
using Calls = std::vector<std::string>;

WindowEvent Wheel(int delta) {
  WindowEvent event = EventOf(Kind::Wheel);
  event.WheelDelta = delta;
  return event;
}

WindowEvent Typed(char32_t character) {
  WindowEvent event = EventOf(Kind::Character);
  event.Character = character;
  return event;
}

class WindowProcTest : public testing::Test {
 protected:
  // WindowProc is handed only the event and the game, so the window it acts on has to be reachable
  // through this global before the first Send.
  void SetUp() override { MainWindow = &TheWindow; }
  void Send(const WindowEvent& event) { WindowProc(event, Game); }

  HeadlessPlatform Platform;
  // Built from Platform, which must therefore stay declared above it.
  Window TheWindow{Platform};
  RecordingGame Game;
};

}  // namespace

TEST_F(WindowProcTest, DragReachesTheSceneUntilReleaseOrCancel) {
  Send(EventOf(Kind::MouseMove, 5, 5));
  Send(EventOf(Kind::LeftDown, 10, 20));
  Send(EventOf(Kind::MouseMove, 30, 40));
  Send(EventOf(Kind::LeftUp, 31, 41));
  Send(EventOf(Kind::MouseMove, 50, 50));
  Send(EventOf(Kind::LeftDown, 1, 2));
  Send(EventOf(Kind::RightDown, 3, 4));
  Send(EventOf(Kind::MouseMove, 60, 60));
  // The moves to 5,5 and 50,50 come with no button held and never reach the scene. The right press
  // ends the second drag with a cancel, so the move to 60,60 changes only the last position.
  EXPECT_EQ(Game.Calls, (Calls{"down 10,20", "move 30,40", "up 31,41", "down 1,2", "cancel"}));
  EXPECT_FALSE(MouseButtonDown);
  EXPECT_EQ(LastTouchPosition.x, 60);
}

// A scene that has answered a release takes no second one before its answer is carried out: the
// press is dropped as a right click drops it, and the scene takes releases again once it may.
TEST_F(WindowProcTest, AReleaseReachesASceneThatHasAnsweredAsACancel) {
  Game.Answered = true;
  Send(EventOf(Kind::LeftDown, 10, 20));
  Send(EventOf(Kind::LeftUp, 11, 21));
  EXPECT_FALSE(MouseButtonDown);
  Game.Answered = false;
  Send(EventOf(Kind::LeftDown, 30, 40));
  Send(EventOf(Kind::LeftUp, 31, 41));
  EXPECT_EQ(Game.Calls, (Calls{"down 10,20", "cancel", "down 30,40", "up 31,41"}));
}

TEST_F(WindowProcTest, WheelIsAShortDragThatNeverClicks) {
  Send(EventOf(Kind::LeftDown, 10, 20));
  Send(Wheel(-240));
  // The wheel's drag starts at -100,-100 and moves down by the delta: -100 + -240 = -340. It ends
  // in a cancel and not in an up, which is what keeps it from counting as a click.
  EXPECT_EQ(Game.Calls, (Calls{"down 10,20", "down -100,-100", "move -100,-340", "cancel"}));
  EXPECT_TRUE(MouseButtonDown) << "the wheel leaves the button state alone";
}

TEST_F(WindowProcTest, FiveQsInARowSwitchTheCustomCursorOff) {
  // The count starts again after the fifth q, so ten make two switches while six make one and
  // leave a count of 1.
  struct Case {
    const char* Label;
    std::u32string Typed;
    int SwitchOffs;
  } cases[] = {
      {"five", U"qqqqq", 1},
      {"upper and lower case", U"qQqQq", 1},
      {"four", U"qqqq", 0},
      {"another key resets", U"qqqqxq", 0},
      {"a wheel turn resets", U"qq\1qqq", 0},
      {"a sixth starts a new count", U"qqqqqqqqqq", 2},
      {"a sixth alone does nothing more", U"qqqqqq", 1},
  };
  for (const Case& c : cases) {
    Game.Calls.clear();
    // The count is a global, so the case with four would otherwise hand its 4 on to the next case.
    CursorKeyCount = 0;
    // The character \1 in a case stands for a wheel turn. It splits the five q's of that case into
    // runs of two and three, and neither reaches five.
    for (char32_t character : c.Typed) Send(character == U'\1' ? Wheel(120) : Typed(character));
    int switchOffs = 0;
    for (const std::string& call : Game.Calls) switchOffs += call == "cursor setting off";
    EXPECT_EQ(switchOffs, c.SwitchOffs) << c.Label;
  }
}

TEST_F(WindowProcTest, SwitchingTheCursorOffShowsTheArrow) {
  Platform.ShownCursor = 99;
  for (int i = 0; i < 5; ++i) Send(Typed(U'q'));
  EXPECT_EQ(Platform.ShownCursor, Platform.ArrowCursor());
}

TEST_F(WindowProcTest, DeactivationPausesTheSceneAndMinimisesAFullScreenWindow) {
  Send(EventOf(Kind::Deactivate));
  EXPECT_FALSE(TheWindow.Active);
  EXPECT_EQ(Game.Calls, (Calls{"pause"}));
  EXPECT_TRUE(Platform.Shows.empty()) << "a window that is not full screen stays as it is";
  Send(EventOf(Kind::Activate));
  EXPECT_TRUE(TheWindow.Active);

  TheWindow.SetFullscreen(true);
  // Going full screen shows the window by itself, so that entry is cleared to leave just what the
  // two events cause.
  Platform.Shows.clear();
  Send(EventOf(Kind::Deactivate));
  Send(EventOf(Kind::Activate));
  EXPECT_EQ(Platform.Shows, (std::vector<WindowShow>{WindowShow::Minimised, WindowShow::Maximised}));
}

TEST_F(WindowProcTest, WithoutASceneInputGoesNowhere) {
  Game.HasScene = false;
  Send(EventOf(Kind::LeftDown, 1, 1));
  Send(EventOf(Kind::MouseMove, 2, 2));
  Send(EventOf(Kind::LeftUp, 3, 3));
  Send(Wheel(120));
  Send(EventOf(Kind::Deactivate));
  EXPECT_TRUE(Game.Calls.empty());
  // The release left y at 3; the wheel then sets it to -100 + 120 = 20, even with no scene to
  // receive the drag.
  EXPECT_EQ(LastTouchPosition.y, 20) << "the wheel still moves the position";
}
