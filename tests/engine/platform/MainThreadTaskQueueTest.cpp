/*
 * Checks the queue that carries work to the main thread: an entry holds one or two tasks, and a
 * pump takes the front entry, runs its tasks in order and then deletes them. Tasks that write to a
 * string make the order of runs and deletions comparable as text. The remaining tests look at the
 * lock a task runs under: a second pump returns while another thread holds it, and a task may
 * enqueue from inside its own Run.
 */
#include "engine/platform/MainThreadTaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Writes its name when it runs and when it is deleted.
class NamedTask : public MainThreadTask {
 public:
  NamedTask(std::string name, std::string& log) : Name(std::move(name)), Log(log) {}
  // Deletion writes too, so the string must outlive every task still queued. The tests declare it
  // after the queue and therefore pump the queue empty before they end.
  ~NamedTask() override { Log += "~" + Name + " "; }
  void Run() override { Log += Name + " "; }

 private:
  std::string Name;
  std::string& Log;
};

}  // namespace

TEST(MainThreadTaskQueue, OnePumpRunsBothTasksOfTheFrontEntryThenDeletesThem) {
  MainThreadTaskQueue queue;
  std::string log;
  queue.Enqueue(std::make_unique<NamedTask>("a1", log), std::make_unique<NamedTask>("a2", log));
  queue.Enqueue(std::make_unique<NamedTask>("b1", log), nullptr);
  queue.PumpOne();
  EXPECT_EQ(log, "a1 a2 ~a1 ~a2 ");
  EXPECT_EQ(queue.Count(), 1u);
  // This pump runs b1 and passes over its null second task; the next one finds the queue empty and
  // does nothing.
  queue.PumpOne();
  queue.PumpOne();
  EXPECT_EQ(log, "a1 a2 ~a1 ~a2 b1 ~b1 ");
  EXPECT_EQ(queue.Count(), 0u);
}

TEST(MainThreadTaskQueue, PumpNeverWaitsForAnotherHolderOfTheLock) {
  MainThreadTaskQueue queue;
  std::atomic<bool> holding{false};
  std::atomic<bool> release{false};

  // A task that keeps the lock (it runs under it) until told to finish.
  class BlockingTask : public MainThreadTask {
   public:
    BlockingTask(std::atomic<bool>& holding, std::atomic<bool>& release) : Holding(holding), Release(release) {}
    void Run() override {
      Holding = true;
      while (!Release) std::this_thread::yield();
    }

   private:
    std::atomic<bool>& Holding;
    std::atomic<bool>& Release;
  };
  std::string log;
  queue.Enqueue(std::make_unique<BlockingTask>(holding, release), nullptr);
  queue.Enqueue(std::make_unique<NamedTask>("second", log), nullptr);

  std::thread other([&queue] { queue.PumpOne(); });
  while (!holding) std::this_thread::yield();
  auto start = std::chrono::steady_clock::now();
  queue.PumpOne();
  auto waited = std::chrono::steady_clock::now() - start;
  // Has to come before the join, as the other thread leaves Run only once this is set.
  release = true;
  other.join();

  EXPECT_EQ(log, "") << "the busy pump ran nothing";
  EXPECT_LT(waited, std::chrono::seconds(1));
  queue.PumpOne();
  EXPECT_EQ(log, "second ~second ");
}

TEST(MainThreadTaskQueue, ATaskMayQueueFollowUpWork) {
  MainThreadTaskQueue queue;
  std::string log;
  // Runs under the queue's lock, and queues the next step from there.
  class FirstStep : public MainThreadTask {
   public:
    FirstStep(MainThreadTaskQueue& queue, std::string& log) : Queue(queue), Log(log) {}
    void Run() override {
      Log += "first ";
      Queue.Enqueue(std::make_unique<NamedTask>("second", Log), nullptr);
    }

   private:
    MainThreadTaskQueue& Queue;
    std::string& Log;
  };
  queue.Enqueue(std::make_unique<FirstStep>(queue, log), nullptr);
  queue.PumpOne();
  // The first entry is gone and the follow-up has taken its place: work queued by a task waits for
  // the next pump.
  EXPECT_EQ(queue.Count(), 1u);
  queue.PumpOne();
  EXPECT_EQ(log, "first second ~second ");
}
