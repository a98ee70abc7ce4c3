// A sentence with one key word picked out. No water is both pale enough for the sentence's grey and
// dark enough for the key word's green, so the key word stands on a dark plate.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace pebblewick::shapes1 {

class Instruction : public Node {
 public:
  explicit Instruction(Scene& scene) : textF(scene, kPlain) {
    pointing = Pointing::Ignored;
    add(plate);
    add(textF);
  }

  /// `keyWord` stands in `sentence` between two blanks.
  void show(std::string_view sentence, std::string_view keyWord) {
    const std::size_t begin = sentence.find(keyWord);
    const std::size_t end = begin + keyWord.size();
    const double left = widthOf(sentence.substr(0, begin));
    const double width = widthOf(keyWord) + 2 * kPadding;

    textF.setText(sentence);
    textF.setFormat(kWideBlank, begin - 1, end + 1);
    textF.setFormat(kKeyWord, begin, end);
    const Rect box = textF.bounds();
    plate.clear();
    plate.fillRoundRect({box.x + left - kGutters, box.y, width, box.height + 2}, 10, kPlateColor);
  }

 private:
  static constexpr double kPadding = 3;
  /// What a field is wider than its text.
  static constexpr double kGutters = 4;
  static constexpr Color kPlateColor = 0x3B2A4D;
  static constexpr TextFormat kPlain{.size = 22, .color = 0x333333};
  static constexpr TextFormat kKeyWord{.size = 22, .color = 0x81F422};
  static constexpr TextFormat kWideBlank{.size = 22, .letterSpacing = kPadding};

  double widthOf(std::string_view words) {
    textF.setText(words);
    return textF.width();
  }

  Shape plate;
  TextField textF;
};

}  // namespace pebblewick::shapes1
