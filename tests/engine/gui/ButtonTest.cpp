/*
 * Sends scripted touches through the shared GUIRegistryInstance and checks which element a release
 * clicked and how it left the Pressed and Highlighted flags. Play turns a list of touches into
 * registry calls, and MakeButton supplies the button the coordinates are chosen around. Plain
 * buttons are compared with state buttons, whose highlight outlives the release. The sound test
 * also puts a recording back end into SoundHostInstance to see what a click plays.
 */
#include "engine/gui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/gui/StateButton.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "tests/support/MountedFolders.h"

namespace {

// One step of a scripted gesture, in the same coordinates as the button's centre and size.
struct Touch {
  enum Kind { Down, Move, Up } Type;
  float X;
  float Y;
};

// Plays the touches through the registry; the elements each release clicked, null for none.
std::vector<GUIElement*> Play(const std::vector<Touch>& touches) {
  // Only Up adds an entry, so the size equals the number of releases; a script without one gives
  // an empty vector, where clicks[0] must not be read.
  std::vector<GUIElement*> clicks;
  for (const Touch& touch : touches) {
    switch (touch.Type) {
      case Touch::Down:
        GUIRegistryInstance.TouchDown(touch.X, touch.Y);
        break;
      case Touch::Move:
        GUIRegistryInstance.TouchMove(touch.X, touch.Y);
        break;
      case Touch::Up:
        clicks.push_back(GUIRegistryInstance.TouchUp(touch.X, touch.Y));
        break;
    }
  }
  return clicks;
}

// Centred on (50, 50), 20 by 20: inside from 40 to 60 on both axes.
Button* MakeButton() { return Button::Create({50, 50}, {20, 20}, nullptr, nullptr); }

}  // namespace

TEST(ButtonTest, TouchSequences) {
  struct Case {
    std::vector<Touch> Touches;
    bool Clicked;
    const char* Label;
  };
  // The right edge lies at 50 + 20 / 2 = 60 and still counts as inside, so 61 is the first whole
  // unit that misses. Each script holds exactly one release.
  const std::vector<Case> cases = {
      {{{Touch::Down, 50, 50}, {Touch::Up, 50, 50}}, true, "press and release inside"},
      {{{Touch::Down, 40, 40}, {Touch::Up, 60, 60}}, true, "borders are inside"},
      {{{Touch::Down, 50, 50}, {Touch::Move, 80, 50}, {Touch::Up, 80, 50}}, false, "moved out and released out"},
      {{{Touch::Down, 50, 50}, {Touch::Move, 80, 50}, {Touch::Move, 55, 45}, {Touch::Up, 55, 45}},
       true,
       "moved out and back in"},
      {{{Touch::Down, 50, 50}, {Touch::Up, 61, 50}}, false, "released just outside"},
      {{{Touch::Down, 10, 10}, {Touch::Up, 50, 50}}, false, "pressed outside"},
      {{{Touch::Up, 50, 50}}, false, "released without a press"},
  };
  for (const Case& c : cases) {
    // Without this the previous case's button would stay registered at the same spot, beneath the
    // new one.
    GUIRegistryInstance.DeleteAll();
    Button* button = MakeButton();
    std::vector<GUIElement*> clicks = Play(c.Touches);
    // An ASSERT, because the next check reads clicks[0].
    ASSERT_EQ(1u, clicks.size()) << c.Label;
    EXPECT_EQ(c.Clicked ? button : nullptr, clicks[0]) << c.Label;
    EXPECT_FALSE(button->Pressed) << c.Label;
    EXPECT_FALSE(button->Highlighted) << c.Label;
  }
}

// Highlighted tells whether the pointer is inside right now, while Pressed lasts from the touch
// down. That is why dragging back in lights the button again without a new press.
TEST(ButtonTest, HighlightFollowsThePointerWhilePressed) {
  Button* button = MakeButton();
  EXPECT_EQ(button, GUIRegistryInstance.TouchDown(50, 50));
  EXPECT_TRUE(button->Highlighted);
  EXPECT_EQ(nullptr, GUIRegistryInstance.TouchMove(90, 90));
  EXPECT_FALSE(button->Highlighted);
  EXPECT_TRUE(button->Pressed);
  EXPECT_EQ(button, GUIRegistryInstance.TouchMove(45, 45));
  EXPECT_TRUE(button->Highlighted);
}

// The buttons span 40 to 60 and 45 to 65 on both axes, so (52, 52) lies in both and only their
// order decides.
TEST(ButtonTest, OverlappingButtonsTheLaterOneTakesThePressAndTheClick) {
  Button* below = MakeButton();
  Button* above = Button::Create({55, 55}, {20, 20}, nullptr, nullptr);
  std::vector<GUIElement*> clicks = Play({{Touch::Down, 52, 52}, {Touch::Up, 52, 52}});
  EXPECT_EQ(above, clicks[0]);
  EXPECT_FALSE(below->Pressed);
}

TEST(ButtonTest, FrozenButtonRefusesTouchesAndIsNotClickedBeneathADialog) {
  Button* button = MakeButton();
  button->Frozen = true;
  EXPECT_EQ((std::vector<GUIElement*>{nullptr}), Play({{Touch::Down, 50, 50}, {Touch::Up, 50, 50}}));
  button->Frozen = false;
  // Here the press lands while the button is free and the freeze comes in mid-gesture. The release
  // clicks nothing but still clears Pressed, so no old press is left over for the thaw.
  GUIRegistryInstance.TouchDown(50, 50);
  button->Frozen = true;
  EXPECT_EQ(nullptr, GUIRegistryInstance.TouchMove(50, 50)) << "held when the dialog opened";
  EXPECT_EQ(nullptr, GUIRegistryInstance.TouchUp(50, 50));
  EXPECT_FALSE(button->Pressed);
}

// In a state button Highlighted is the on/off state and not pointer feedback: it goes on with the
// first click, survives the stray release and the drag outside, and goes off with the second
// click.
TEST(StateButtonTest, TogglesOncePerPressAndReleaseInside) {
  StateButton* toggle = StateButton::Create({50, 50}, {20, 20});
  EXPECT_EQ((std::vector<GUIElement*>{toggle}), Play({{Touch::Down, 50, 50}, {Touch::Up, 50, 50}}));
  EXPECT_TRUE(toggle->Highlighted);
  EXPECT_EQ((std::vector<GUIElement*>{nullptr}), Play({{Touch::Up, 50, 50}})) << "no press, no toggle";
  EXPECT_TRUE(toggle->Highlighted);
  Play({{Touch::Down, 50, 50}, {Touch::Move, 90, 90}, {Touch::Up, 90, 90}});
  EXPECT_TRUE(toggle->Highlighted) << "released outside";
  Play({{Touch::Down, 50, 50}, {Touch::Up, 50, 50}});
  EXPECT_FALSE(toggle->Highlighted);
}

// Both elements cover the same square. The toggle notes the press without taking it, so TouchDown
// goes on to the button below; the release it does take, which ends the search there.
TEST(StateButtonTest, PressStillReachesTheButtonBelow) {
  Button* below = MakeButton();
  StateButton* toggle = StateButton::Create({50, 50}, {20, 20});
  EXPECT_EQ(below, GUIRegistryInstance.TouchDown(50, 50));
  EXPECT_TRUE(toggle->Pressed);
  EXPECT_EQ(toggle, GUIRegistryInstance.TouchUp(50, 50)) << "the topmost that clicks";
  EXPECT_TRUE(below->Pressed) << "not asked: the search stopped at the click";
}

TEST(StateButtonTest, FrozenStateButtonNeverToggles) {
  StateButton* toggle = StateButton::Create({50, 50}, {20, 20});
  toggle->Frozen = true;
  Play({{Touch::Down, 50, 50}, {Touch::Up, 50, 50}});
  EXPECT_FALSE(toggle->Highlighted);
  EXPECT_FALSE(toggle->Pressed);
  toggle->Frozen = false;
  // The second half freezes between press and release: the state must not flip, yet the press has
  // to be cleared.
  GUIRegistryInstance.TouchDown(50, 50);
  toggle->Frozen = true;
  Play({{Touch::Up, 50, 50}});
  EXPECT_FALSE(toggle->Highlighted) << "pressed before the dialog opened";
  EXPECT_FALSE(toggle->Pressed) << "the release clears the press";
}

TEST(ButtonTest, OnlyAClickPlaysTheClickSound) {
  MountedFolders folders;
  folders.Data.WriteFile(Button::ClickSoundName, "click bytes");
  folders.Mount();
  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  // The reference is taken before the move, since backEnd is empty once Init has received the
  // pointer.
  SoundHostImpl_Recording& sound = *backEnd;
  SoundHostInstance.Init(std::move(backEnd));
  MakeButton();
  // This one covers 140 to 160 on the x axis and the plain button 40 to 60, so a gesture reaches
  // only one of them.
  StateButton::Create({150, 50}, {20, 20});

  // Two gestures that click nothing: a release without a press, then a press released outside.
  Play({{Touch::Up, 50, 50}, {Touch::Down, 50, 50}, {Touch::Up, 90, 90}});
  EXPECT_TRUE(sound.PlayedSampleBytes().empty()) << "no click, no sound";
  Play({{Touch::Down, 50, 50}, {Touch::Up, 50, 50}});
  EXPECT_EQ((std::vector<std::string>{"click bytes"}), sound.PlayedSampleBytes());
  SoundHostInstance.Update(100);
  Play({{Touch::Down, 150, 50}, {Touch::Up, 150, 50}});
  EXPECT_EQ(2u, sound.PlayedSampleBytes().size()) << "the state button clicks too";
}
