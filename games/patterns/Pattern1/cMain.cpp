#include "cMain.h"

namespace pebblewick::pattern1 {
namespace {

/// The labels are the numbers below this.
constexpr int kMaxRange = 120;

}  // namespace

cMain::cMain(const Launch& launch)
    : RopeGame(launch, {.seconds = 120,
                        .praiseAbove = 30,
                        .ropeWidthsApart = 1,
                        .showsBest = true,
                        .widestLabel = "120",
                        .probeRotation = 90}) {}

RopeGame::Question cMain::drawQuestion() {
  Question drawn = random.next() > 0.5
                       ? Question{"Cut the numbers in the Ascending order", "cAsc", true}
                       : Question{"Cut the numbers in the Descending order", "cDesc", false};
  while (drawn.labels.size() < kRopes) {
    const int number = random.below(kMaxRange);
    if (std::ranges::count(drawn.labels, number, &Question::Label::value) > 0) continue;
    drawn.labels.push_back({std::to_string(number), number});
  }
  return drawn;
}

}  // namespace pebblewick::pattern1
