/*
 * Tests the registry by itself: the order in which touches, updates and draws reach its elements,
 * how freezing splits drawing into passes, and when removed elements are deleted. ProbeElement
 * writes its name and the call into the fixture's Journal, so a test can compare a whole sequence
 * of events with the strings it expects. The fixture has a registry of its own, separate from
 * GUIRegistryInstance. The pointers Add returns stay owned by the registry and are good only until
 * it deletes the element.
 */
#include "engine/gui/GUIRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"

namespace {

// An element that takes what it is told to and notes what it was offered, and when it goes.
class ProbeElement : public GUIElement {
 public:
  ProbeElement(std::string name, std::vector<std::string>& journal, bool accepts = true)
      : Name(std::move(name)), Journal(journal), Accepts(accepts) {}
  ~ProbeElement() override { Journal.push_back(Name + " deleted"); }
  void Update() override { Journal.push_back(Name + " update"); }
  void Draw() override { Journal.push_back(Name + " draw"); }
  bool TouchDown(float, float) override { return Note("down"); }
  bool TouchMove(float, float) override { return Note("move"); }
  bool TouchUp(float, float) override { return Note("up"); }

 private:
  // The entry is written whatever the answer, so a refused touch shows too: "top down" is in the
  // journal although top returns false and the search moves on.
  bool Note(const char* what) {
    Journal.push_back(Name + " " + what);
    return Accepts;
  }

  std::string Name;
  std::vector<std::string>& Journal;
  bool Accepts;
};

class GUIRegistryTest : public testing::Test {
 public:
  // Public because Spawner, further down, calls it through a GUIRegistryTest reference.
  ProbeElement* Add(const std::string& name, bool accepts = true) {
    return Registry.Add(std::make_unique<ProbeElement>(name, Journal, accepts));
  }

 protected:
  // Before the registry: its elements write here when they are deleted.
  std::vector<std::string> Journal;
  GUIRegistry Registry;
};

}  // namespace

// Top refuses and middle accepts, so bottom is missing from the expected journal: it is never
// asked.
TEST_F(GUIRegistryTest, TouchesGoFromTheTopmostDownToTheFirstThatTakesThem) {
  Add("bottom");
  ProbeElement* middle = Add("middle");
  Add("top", false);
  EXPECT_EQ(middle, Registry.TouchDown(1, 1));
  EXPECT_EQ(middle, Registry.TouchMove(1, 1));
  EXPECT_EQ(middle, Registry.TouchUp(1, 1));
  EXPECT_EQ((std::vector<std::string>{"top down", "middle down", "top move", "middle move", "top up", "middle up"}),
            Journal);
}

TEST_F(GUIRegistryTest, InvisibleElementsGetNoUpdateDrawOrTouch) {
  ProbeElement* hidden = Add("hidden");
  hidden->Visible = false;
  Registry.Update();
  Registry.DrawUnfrozen();
  // Frozen only now, so that the hidden element is first a candidate for the unfrozen pass and
  // then for the frozen one.
  hidden->Frozen = 1;
  Registry.DrawFrozen(1);
  EXPECT_EQ(nullptr, Registry.TouchDown(1, 1));
  EXPECT_EQ(nullptr, Registry.TouchUp(1, 1));
  EXPECT_TRUE(Journal.empty());
}

// The dialog is added first yet drawn last, so the order comes from the two passes and not from
// the order of adding.
TEST_F(GUIRegistryTest, FrozenElementsDrawInTheirOwnPassBeforeTheOthers) {
  Add("dialog");
  ProbeElement* covered = Add("covered");
  covered->Frozen = 1;
  Registry.DrawFrozen(1);
  Registry.DrawUnfrozen();
  EXPECT_EQ((std::vector<std::string>{"covered draw", "dialog draw"}), Journal);
}

TEST_F(GUIRegistryTest, EachCoveredScenesElementsFreezeDrawAndThawWithItsPlace) {
  Add("level button");
  // Freeze marks only elements that are not frozen yet. The level button gets place 1 and keeps it
  // through Freeze(2), which catches the offer button alone; the dialog button comes later and
  // stays unfrozen.
  Registry.Freeze(1);
  Add("offer button");
  Registry.Freeze(2);
  Add("dialog button");
  // The pass of each place, and -1 for the other pass, that of the elements not frozen.
  struct Case {
    const char* Label;
    int Level;
    std::vector<std::string> Drawn;
  };
  auto drawn = [this](int level) {
    Journal.clear();
    if (level < 0) {
      Registry.DrawUnfrozen();
    } else {
      Registry.DrawFrozen(level);
    }
    // Returned as a copy, since the next call clears the journal.
    return Journal;
  };
  // Place 0 was never given to Freeze. Were it to draw the unfrozen elements, they would be drawn
  // twice in a frame.
  const Case covered[] = {
      {"the scene right beneath the dialog", 2, {"offer button draw"}},
      {"the scene further down", 1, {"level button draw"}},
      {"the dialog's own", -1, {"dialog button draw"}},
      {"no place: not the dialog's own again", 0, {}},
  };
  for (const Case& c : covered) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(c.Drawn, drawn(c.Level));
  }
  // Thaw releases this one place. The level button stays at 1, while the offer button joins the
  // dialog's in the unfrozen pass, in the order they were added.
  Registry.Thaw(2);
  const Case backOverTheOffer[] = {
      {"the offer's place, thawed", 2, {}},
      {"the level beneath", 1, {"level button draw"}},
      {"the offer's and the dialog's", -1, {"offer button draw", "dialog button draw"}},
  };
  for (const Case& c : backOverTheOffer) {
    SCOPED_TRACE(std::string("back over the offer: ") + c.Label);
    EXPECT_EQ(c.Drawn, drawn(c.Level));
  }
}

TEST_F(GUIRegistryTest, QueuedElementsStayUntilTheEndOfTheNextUpdateAndAreThenDeleted) {
  Add("staying");
  ProbeElement* leaving = Add("leaving");
  Registry.QueueRemoval(leaving);
  EXPECT_EQ(leaving, Registry.TouchDown(1, 1)) << "still touchable";
  // Drops the entry of the touch, so that the journal below holds the update alone.
  Journal.clear();
  Registry.Update();
  EXPECT_EQ((std::vector<std::string>{"staying update", "leaving update", "leaving deleted"}), Journal);
  ASSERT_EQ(1u, Registry.Elements.size());
  EXPECT_TRUE(Registry.RemovalQueue.empty());
}

// The frozen element is spared, and the count is taken after an Update, when queued elements are
// deleted.
TEST_F(GUIRegistryTest, RemoveUnfrozenLeavesOnlyTheCoveredScenesElements) {
  ProbeElement* covered = Add("covered");
  covered->Frozen = true;
  Add("dialog button");
  Add("dialog list");
  Registry.RemoveUnfrozen();
  Registry.Update();
  ASSERT_EQ(1u, Registry.Elements.size());
  EXPECT_EQ(covered, Registry.Elements[0].get());
}

TEST_F(GUIRegistryTest, ElementQueuedTwiceLeavesOnceAndDeleteAllEmptiesTheQueue) {
  ProbeElement* twice = Add("twice");
  Registry.QueueRemoval(twice);
  // Handling both entries separately would reach an element that the first had already deleted.
  Registry.QueueRemoval(twice);
  Registry.Update();
  EXPECT_TRUE(Registry.Elements.empty());
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "twice deleted"), 1) << "deleted once";
  // Still waiting in the queue when DeleteAll runs, whereas b was never queued; both must go, and
  // the queue must not keep its pointer to a.
  Registry.QueueRemoval(Add("a"));
  Add("b");
  Registry.DeleteAll();
  EXPECT_TRUE(Registry.Elements.empty());
  EXPECT_TRUE(Registry.RemovalQueue.empty()) << "no pointer to a deleted element is kept";
  Journal.clear();
  Registry.Update();
  EXPECT_TRUE(Journal.empty()) << "the next frame reaches no deleted element";
}

// Spawner adds a probe while Update is going through the elements. The empty journal shows that
// the probe was not updated in that pass, though the count of 2 shows it is already registered.
TEST_F(GUIRegistryTest, ElementsAddedDuringAnUpdateWaitForTheNextFrame) {
  class Spawner : public GUIElement {
   public:
    explicit Spawner(GUIRegistryTest& test) : Test(test) {}
    void Update() override { Test.Add("spawned"); }
    GUIRegistryTest& Test;
  };
  Registry.Add(std::make_unique<Spawner>(*this));
  Registry.Update();
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(2u, Registry.Elements.size());
}
