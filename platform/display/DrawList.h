// What a frame shows: a flat list of images, back to front, each mapped onto the stage.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/display/Transform.h"

namespace pebblewick {

class Artwork;

/// One line of text in one style. Its origin is the left end of its baseline.
struct TextRun {
  std::u32string text;
  double size = 0;
  double letterSpacing = 0;
  bool bold = false;
  Color color = kBlack;

  auto operator<=>(const TextRun&) const = default;
};

/// A filled rectangle with round corners.
struct Plate {
  Size size;
  double radius = 0;
  Color color = kBlack;

  auto operator<=>(const Plate&) const = default;
};

using Image = std::variant<std::shared_ptr<const Artwork>, TextRun, Plate>;

/// A change of colour: each channel becomes `keep` times itself plus `add`, at opacity `alpha`.
struct Wash {
  double alpha = 1;
  double keep = 1;
  /// Red, green and blue, from 0 to 255.
  std::array<double, 3> add = {};

  /// This wash laid over a picture that is first mixed with `amount` of `color`.
  Wash overTint(Color color, double amount) const {
    Wash result = *this;
    result.keep *= 1 - amount;
    const std::array channels = {color >> 16 & 0xFFU, color >> 8 & 0xFFU, color & 0xFFU};
    for (std::size_t i = 0; i < channels.size(); ++i) result.add[i] += keep * amount * channels[i];
    return result;
  }
  bool operator==(const Wash&) const = default;
};

struct Quad {
  Image image;
  /// What the image covers, in its own units.
  Rect bounds;
  Projection toStage;
  /// Stage pixels to one of the image's units, along each of its axes.
  Point magnification;
  Wash wash;

  Quad(Image what, const Rect& area, const Transform& placement, const Wash& colors)
      : image(std::move(what)),
        bounds(area),
        toStage(placement.inPerspective()),
        magnification(placement.magnification()),
        wash(colors) {}
  bool operator==(const Quad&) const = default;
};

using DrawList = std::vector<Quad>;

}  // namespace pebblewick
