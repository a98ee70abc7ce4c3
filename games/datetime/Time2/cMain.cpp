#include "cMain.h"

#include "kit/play/Deck.h"

namespace pebblewick::time2 {
namespace {

constexpr std::array kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};
constexpr std::array kMonths = {"January",   "February", "March",    "April",
                                "May",       "June",     "July",     "August",
                                "September", "October",  "November", "December"};

}  // namespace

cMain::cMain(const Launch& launch)
    : RopeGame(launch, {.seconds = 180, .praiseAbove = 28, .ropeWidthsApart = 0.5}) {}

RopeGame::Question cMain::drawQuestion() {
  const bool months = random.next() > 0.5;
  Question drawn = months ? Question{"Cut the months in correct order", "cAsc"}
                          : Question{"Cut the days in correct order", "cDesc"};
  Deck indexes(numbersFrom(0, static_cast<int>(months ? kMonths.size() : kDays.size()) - 1));
  while (drawn.labels.size() < kRopes) {
    const int index = indexes.draw(random);
    drawn.labels.push_back({months ? kMonths.at(index) : kDays.at(index), index});
    scene.log(drawn.labels.back().text);
  }
  return drawn;
}

}  // namespace pebblewick::time2
