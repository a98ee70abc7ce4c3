// The vector that fish steer with. Its operations change it and return it, so that they chain.
#pragma once

#include "platform/core/Geometry.h"

namespace pebblewick {

struct cVector2D {
  double x = 0;
  double y = 0;

  static cVector2D of(Point p) { return {p.x, p.y}; }
  Point point() const { return {x, y}; }
  cVector2D cloneVector() const { return *this; }

  double length() const { return std::hypot(x, y); }
  /// In radians; 0 for the zero vector.
  double angle() const { return std::atan2(y, x); }

  /// Keeps the direction. A vector along an axis stays exactly on it.
  void setLength(double length) {
    const auto snapped = [](double value) { return std::abs(value) < 1e-8 ? 0 : value; };
    *this = {snapped(std::cos(angle()) * length), snapped(std::sin(angle()) * length)};
  }
  /// Keeps the length.
  void setAngle(double radians) {
    *this = {std::cos(radians) * length(), std::sin(radians) * length()};
  }

  cVector2D& add(const cVector2D& v) { return *this = {x + v.x, y + v.y}; }
  cVector2D& subtract(const cVector2D& v) { return *this = {x - v.x, y - v.y}; }
  cVector2D& multiply(double factor) { return *this = {x * factor, y * factor}; }
  cVector2D& divide(double divisor) { return *this = {x / divisor, y / divisor}; }
  cVector2D& reverse() { return multiply(-1); }

  /// The zero vector becomes (1, 0).
  cVector2D& normalize() { return length() == 0 ? *this = {1, 0} : divide(length()); }
  /// Caps the length.
  cVector2D& truncate(double max) {
    setLength(std::min(max, length()));
    return *this;
  }

  bool operator==(const cVector2D&) const = default;
};

}  // namespace pebblewick
