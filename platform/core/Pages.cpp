#include "platform/core/Pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pebblewick {
namespace {

#if defined(__linux__)
std::uintptr_t roundedUp(std::uintptr_t value, std::uintptr_t step) {
  return (value + step - 1) / step * step;
}

std::size_t lengthOf(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return roundedUp(bytes, page);
}
#endif

}  // namespace

void* takePages(std::size_t bytes) {
#if defined(__linux__)
  const std::size_t length = lengthOf(bytes);
  // A huge page more than it needs, so that the block can start on one; the rest goes back.
  void* mapped = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = roundedUp(first, kHugePageBytes);
  const std::uintptr_t end = start + length;
  if (start > first) munmap(mapped, start - first);
  if (first + length + kHugePageBytes > end) {
    munmap(reinterpret_cast<void*>(end), first + length + kHugePageBytes - end);
  }
  // Only the huge pages that lie wholly in the block: those of its last bytes stay small, so that
  // it holds no more memory than it asks for. Without huge pages, it simply takes small ones.
  const std::size_t huge = length / kHugePageBytes * kHugePageBytes;
  madvise(reinterpret_cast<void*>(start), huge, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(start);
#else
  return ::operator new(bytes);
#endif
}

void givePages(void* pages, std::size_t bytes) noexcept {
#if defined(__linux__)
  munmap(pages, lengthOf(bytes));
#else
  ::operator delete(pages);
#endif
}

}  // namespace pebblewick
