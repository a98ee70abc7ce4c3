/*
 * Puts the right hour on a random tile, then fills the remaining tiles from the other hours.
 */
#include "Choices.h"

#include "kit/clock/Dial.h"
#include "kit/play/Deck.h"

namespace pebblewick::time3 {

Choices drawChoices(Random& random, int hour) {
  std::vector<int> tiles = numbersFrom(0, kTiles - 1);
  std::vector<int> others = numbersFrom(1, dial::kHours);
  // Without this the right hour could turn up on a second tile.
  std::erase(others, hour);

  Choices choices{};
  choices.at(random.takeFrom(tiles)) = hour;
  while (!tiles.empty()) {
    const int tile = random.takeFrom(tiles);
    choices.at(tile) = random.takeFrom(others);
  }
  return choices;
}

}  // namespace pebblewick::time3
