/*
 * Builds one set: the asked solid's own five objects first, then ten drawn from the twenty of the
 * other four; layOut relies on that order.
 */
#include "Solids.h"

#include <algorithm>

#include "kit/play/Deck.h"

namespace pebblewick::shapes2 {

Set drawSet(Random& random, int asked) {
  constexpr int kOtherSolids = kSolids.size() - 1;
  Set set;
  std::vector<std::string_view> others;
  while (set.sentArray.size() < kOtherSolids) {
    const int other = drawUnlike(set.sentArray, [&] { return random.below(kOtherSolids); });
    set.sentArray.push_back(other);
    // Skips over the asked solid: with asked 2, the numbers 0, 1, 2, 3 stand for solids 0, 1, 3,
    // 4.
    std::ranges::copy(kSolids[other < asked ? other : other + 1].objects,
                      std::back_inserter(others));
  }

  std::ranges::copy(kSolids[asked].objects, std::back_inserter(set.objects));
  while (set.objects.size() < kObjectsPerSet) set.objects.push_back(random.takeFrom(others));
  return set;
}

}  // namespace pebblewick::shapes2
