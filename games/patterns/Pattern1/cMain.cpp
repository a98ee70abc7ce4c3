/*
 * Supplies the questions of the rope game: an even chance picks ascending or descending, with its
 * own text, sound and flag, and each rope gets a different number from 0 to 119 as both label and
 * value.
 */
#include "cMain.h"

#include "kit/play/Deck.h"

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
                        .widestLabel = "120"}) {}

RopeGame::Question cMain::drawQuestion() {
  Question drawn = random.next() > 0.5
                       ? Question{"Cut the numbers in the Ascending order", "cAsc", true}
                       : Question{"Cut the numbers in the Descending order", "cDesc", false};
  std::vector<int> used;
  while (used.size() < kRopes) {
    const int number = drawUnlike(used, [this] { return random.below(kMaxRange); });
    // Recorded before the next draw, which avoids the numbers in this list.
    used.push_back(number);
    drawn.labels.push_back({std::to_string(number), number});
  }
  return drawn;
}

}  // namespace pebblewick::pattern1
