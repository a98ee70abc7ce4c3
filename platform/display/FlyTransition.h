// Flies a node onto or off the screen.
#pragma once

#include "platform/display/Node.h"
#include "platform/time/Tween.h"

namespace pebblewick {

/// The nine places of a three by three grid over the screen, numbered from 1.
enum class ScreenSide {
  TopLeft = 1,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

/// Brings `node` from beyond the screen to where it stands now.
Tween flyIn(const Owner& owner, Node& node, ScreenSide from, Duration length, Ease ease);

/// Takes `node` beyond the screen, and leaves it there.
Tween flyOut(const Owner& owner, Node& node, Duration length, Ease ease,
             ScreenSide to = ScreenSide::Left);

}  // namespace pebblewick
