// The text label: one text field in a container that takes the pointer for it, and perhaps a plate.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class cText : public Node {
 public:
  /// The text grows around `anchoredAt`, which lies on the label's origin.
  cText(Scene& scene, const TextFormat& style, Point anchoredAt = anchor::kCentre,
        std::string_view text = " ");

  /// A change shows with the next `write`.
  TextFormat format;
  TextField textF;
  /// The plate behind the text, once there is one.
  std::optional<Clip> box;

  void write(std::string_view text);
  void write(int number) { write(std::to_string(number)); }

  /// Puts the library's `cBox` behind the text, as large as the text is now plus `padding`.
  void addBox(Size padding);

 private:
  Scene& scene_;
};

}  // namespace pebblewick
