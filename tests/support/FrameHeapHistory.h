#pragma once

#include <cstddef>

// Leaves the C library's heap as the driver's frames leave it: working blocks of 64 KiB taken one
// after another and given back, merged into a free chunk of two megabytes that the last of them,
// still held, keeps from going back to the system. Sets the allocator up first as the game's
// platform does, and gives the held block up at the end. Only for the C library's own allocator:
// not under AddressSanitizer.
class FrameHeapHistory {
 public:
  FrameHeapHistory();
  ~FrameHeapHistory();
  FrameHeapHistory(const FrameHeapHistory&) = delete;
  FrameHeapHistory& operator=(const FrameHeapHistory&) = delete;

  // Whether the C library would now serve a block of this size from the free chunk below the
  // held block, rather than straight from the system.
  bool HeapServes(std::size_t bytes) const;

 private:
  void* Held = nullptr;
};

// The bytes the process has mapped: its heap, its stacks and every block straight from the system.
std::size_t MappedBytes();
