// A sentence with one key word picked out. The grey words stand on a pale banner, which stays
// bright when the water darkens, and the green key word on a dark plate.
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
    plate.fillRoundRect({box.x - kMargin.x, box.y - kMargin.y, box.width + 2 * kMargin.x,
                         box.height + 2 * kMargin.y},
                        kRadius + kMargin.y, kBannerColor);
    plate.fillRoundRect({box.x + left - kGutters, box.y, width, box.height}, kRadius, kPlateColor);
  }

 private:
  static constexpr double kPadding = 3;
  /// What a field is wider than its text.
  static constexpr double kGutters = 4;
  static constexpr Point kMargin{8, 4};
  static constexpr double kRadius = 11;
  static constexpr Color kBannerColor = 0xFFF8E7;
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
