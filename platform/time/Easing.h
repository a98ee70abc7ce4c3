// How a value travels from its start to its end.
#pragma once

namespace pebblewick {

enum class Ease {
  Linear,
  /// Stays at the start, then jumps.
  Hold,
  Sine,
  SineIn,
  SineOut,
  /// The strong easings are quintic.
  StrongIn,
  StrongOut,
  StrongInOut,
  /// The back easings overshoot.
  BackIn,
  BackOut,
  BackInOut,
};

/// The share of the way that is covered after the share `f` of the time.
double eased(Ease ease, double f);

}  // namespace pebblewick
