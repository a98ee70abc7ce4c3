// A fish whose body is a flat shape. It wanders about the whole stage, and darts away from a tap.
#pragma once

#include "kit/fish/cFish.h"

namespace pebblewick::shapes1 {

enum class FlatShape { Circle, Rectangle, Square, Triangle };

class ShapeFish : public cFish {
 public:
  struct Kind {
    std::string_view symbol;
    FlatShape shape;
    double size = 0.5;
  };

  ShapeFish(Scene& scene, const Kind& kind, Point start);

  const FlatShape shape;

  /// The fish's part of the tick with that count.
  void swim(int count);
  /// Frightens the fish if the tap is near, unless it is frightened already.
  void startle(Point tap, int count);

  bool caught() const { return inNet; }
  /// Lies still at `net`, on its back.
  void lieIn(Point net);
  void setFree();

 private:
  struct Fright {
    Point from;
    int since;
  };

  std::optional<Fright> fright;
  bool inNet = false;
};

}  // namespace pebblewick::shapes1
