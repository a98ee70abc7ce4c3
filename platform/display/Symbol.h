// A picture or clip as its library describes it (docs/assets.md). A `Clip` is one instance of it.
#pragma once

#include <map>
#include <set>

#include "platform/display/Artwork.h"
#include "platform/display/TextFormat.h"
#include "platform/time/Easing.h"

namespace pebblewick {

struct Symbol {
  enum class Property { X, Y, ScaleX, ScaleY, Rotation, RotationX, RotationY, Alpha };

  struct Key {
    int frame;
    double value;
    Ease ease;
  };

  struct Text {
    std::string text;
    TextFormat format;
    /// 0 where the text does not wrap.
    double width;
  };

  struct Child {
    /// A rectangle is a hit area.
    std::variant<std::shared_ptr<const Symbol>, Text, Rect> content;
    std::string name;
    bool visible = true;
    int firstFrame = 1;
    int lastFrame = 1;
    std::map<Property, double> placement;
    /// The keys of each property that moves, in the order of their frames.
    std::map<Property, std::vector<Key>> tracks;
  };

  /// Empty for a clip that is written in place.
  std::string name;
  std::shared_ptr<const Artwork> picture;
  std::vector<Child> children;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::set<int> stops;
  std::map<int, int> jumps;
  std::optional<Rect> bounds;
};

}  // namespace pebblewick
