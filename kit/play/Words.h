// Names and numbers as several games write them.
#pragma once

#include <string>
#include <vector>

namespace pebblewick {

inline const std::vector<std::string> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
inline const std::vector<std::string> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

/// Seconds as minutes and seconds, or minutes as hours and minutes: 69 gives "1 : 09".
inline std::string clockReading(int time) {
  const int rest = time % 60;
  return std::to_string(time / 60) + (rest < 10 ? " : 0" : " : ") + std::to_string(rest);
}

/// Such as "3,1,2", for the debug output.
template <class Numbers>
std::string joined(const Numbers& numbers) {
  std::string line;
  for (const int number : numbers) line += (line.empty() ? "" : ",") + std::to_string(number);
  return line;
}

}  // namespace pebblewick
