/*
 * Checks the life of effects in the host: waiting with a delay, starting, being updated, finishing
 * and being deleted. JournalFX writes each of these events into a list owned by the fixture, so
 * the tests compare whole sequences and not just end states. Frame sets the global frame time
 * before it updates the host, since effects and delays both count down by it.
 */
#include "engine/fx/FXHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"

namespace {

// An effect that writes what happens to it into a shared journal.
class JournalFX : public FXBase {
 public:
  JournalFX(std::string name, std::vector<std::string>& journal, float durationMs)
      : Name(std::move(name)), Journal(journal) {
    TimeLeft = Duration = durationMs;
  }
  ~JournalFX() override { Journal.push_back(Name + " deleted"); }
  void Update() override {
    Journal.push_back(Name + " update");
    // The base class takes the frame time off; without this call the effect would never run out.
    FXBase::Update();
  }
  void OnStarted() override { Journal.push_back(Name + " started"); }
  void OnFinished() override { Journal.push_back(Name + " finished"); }

  std::string Name;
  std::vector<std::string>& Journal;
};

class FXHostTest : public testing::Test {
 protected:
  void Frame(float deltaMs) {
    FrameDeltaMs = deltaMs;
    Host.Update();
  }

  // Before the host: its effects write to the journal when they are deleted.
  std::vector<std::string> Journal;
  FXHost Host;
};

}  // namespace

TEST_F(FXHostTest, EffectFinishesAfterItsDurationOfFrameTime) {
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("a", Journal, 40));
  // The time left goes 40, 24, 8 and then 0, not -8. The host looks for finished effects before
  // updating them, so removal waits for the fourth frame, which logs no update.
  Frame(16);
  Frame(16);
  Frame(16);
  ASSERT_EQ(1u, Host.ActiveFX.size()) << "time runs out during the third update";
  EXPECT_EQ(0, Host.ActiveFX[0]->TimeLeft) << "time left never goes below zero";
  Frame(16);
  EXPECT_TRUE(Host.ActiveFX.empty());
  EXPECT_EQ((std::vector<std::string>{"a update", "a update", "a update", "a finished", "a deleted"}), Journal);
}

TEST_F(FXHostTest, ProgressRunsFromZeroToOne) {
  JournalFX effect("a", Journal, 200);
  EXPECT_FLOAT_EQ(0, effect.Progress());
  FrameDeltaMs = 50;
  effect.Update();
  EXPECT_FLOAT_EQ(0.25f, effect.Progress());
  // There are still 150 ms left at this point, so the result comes from the check for a zero
  // duration and not from the time left.
  effect.Duration = 0;
  EXPECT_FLOAT_EQ(1, effect.Progress()) << "an effect without duration is at its end, never divides by zero";
}

TEST_F(FXHostTest, FinishEndsAnEffectAtTheNextUpdate) {
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("a", Journal, 1000));
  // No time has passed yet, so it is the call alone that makes the next frame remove the effect.
  Host.ActiveFX[0]->Finish();
  Frame(16);
  EXPECT_TRUE(Host.ActiveFX.empty());
}

TEST_F(FXHostTest, DelayedEffectStartsWhenItsDelayRunsOutAndUpdatesFromTheNextFrame) {
  Host.DelayedFX.push_back({std::make_unique<JournalFX>("late", Journal, 100), 30});
  Frame(16);
  EXPECT_TRUE(Journal.empty());
  // The delay goes from 30 to 14 and runs out in this frame. The effect becomes active after the
  // others have had their update, so its own 100 ms start counting with the next frame.
  Frame(16);
  EXPECT_EQ((std::vector<std::string>{"late started"}), Journal) << "started, not yet updated";
  ASSERT_EQ(1u, Host.ActiveFX.size());
  EXPECT_TRUE(Host.DelayedFX.empty());
  Frame(16);
  EXPECT_EQ((std::vector<std::string>{"late started", "late update"}), Journal);
}

TEST_F(FXHostTest, EffectsAreUpdatedFromTheLastToTheFirstAndKeepTheirOrder) {
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("a", Journal, 100));
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("b", Journal, 10));
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("c", Journal, 100));
  // "b" has 10 ms, so it runs out in this frame and is removed in the next, between "c" and "a".
  // Going backwards, a removal moves only effects that have already been handled, so none is
  // skipped or updated twice.
  Frame(16);
  Frame(16);
  EXPECT_EQ((std::vector<std::string>{"c update", "b update", "a update", "c update", "b finished", "b deleted",
                                      "a update"}),
            Journal);
  ASSERT_EQ(2u, Host.ActiveFX.size());
  // The rest must close up in order; moving the last effect into the gap would give the same
  // result here only by chance of there being three.
  EXPECT_EQ("a", static_cast<JournalFX&>(*Host.ActiveFX[0]).Name);
  EXPECT_EQ("c", static_cast<JournalFX&>(*Host.ActiveFX[1]).Name);
}

TEST_F(FXHostTest, ResetDeletesWaitingEffectsToo) {
  Host.ActiveFX.push_back(std::make_unique<JournalFX>("a", Journal, 100));
  Host.DelayedFX.push_back({std::make_unique<JournalFX>("b", Journal, 100), 50});
  Host.Reset();
  // Waiting effects go first, then active ones, and neither gets OnFinished, since a reset is not
  // a normal end.
  EXPECT_EQ((std::vector<std::string>{"b deleted", "a deleted"}), Journal);
}
