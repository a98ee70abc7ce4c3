// The pictures that ride on the belt. What one weighs goes by its place in the row.
#pragma once

#include <array>

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

namespace pebblewick::measure2 {

class cObject : public Clip {
 public:
  cObject(Scene& scene, std::string_view symbol, int mass) : Clip(scene, symbol), massKg(mass) {
    area.fillRect(bounds(), kBlack, 0);
    add(area).pointing = Pointing::PartOfParent;
  }

  const int massKg;

 private:
  /// Unseen. A finger takes the picture anywhere in its box, whatever its outline.
  Shape area;
};

inline constexpr std::array kPictures = {"cCake",  "cTv",       "cMobile",    "cTyre",   "cCase",
                                         "cBook",  "cFootball", "cPencilBox", "cOrange", "cBall",
                                         "cPizza", "cPillow",   "cTablet",    "cCereal"};

/// From the front of the row to its back.
inline constexpr std::array<int, kPictures.size()> kMasses = {1, 5, 2, 6, 8, 9, 3,
                                                              7, 4, 2, 5, 2, 7, 8};

}  // namespace pebblewick::measure2
