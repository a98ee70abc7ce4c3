// The style of a text. There is one typeface, in regular and bold.
#pragma once

#include "platform/core/Color.h"

namespace pebblewick {

enum class Align { Left, Center, Right };

struct TextFormat {
  double size = 20;
  Color color = kBlack;
  bool bold = true;
  bool underline = false;
  /// How a line stands among the others; a line follows its first character.
  Align align = Align::Center;
  double letterSpacing = 0;
  /// Extra space below a line.
  double leading = 0;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace pebblewick
