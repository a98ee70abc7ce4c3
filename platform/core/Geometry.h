// Points, rectangles and angles. The y axis points down and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <numbers>

namespace pebblewick {

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;

  double length() const { return std::hypot(x, y); }
  /// The rotation that turns art drawn pointing right so that it points along this offset.
  double direction() const { return toDegrees(std::atan2(y, x)); }
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  auto operator<=>(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect spanning(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 && height <= 0; }

  constexpr bool contains(Point p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
  constexpr bool contains(const Rect& other) const {
    return contains(Point{other.x, other.y}) && contains(Point{other.right(), other.bottom()});
  }
  constexpr bool overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
  constexpr Rect grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  constexpr Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return spanning(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                    std::max(bottom(), other.bottom()));
  }
  /// The point of this rectangle that is nearest to `p`.
  constexpr Point clamp(Point p) const {
    return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))};
  }
  bool operator==(const Rect&) const = default;
};

/// Points of a box, as shares of its width and height.
namespace anchor {
inline constexpr Point kTopLeft{0, 0};
inline constexpr Point kTop{0.5, 0};
inline constexpr Point kTopRight{1, 0};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kCentre{0.5, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kBottomLeft{0, 1};
inline constexpr Point kBottom{0.5, 1};
inline constexpr Point kBottomRight{1, 1};
}  // namespace anchor

/// A number of degrees that always reads back above -180 and up to 180.
class Angle {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): it stands in for a plain number
  Angle(double degrees = 0) : degrees_(std::remainder(degrees, 360)) {
    if (degrees_ == -180) degrees_ = 180;
  }
  operator double() const { return degrees_; }  // NOLINT(google-explicit-constructor)
  Angle& operator+=(double degrees) { return *this = degrees_ + degrees; }
  Angle& operator-=(double degrees) { return *this = degrees_ - degrees; }

 private:
  double degrees_;
};

}  // namespace pebblewick
