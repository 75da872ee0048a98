#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/platform/MainThreadTask.h"

// A locked list of task pairs that the main thread completes one entry per frame. Other threads
// may add entries; the main thread never waits for the lock.
class MainThreadTaskQueue {
 public:
  void Enqueue(std::unique_ptr<MainThreadTask> first, std::unique_ptr<MainThreadTask> second);

  // Runs the front entry's first task, then its second, then deletes both. Does nothing when the
  // queue is empty or another thread holds the lock at this moment.
  void PumpOne();

  std::size_t Count();
  void Clear();

 private:
  using Entry = std::pair<std::unique_ptr<MainThreadTask>, std::unique_ptr<MainThreadTask>>;
  // Recursive, as the tasks run while the main thread holds it and may queue follow-up work.
  std::recursive_mutex Lock;
  std::list<Entry> Entries;
};
