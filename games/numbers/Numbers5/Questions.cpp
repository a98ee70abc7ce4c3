#include "Questions.h"

#include "kit/counting/cObject.h"

namespace pebblewick::numbers5 {
namespace {

constexpr double kSmall = 0.75;
constexpr double kLarge = 1.15;

/// The fuller box is often the smaller one, so that the child has to count.
bool firstIsLarge(int first, int second) { return second > first ? second <= 5 : first < 5; }

}  // namespace

Questions::Questions()
    : set1(numbersFrom(1, kCount)), totalNumObjects(numbersFrom(1, cObject::kKinds)) {}

Question Questions::draw(Random& random) {
  Question::Box first{set1.draw(random), totalNumObjects.draw(random)};
  std::vector<int> set2 = numbersFrom(1, kCount);
  std::erase(set2, first.count);
  Question::Box second{random.pick(set2), totalNumObjects.draw(random)};

  const bool large = firstIsLarge(first.count, second.count);
  first.scale = large ? kLarge : kSmall;
  second.scale = large ? kSmall : kLarge;
  return {first, second};
}

}  // namespace pebblewick::numbers5
