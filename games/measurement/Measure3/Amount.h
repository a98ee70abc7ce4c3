// An amount of water that is asked for: 50 ml to one litre, in steps of 50 ml.
#pragma once

#include <array>
#include <string>

#include "kit/play/Deck.h"

namespace pebblewick::measure3 {

struct Amount {
  static constexpr int kStepMl = 50;
  static constexpr int kLitreMl = 1000;

  int ml = 0;

  std::string heading() const {
    return ml == kLitreMl ? "Fill 1 Ltr" : "Fill " + std::to_string(ml) + " ml water";
  }
  std::string voice() const { return "c" + std::to_string(ml / kStepMl); }
  /// In pixels a frame. The water rises slowly for small amounts, which would be missed otherwise.
  double waterSpeed() const { return ml <= 300 ? 0.2 : 0.5; }
};

/// Any amount but `previous`.
inline Amount drawAmount(Random& random, Amount previous) {
  return {drawUnlike(std::array{previous.ml}, [&random] {
    return (1 + random.below(Amount::kLitreMl / Amount::kStepMl)) * Amount::kStepMl;
  })};
}

}  // namespace pebblewick::measure3
