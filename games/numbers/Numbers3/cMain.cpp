/*
 * Gives the shared drop-sorting game its rules for telling even numbers from odd.
 */
#include "cMain.h"

namespace pebblewick::numbers3 {
namespace {

constexpr int kMaxRange = 120;

DropRules byParity() {
  // categoryOf returns a place in hiveNames, so the two must keep the same order: "46" gives 0 for
  // EVEN, "7" gives 1 for ODD.
  return {.hiveNames = {"EVEN", "ODD"},
          .drawLabel = [](Random& random) { return std::to_string(random.below(kMaxRange + 1)); },
          .categoryOf = [](const std::string& label) { return std::stoi(label) % 2; },
          .longLabel = 35,
          .swelling = 32,
          .arrowBelowDrop = true};
}

}  // namespace

cMain::cMain(const Launch& launch)
    : DropSorting(launch, {.record = "OddEven",
                           .rules = byParity(),
                           .speakerPlace = {254, -113},
                           .beeScale = 0.7}) {}

}  // namespace pebblewick::numbers3
