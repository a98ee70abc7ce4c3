// Hours and minutes as a clock face shows them. A hand at rotation 0 points at twelve.
#pragma once

#include <cmath>
#include <string>

namespace pebblewick::dial {

inline constexpr int kHours = 12;
inline constexpr int kMinutesPerHour = 60;
inline constexpr double kDegreesPerHour = 30;
inline constexpr double kDegreesPerMinute = 6;

/// The hour, from 1 to 12, whose mark is nearest to a hand. A tie goes clockwise.
inline int nearestHour(double rotation) {
  const int hour = static_cast<int>(std::floor(rotation / kDegreesPerHour + 0.5)) % kHours;
  return hour > 0 ? hour : hour + kHours;
}

inline std::string oClock(int hour) { return std::to_string(hour) + " O'Clock"; }

}  // namespace pebblewick::dial
