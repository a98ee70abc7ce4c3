/*
 * Draws the questions of a rope game: it picks days or months at random, then deals labels until
 * there is one for each rope.
 */
#include "cMain.h"

#include "kit/play/Deck.h"
#include "kit/play/Words.h"

namespace pebblewick::time2 {

cMain::cMain(const Launch& launch)
    : RopeGame(launch, {.seconds = 180, .praiseAbove = 28, .ropeWidthsApart = 0.5}) {}

RopeGame::Question cMain::drawQuestion() {
  const bool months = random.next() > 0.5;
  Question drawn = months ? Question{"Cut the months in correct order", "cAsc"}
                          : Question{"Cut the days in correct order", "cDesc"};
  const std::vector<std::string>& names = months ? kMonthNames : kDayNames;
  // Dealing indexes instead of names lets each label carry its place in the list along with its
  // text.
  Deck indexes(numbersFrom(0, static_cast<int>(names.size()) - 1));
  while (drawn.labels.size() < kRopes) {
    const int index = indexes.draw(random);
    drawn.labels.push_back({names.at(index), index});
    scene.log(drawn.labels.back().text);
  }
  return drawn;
}

}  // namespace pebblewick::time2
