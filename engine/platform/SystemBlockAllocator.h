#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "engine/platform/LargeBlocks.h"

// Takes every block of SystemBlockBytes and more straight from the system, with its pages already
// in memory, and gives it straight back when it is freed, whatever the C library's heap holds.
// The C library would serve such a block from any free chunk of its heap that fits, and one taken
// during play would pin the heap above the memory the driver takes and gives back in every frame.
// Smaller blocks come from the heap. Meant for buffers written whole as soon as they are taken.
template <typename T>
class SystemBlockAllocator : public std::allocator<T> {
 public:
  T* allocate(std::size_t count) {
    if (!IsLarge(count)) return std::allocator<T>::allocate(count);
    void* block = TakePopulatedBlock(count * sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* at, std::size_t count) {
    if (!IsLarge(count)) {
      std::allocator<T>::deallocate(at, count);
      return;
    }
    GiveBackSystemBlock(at, count * sizeof(T));
  }

  template <typename U>
  struct rebind {
    using other = SystemBlockAllocator<U>;
  };

  SystemBlockAllocator() = default;
  template <typename U>
  SystemBlockAllocator(const SystemBlockAllocator<U>&) noexcept {}

 private:
  // Under AddressSanitizer every block stays in the heap it checks.
  static bool IsLarge(std::size_t count) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
    (void)count;
    return false;
#else
    return count >= SystemBlockBytes / sizeof(T);
#endif
  }
};
