// The mathematics of placing things: a placement in space, and its flat picture on the stage.
#pragma once

#include <array>
#include <optional>

#include "platform/core/Geometry.h"

namespace pebblewick {

inline constexpr Size kStage{640, 400};

/// A projective map from one plane to another: a 3 by 3 matrix, row by row.
struct Projection {
  std::array<double, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  static Projection scaledAndMoved(double scale, Point offset);

  /// In line, as the painter projects a point for every few pixels that it samples.
  Point apply(Point p) const {
    const double w = m[6] * p.x + m[7] * p.y + m[8];
    return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
  }
  /// The bounding box of the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// None for a plane that is seen edge-on or shrunk to nothing.
  std::optional<Projection> inverse() const;

  Projection operator*(const Projection& inner) const;
  bool operator==(const Projection&) const = default;
};

/// An affine map in space, with z pointing away from the viewer: a 3 by 4 matrix, row by row.
struct Transform {
  std::array<double, 12> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

  static Transform scaledAndMoved(Point scale, Point offset);
  static Transform turnedAboutX(double degrees);
  static Transform turnedAboutY(double degrees);
  static Transform turnedAboutZ(double degrees);

  /// The plane z = 0 as the viewer sees it: 55 degrees of view, centred on the stage.
  Projection inPerspective() const;
  /// The plane z = 0 with its depth ignored.
  Projection flattened() const;
  /// How long the units of the x and the y axis come out, however they are turned.
  Point magnification() const;

  Transform operator*(const Transform& inner) const;
};

}  // namespace pebblewick
