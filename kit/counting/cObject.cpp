/*
 * Hands out pictures from a free list or makes new ones, and keeps those in use in a second list
 * until they are released.
 */
#include "kit/counting/cObject.h"

#include <array>

namespace pebblewick {
namespace {

constexpr std::array<std::string_view, cObject::kKinds> kSymbols = {
    "cOrange", "cCone", "cFish1", "cFish2", "cBall", "cMobile", "cCoin", "cCake", "cBiscuit"};

}  // namespace

std::vector<Node*> cObject::getObject(int kind, int count) {
  if (kind < 1 || kind > kKinds) return {};
  const std::string_view symbol = kSymbols.at(kind - 1);

  std::vector<Node*> pictures;
  while (std::ssize(pictures) < count) {
    const auto spare = std::ranges::find(objects, symbol, &Clip::symbolName);
    if (spare == objects.end()) {
      usedObjects.emplace_back(scene, symbol);
    } else {
      // Splicing moves the list node itself, so pointers handed out earlier stay valid; a vector
      // could move its elements as it grows.
      usedObjects.splice(usedObjects.end(), objects, spare);
    }
    pictures.push_back(&usedObjects.back());
  }
  return pictures;
}

}  // namespace pebblewick
