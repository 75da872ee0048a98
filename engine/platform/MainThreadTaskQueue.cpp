/*
 * Holds task pairs in order under one recursive lock: Enqueue adds at the back, PumpOne runs and
 * removes the front.
 */
#include "engine/platform/MainThreadTaskQueue.h"

void MainThreadTaskQueue::Enqueue(std::unique_ptr<MainThreadTask> first, std::unique_ptr<MainThreadTask> second) {
  std::lock_guard<std::recursive_mutex> guard(Lock);
  Entries.emplace_back(std::move(first), std::move(second));
}

void MainThreadTaskQueue::PumpOne() {
  std::unique_lock<std::recursive_mutex> guard(Lock, std::try_to_lock);
  if (!guard.owns_lock() || Entries.empty()) return;
  // The tasks run under the lock, as the entry stays queued until both are done.
  Entry& entry = Entries.front();
  // Either half of a pair may be null. A running task may call Enqueue: adding to a std::list
  // leaves the reference to the front entry valid.
  if (entry.first) entry.first->Run();
  if (entry.second) entry.second->Run();
  entry.first.reset();
  entry.second.reset();
  Entries.pop_front();
}

std::size_t MainThreadTaskQueue::Count() {
  std::lock_guard<std::recursive_mutex> guard(Lock);
  return Entries.size();
}

void MainThreadTaskQueue::Clear() {
  std::lock_guard<std::recursive_mutex> guard(Lock);
  Entries.clear();
}
