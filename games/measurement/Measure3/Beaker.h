// The beaker and the water in it. Its origin is the top left corner of the room for the water.
#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

namespace pebblewick::measure3 {

class Beaker : public Node {
 public:
  static constexpr Size kFrame{280, 294.6};

  explicit Beaker(Scene& scene);

  /// The height of the water above the beaker's floor.
  double filledHeight() const { return level; }
  double ml() const;
  bool full() const;

  /// Raises the water by `height`.
  void pour(double height);
  void pourAway();

  Clip art;
  /// The tick, the cross and the hint.
  Node& right = art.child("right");
  Node& wrong = art.child("wrong");
  Node& msg = art.child("msg");
  /// Where the stream meets the water.
  Node& splash = art.child("splash");

 private:
  double level = 0;
  Shape water;
  Node& surface = art.child("surface");
};

}  // namespace pebblewick::measure3
