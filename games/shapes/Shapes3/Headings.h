// The six positions that are asked for, and how an item of the room says which ones it has.
#pragma once

#include <array>
#include <string_view>

namespace pebblewick::shapes3 {

struct Heading {
  std::string_view sentence;
  /// The word of the sentence that is underlined.
  std::string_view keyWord;
  /// What the instance name of a right item contains.
  std::string_view tag;

  bool fits(std::string_view itemName) const {
    return itemName.find(tag) != std::string_view::npos;
  }
};

/// Heading number n is spoken by the voice "cAudio" + n, counting from 1.
inline constexpr std::array<Heading, 6> kHeadings{{
    {"Select 5 items that are inside", "inside", "in"},
    {"Select 5 items that are outside", "outside", "out"},
    {"Select 5 items that are on an object", "on", "on"},
    {"Select 5 items that are under an object", "under", "under"},
    {"Select 5 items that are closer to you", "closer", "near"},
    {"Select 5 items that are farther from you", "farther", "far"},
}};

}  // namespace pebblewick::shapes3
