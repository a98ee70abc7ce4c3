// What makes one drop-sorting game differ from another: its labels, and how they sit on a drop.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Random.h"

namespace pebblewick {

/// The design area that the drops fall through.
inline constexpr Size kDropField{600, 500};

struct DropRules {
  /// Category 0 goes to the left hive, category 1 to the right.
  std::array<std::string, 2> hiveNames;
  std::function<std::string(Random&)> drawLabel;
  std::function<int(const std::string& label)> categoryOf;

  /// A label wider than `longLabel` scales its drop by 1.3 + `swelling` / its width.
  double longLabel;
  double swelling;
  std::optional<Color> labelBackground = {};
  /// Whether the tutorial arrow starts at a drop's lower edge instead of its middle.
  bool arrowBelowDrop = false;
};

}  // namespace pebblewick
