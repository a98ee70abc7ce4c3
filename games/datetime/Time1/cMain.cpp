/*
 * Supplies a drop-sorting game with its rules for two hives: the base class is given functions
 * that draw a name and tell its hive, and the stored best score decides whether the tutorial is
 * due.
 */
#include "cMain.h"

#include "kit/play/Deck.h"
#include "kit/play/Words.h"

namespace pebblewick::time1 {
namespace {

DropRules byKindOfName() {
  // The decks live inside the mutable lambda, so later calls go on drawing from the same two
  // decks.
  auto drawName = [days = Deck(kDayNames), months = Deck(kMonthNames)](Random& random) mutable {
    return (random.next() >= 0.5 ? days : months).draw(random);
  };
  auto kindOf = [](const std::string& label) {
    // The result is an index into hiveNames, so the two orders must agree.
    return std::ranges::count(kDayNames, label) > 0 ? 0 : 1;
  };
  return {.hiveNames = {"Days", "Months"},
          .drawLabel = drawName,
          .categoryOf = kindOf,
          .longLabel = 95,
          .swelling = 95,
          .labelBackground = 0xF7C738};
}

}  // namespace

cMain::cMain(const Launch& launch)
    : DropSorting(launch, {.record = "DaysWeeksMonths",
                           .rules = byKindOfName(),
                           .speakerPlace = {252.5, -109},
                           .beeScale = 0.5,
                           .clockColour = 0x000071}) {}

bool cMain::tutorialDue() {
  if (storedBest() > 0) return false;
  record.put("tutorial", 1);
  return true;
}

}  // namespace pebblewick::time1
