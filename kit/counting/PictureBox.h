// A number shown as pictures, three to a row on a framed white plate.
#pragma once

#include "platform/display/Shape.h"

namespace pebblewick {

/// Draws a white plate of that size from the origin of `shape`, with a blue rim around it.
void drawFramedPlate(Shape& shape, Size size);

class PictureBox : public Shape {
 public:
  explicit PictureBox(std::string instanceName) { name = std::move(instanceName); }

  /// Replaces all that the box holds. A tap on a picture is a tap on the box.
  void show(const std::vector<Node*>& pictures, double scale);

  /// The middle of the plate, in the box's own coordinates.
  Point middle() const { return ownBounds().centre(); }
};

}  // namespace pebblewick
