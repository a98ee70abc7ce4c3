// Memory for large blocks of pixels, straight from the system in pages of their own.
#pragma once

#include <cstddef>
#include <new>

namespace pebblewick {

/// Where the system has huge pages, a block of at least this many bytes is laid on them: each page
/// that a new block touches first costs the system a fault, and a picture as large as a screen
/// would otherwise take thousands.
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

/// Takes `bytes` from the system, aligned to a huge page where they are as many; never null.
void* takePages(std::size_t bytes);
/// Gives back what `takePages(bytes)` took.
void givePages(void* pages, std::size_t bytes) noexcept;

/// For a `std::vector` whose blocks may be large: those of a huge page or more are taken as pages
/// and go back to the system when they are dropped; smaller ones come from the heap.
template <class T>
struct PageAllocator {
  using value_type = T;

  PageAllocator() = default;
  template <class U>
  explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kHugePageBytes) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(takePages(bytes));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kHugePageBytes) {
      ::operator delete(block);
    } else {
      givePages(block, bytes);
    }
  }
  template <class U>
  bool operator==(const PageAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace pebblewick
