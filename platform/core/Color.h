// Colours, written 0xRRGGBB.
#pragma once

#include <cstdint>

namespace pebblewick {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace pebblewick
