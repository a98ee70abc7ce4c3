#include "BalloonSet.h"

#include <algorithm>
#include <string>

#include "kit/play/Deck.h"

namespace pebblewick::add2 {
namespace {

/// The numbers that are added lie below this.
constexpr int kMaxRange = 120;

/// The sum, and the wrong labels drawn so far.
using Used = std::vector<int>;

bool isFree(const Used& used, int label) { return std::ranges::count(used, label) == 0; }

/// The first number from `start` upward that is not used.
int firstFree(const Used& used, int start) {
  while (!isFree(used, start)) ++start;
  return start;
}

/// From half the sum up to the sum, or from one and a half times the sum up to below twice.
int drawDistractor(int sum, const Used& used, Random& random) {
  // The sums 0, 1 and 2 can run out of such numbers.
  const bool anyLeft = firstFree(used, sum / 2) < sum || firstFree(used, sum * 3 / 2) < sum * 2;
  if (!anyLeft) return firstFree(used, 0);

  return drawUnlike(used, [&] {
    const double r = random.next();
    return static_cast<int>(sum * (r > 0.5 ? 1 + r : 1 - r));
  });
}

/// The sum or an earlier label with one digit changed, which is its last only if it has no other.
int drawNearMiss(int sum, const Used& used, Random& random) {
  const std::string source = std::to_string(random.next() > 0.5 ? sum : random.pick(used));
  return drawUnlike(used, [&] {
    std::string digits = source;
    const int place = random.below(static_cast<int>(digits.size()) - 1);
    digits[place] = static_cast<char>('1' + random.below(9));
    return std::stoi(digits);
  });
}

}  // namespace

BalloonSet drawSet(Random& random) {
  const int a = random.below(kMaxRange);
  const int b = random.below(kMaxRange);
  BalloonSet set{.top = std::max(a, b), .bottom = std::min(a, b)};

  Deck roles(numbersFrom(0, kBalloons - 1));
  const int right = roles.draw(random);
  const int nearMiss = roles.draw(random);
  Deck columns(numbersFrom(0, kBalloons - 1));
  for (BalloonSet::Balloon& balloon : set.balloons) balloon.column = columns.draw(random);

  Used used = {set.sum()};
  set.balloons[right].label = set.sum();
  for (int i = 0; i < kBalloons; ++i) {
    if (i == right) continue;
    used.push_back((i == nearMiss ? drawNearMiss : drawDistractor)(set.sum(), used, random));
    set.balloons[i].label = used.back();
  }
  return set;
}

}  // namespace pebblewick::add2
