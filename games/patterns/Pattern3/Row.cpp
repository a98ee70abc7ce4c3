#include "Row.h"

namespace pebblewick::pattern3 {
namespace {

/// With more between them, two numbers of the count would not fit on the stage together.
constexpr int kMostSkipped = 5;

}  // namespace

std::vector<int> rowAfter(int start, int step) {
  const int mostBricks = 10 * step + 1;
  std::vector<int> row = {start + step};
  while (row.back() < kMaxRange && std::ssize(row) < mostBricks) {
    const int skipped = (row.back() - start) % step;
    row.push_back(row.back() + (skipped == kMostSkipped ? step - skipped : 1));
  }
  return row;
}

}  // namespace pebblewick::pattern3
