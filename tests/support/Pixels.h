// Comparing pictures pixel by pixel.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/display/Rasteriser.h"

namespace pebblewick {

/// The most by which a channel of the two differs, from 0 to 255.
inline int channelDifference(Pixel a, Pixel b) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) {
    most = std::max(
        most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  }
  return most;
}

}  // namespace pebblewick
