// Fits a text into the room that its picture has for it.
#pragma once

#include "platform/display/TextField.h"

namespace pebblewick {

/// Lowers the font size, `step` at a time, until the field is narrower than `room` and on one line.
inline void fitLabel(TextField& field, double room, double step = 1) {
  while ((field.width() >= room || field.numLines() > 1) && field.format().size > step) {
    field.setFontSize(field.format().size - step);
  }
}

}  // namespace pebblewick
