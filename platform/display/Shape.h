// A node that code draws on: filled rectangles and lines.
#pragma once

#include "platform/display/Node.h"

namespace pebblewick {

class Shape : public Node {
 public:
  /// A fill takes the pointer at any opacity, 0 included.
  void fillRect(const Rect& rect, Color color, double opacity = 1);
  void fillRoundRect(const Rect& rect, double radius, Color color, double opacity = 1);
  void drawLine(Point from, Point to, double thickness, Color color);
  /// Wipes the drawing; children stay.
  void clear() { fills_.clear(); }

 protected:
  Rect ownBounds() const override;
  bool covers(Point local) const override;
  void paint(DrawList& list, const Transform& placement, const Wash& wash) const override;

 private:
  struct Fill {
    Plate plate;
    Rect area;
    Transform placement;
    double opacity;
  };

  std::vector<Fill> fills_;
};

}  // namespace pebblewick
