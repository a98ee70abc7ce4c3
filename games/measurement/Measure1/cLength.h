// The pictures that are measured. Each is drawn to the ruler's scale, around its centre.
#pragma once

#include <array>

#include "platform/display/Clip.h"

namespace pebblewick::measure1 {

class cLength : public Clip {
 public:
  struct Kind {
    std::string_view symbol;
    int len;
  };

  cLength(Scene& scene, const Kind& kind) : Clip(scene, kind.symbol), len(kind.len) {}

  double leftEdge() const { return x - width() / 2; }

  /// In whole centimetres.
  const int len;
};

inline constexpr auto kPictures = std::to_array<cLength::Kind>({
    {"cRemote", 3},    {"cMobile", 4}, {"cDoor", 6},    {"cBall", 3},    {"cOrange", 4},
    {"cPencilBox", 4}, {"cBag", 4},    {"cPencil", 10}, {"cPencil2", 5}, {"cStick", 4},
    {"cBoard", 5},     {"cPaint", 8},  {"cTruck", 8},   {"cPen", 8},     {"cPen2", 8},
    {"cInkPen", 6},    {"cCrayon", 5}, {"cCrayon2", 7}, {"cToyJeep", 3}, {"cFireTruck", 5},
    {"cBrush", 9},     {"cCycle", 7},  {"cCarrot", 4},  {"cCucu", 3},
});

}  // namespace pebblewick::measure1
