/*
 * Builds the matrices that place a node in space and turns a placement into a flat map onto the
 * stage. Placements multiply as `Transform`, the inner one applied first. `inPerspective` or
 * `flattened` then drops the depth axis and yields a `Projection`, whose `inverse` leads from the
 * stage back to the node's plane.
 */
#include "platform/display/Transform.h"

namespace pebblewick {
namespace {

// In degrees, across the stage's width and not its height.
constexpr double kFieldOfView = 55;

/// The turn in the plane of two axes that takes `from` towards `to`.
Transform turned(std::size_t from, std::size_t to, double degrees) {
  const double cos = std::cos(toRadians(degrees));
  const double sin = std::sin(toRadians(degrees));
  Transform turn;
  turn.m[from * 4 + from] = cos;
  turn.m[from * 4 + to] = -sin;
  turn.m[to * 4 + from] = sin;
  turn.m[to * 4 + to] = cos;
  return turn;
}

}  // namespace

Projection Projection::scaledAndMoved(double scale, Point offset) {
  return {{scale, 0, offset.x, 0, scale, offset.y, 0, 0, 1}};
}

Rect Projection::apply(const Rect& rect) const {
  const Point a = apply(Point{rect.x, rect.y});
  const Point b = apply(Point{rect.right(), rect.y});
  const Point c = apply(Point{rect.x, rect.bottom()});
  const Point d = apply(Point{rect.right(), rect.bottom()});
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return Rect::spanning(left, top, right, bottom);
}

std::optional<Projection> Projection::inverse() const {
  Projection result;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto at = [&](std::size_t down, std::size_t across) {
        return m[(row + down) % 3 * 3 + (column + across) % 3];
      };
      // The cyclic indices give each cofactor its sign, and swapping row and column on writing
      // transposes them.
      result.m[column * 3 + row] = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    }
  }
  const double determinant = m[0] * result.m[0] + m[1] * result.m[3] + m[2] * result.m[6];
  // The negated test refuses a NaN determinant too. A uniform scale of 0.00001 has the determinant
  // 1e-10 and gives none.
  if (!(std::abs(determinant) > 1e-9)) return std::nullopt;
  for (double& entry : result.m) entry /= determinant;
  return result;
}

Projection Projection::operator*(const Projection& inner) const {
  Projection result;
  for (std::size_t row = 0; row < 9; row += 3) {
    for (std::size_t column = 0; column < 3; ++column) {
      result.m[row + column] = m[row] * inner.m[column] + m[row + 1] * inner.m[3 + column] +
                               m[row + 2] * inner.m[6 + column];
    }
  }
  return result;
}

Transform Transform::scaledAndMoved(Point scale, Point offset) {
  // Depth takes the geometric mean of the two scales, so 2 by 8 gives 4; `abs` keeps the root real
  // when one axis is mirrored.
  const double depth = std::sqrt(std::abs(scale.x * scale.y));
  return {{scale.x, 0, 0, offset.x, 0, scale.y, 0, offset.y, 0, 0, depth, 0}};
}

Transform Transform::turnedAboutX(double degrees) { return turned(1, 2, degrees); }
// From z towards x, not x towards z, which would turn the other way.
Transform Transform::turnedAboutY(double degrees) { return turned(2, 0, degrees); }
Transform Transform::turnedAboutZ(double degrees) { return turned(0, 1, degrees); }

Projection Transform::inPerspective() const {
  // How far off the viewer is when the stage's width fills the view: 320 / tan(27.5°), about 615.
  // As w is 1 + z / distance, a point at z = 0 stays put, and one at z = 615 lands halfway to the
  // stage's centre.
  static const double distance = kStage.width / 2 / std::tan(toRadians(kFieldOfView / 2));
  const std::array depth = {m[8] / distance, m[9] / distance, m[11] / distance};
  Projection result = flattened();
  for (std::size_t column = 0; column < 3; ++column) {
    result.m[column] += kStage.centre().x * depth[column];
    result.m[3 + column] += kStage.centre().y * depth[column];
    result.m[6 + column] += depth[column];
  }
  return result;
}

Projection Transform::flattened() const { return {{m[0], m[1], m[3], m[4], m[5], m[7], 0, 0, 1}}; }

Point Transform::magnification() const {
  return {std::hypot(m[0], m[4], m[8]), std::hypot(m[1], m[5], m[9])};
}

Transform Transform::operator*(const Transform& inner) const {
  Transform result;
  for (std::size_t row = 0; row < 12; row += 4) {
    for (std::size_t column = 0; column < 4; ++column) {
      result.m[row + column] = m[row] * inner.m[column] + m[row + 1] * inner.m[4 + column] +
                               m[row + 2] * inner.m[8 + column];
    }
    // The unwritten fourth row is 0 0 0 1, so only the last column takes in this map's own offset.
    result.m[row + 3] += m[row + 3];
  }
  return result;
}

}  // namespace pebblewick
