// One vector picture, shared by everything that shows it.
#pragma once

#include <string>

#include "platform/display/Rasteriser.h"

namespace pebblewick {

class Artwork {
 public:
  Artwork(std::string name, std::string svg, const Rect& bounds)
      : name_(std::move(name)), svg_(std::move(svg)), bounds_(bounds) {
    soft_ = svg_.substr(0, svg_.find('>')).find(R"(data-soft="true")") != std::string::npos;
  }

  const std::string& name() const { return name_; }
  const std::string& svg() const { return svg_; }
  const Rect& bounds() const { return bounds_; }
  /// Whether it has no sharp edges, so that a coarse bitmap shows it as well as a fine one. A
  /// picture says so with `data-soft="true"` in its `svg` element.
  bool soft() const { return soft_; }

  /// Whether there is paint at `p`.
  bool covers(Point p, Rasteriser& rasteriser) const;

 private:
  std::string name_;
  std::string svg_;
  Rect bounds_;
  bool soft_ = false;
  /// Made at the first hit test.
  mutable std::vector<bool> painted_;
  mutable int columns_ = 0;
  mutable int rows_ = 0;
};

}  // namespace pebblewick
