// A picture cut down to a band of its rows. SDL_image's rasteriser passes over every row of its
// output for every shape, so a band that draws only the shapes that reach into it is far quicker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblewick {

class SvgRows {
 public:
  /// Measures the shapes and groups of `svg`, which must outlive this.
  explicit SvgRows(std::string_view svg);

  /// `svg` without those of its shapes and groups that lie wholly above `top` or below `bottom`, in
  /// the units of its view. What cannot be measured stays, as does all that draws nothing by
  /// itself, such as a gradient, and what holds such a thing.
  std::string within(double top, double bottom) const;

 private:
  /// The text of an element, from its `<` to just past its last `>`, and how far up and down its
  /// paint may reach.
  struct Part {
    std::size_t begin;
    std::size_t end;
    double top;
    double bottom;
  };

  std::string_view svg_;
  std::vector<Part> parts_;
};

}  // namespace pebblewick
