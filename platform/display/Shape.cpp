/*
 * Keeps a list of fills, each with its own placement and opacity, and walks it in drawing order
 * for bounds, hit tests and painting. A line is a turned round rectangle in the same list.
 */
#include "platform/display/Shape.h"

namespace pebblewick {

void Shape::fillRect(const Rect& rect, Color color, double opacity) {
  fillRoundRect(rect, 0, color, opacity);
}

void Shape::fillRoundRect(const Rect& rect, double radius, Color color, double opacity) {
  fills_.push_back({{{rect.width, rect.height}, radius, color}, rect, {}, opacity});
}

void Shape::drawLine(Point from, Point to, double thickness, Color color) {
  const Point way = to - from;
  fillRoundRect(Rect{0, 0, way.length(), 0}.grown(thickness / 2), thickness / 2, color);
  fills_.back().placement =
      Transform::scaledAndMoved({1, 1}, from) * Transform::turnedAboutZ(way.direction());
}

Rect Shape::ownBounds() const {
  Rect result;
  for (const Fill& fill : fills_) {
    result = result.united(fill.placement.flattened().apply(fill.area));
  }
  return result;
}

bool Shape::covers(Point local) const {
  return std::ranges::any_of(fills_, [&](const Fill& fill) {
    const Point p = fill.placement.flattened().inverse().value().apply(local);
    // Shrinking the area by the radius leaves the box between the corner centres; points within
    // one radius of it are inside.
    return (p - fill.area.grown(-fill.plate.radius).clamp(p)).length() <= fill.plate.radius;
  });
}

void Shape::paint(DrawList& list, const Transform& placement, const Wash& wash) const {
  for (const Fill& fill : fills_) {
    Wash faded = wash;
    faded.alpha *= fill.opacity;
    if (faded.alpha <= 0) continue;
    list.emplace_back(fill.plate, fill.area, placement * fill.placement, faded);
  }
}

}  // namespace pebblewick
