// A pad of the ten digits, on which the child types an answer.
#pragma once

#include <array>

#include "platform/display/Clip.h"

namespace pebblewick {

class NumberPad : public Clip {
 public:
  NumberPad(Scene& scene, std::string_view symbol) : Clip(scene, symbol) {}

  /// The key of a digit from '0' to '9'.
  Node& key(char digit) const { return child(kKeyNames.at(digit - '0')); }

  void onDigit(const Owner& owner, const std::function<void(char digit)>& listener) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      key(digit).onTap(owner, [listener, digit] { listener(digit); });
    }
  }

 private:
  static constexpr std::array kKeyNames = {"zero", "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};
};

}  // namespace pebblewick
