#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/platform/LargeBlocks.h"

// Hands out elements that are not set when the buffer grows: a decoder writes every pixel it
// hands over, so clearing a picture's megabytes first would only cost start-up time. A large
// buffer comes with its pages in memory, which costs less than taking them as the decoder writes.
template <typename T>
class UninitialisedAllocator : public std::allocator<T> {
 public:
  T* allocate(std::size_t count) {
    if (!IsLarge(count)) return std::allocator<T>::allocate(count);
    return static_cast<T*>(TakePopulatedBlock(count * sizeof(T)));
  }
  void deallocate(T* at, std::size_t count) {
    if (!IsLarge(count)) {
      std::allocator<T>::deallocate(at, count);
      return;
    }
    GiveBackPopulatedBlock(at, count * sizeof(T));
  }

  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };

  UninitialisedAllocator() = default;
  template <typename U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

  // Growing by resize() default-initialises, which for bytes leaves them as they are.
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

 private:
  // Under AddressSanitizer every buffer stays in the heap it checks.
  static bool IsLarge(std::size_t count) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
    (void)count;
    return false;
#else
    return count >= LargeBlockBytes / sizeof(T);
#endif
  }
};

// Decoded pixel bytes; resize() leaves new bytes unset, assign() and the other fills set them.
using PixelBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;
