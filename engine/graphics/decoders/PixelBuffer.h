#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "engine/platform/SystemBlockAllocator.h"

// Hands out elements that are not set when the buffer grows: a decoder writes every pixel it
// hands over, so clearing a picture's megabytes first would only cost start-up time.
template <typename T>
class UninitialisedAllocator : public SystemBlockAllocator<T> {
 public:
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
};

// Decoded pixel bytes, and the pixels handed to the renderer; resize() leaves new bytes unset,
// assign() and the other fills set them. A large buffer has a system block of its own.
using PixelBuffer = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;
