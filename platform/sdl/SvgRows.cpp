/*
 * Finds which rows of the view each element of an SVG may paint, so that a band can be drawn
 * without the elements that miss it. The constructor reads the tags once, keeping a stack of open
 * elements and their transforms, and records in parts_ the stretch of text and the rows of each
 * element that may be cut. Then within() copies the text around the parts that a band does not
 * need. An element whose place cannot be told is not recorded and so stays; if the picture as a
 * whole cannot be judged, parts_ is empty and the text comes back whole.
 */
#include "platform/sdl/SvgRows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>

#include "platform/display/Transform.h"

namespace pebblewick {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// Beyond what is painted, the smoothing of the edges reaches this far, in units of the view.
constexpr double kSmoothing = 1;
/// A stroke reaches at most this many of its widths beyond the outline, at a sharp corner.
constexpr double kStrokeReach = 2;

/// Those that draw nothing themselves, whatever they hold.
constexpr std::array<std::string_view, 12> kUnpainted = {
    "defs",     "linearGradient", "radialGradient", "style",   "title",  "desc",
    "metadata", "clipPath",       "mask",           "pattern", "filter", "marker"};

// Starts inside out, so that the first point added sets all four sides. One point is enough to
// make it count as filled, since its top then equals its bottom.
struct Box {
  double left = kInfinity;
  double top = kInfinity;
  double right = -kInfinity;
  double bottom = -kInfinity;

  bool empty() const { return top > bottom; }
  void add(Point p) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  // Adds the square around `p`: (10, 5) with a reach of 2 adds (8, 3) and (12, 7).
  void add(Point p, double reach) {
    add({p.x - reach, p.y - reach});
    add({p.x + reach, p.y + reach});
  }
};

/// SVG's matrix(a b c d e f): x' = a x + c y + e, y' = b x + d y + f.
Projection affine(double a, double b, double c, double d, double e, double f) {
  // SVG lists the matrix by columns and this holds it by rows, so `b` and `c` change places.
  return {{a, c, e, b, d, f, 0, 0, 1}};
}

Projection moved(Point by) { return affine(1, 0, 0, 1, by.x, by.y); }

/// Where `box` goes through `projection`.
Box mapped(const Projection& projection, const Box& box) {
  // Called only for a box that holds a point, so that the infinities of an empty one do not enter
  // the matrix.
  const Rect rect = projection.apply(Rect::spanning(box.left, box.top, box.right, box.bottom));
  Box result;
  result.add({rect.x, rect.y});
  result.add({rect.right(), rect.bottom()});
  return result;
}

/// Numbers one after another, apart by spaces or commas.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  // Passes the separators first, so that spaces after the last number do not promise another.
  bool atEnd() {
    skip();
    return at_ >= text_.size();
  }
  char peek() {
    skip();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  void advance() { ++at_; }

  // Reads as far as the characters make a number, so "10-5" gives 10 and then -5. What is no
  // number, or too large for one, gives nothing and leaves the position where it was.
  std::optional<double> next() {
    skip();
    const char* begin = text_.c_str() + at_;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    at_ += static_cast<std::size_t>(end - begin);
    return value;
  }

  /// An arc's flag, which needs nothing after it.
  std::optional<double> flag() {
    // Takes one character only: in "0110" two flags are 0 and 1 and leave 10 for the next number,
    // where next() would read 110 at once.
    const char c = peek();
    if (c != '0' && c != '1') return std::nullopt;
    advance();
    return c - '0';
  }

 private:
  void skip() {
    while (at_ < text_.size() &&
           (std::isspace(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == ',')) {
      ++at_;
    }
  }

  // A copy, because strtod reads on until a terminating zero, which a string_view need not have.
  std::string text_;
  std::size_t at_ = 0;
};

/// Where a path may paint, through all of its points, the controls of its curves included; nothing
/// if it cannot be read.
std::optional<Box> pathBox(std::string_view data) {
  Numbers in(data);
  // A curve stays within the hull of its ends and controls, so a box around those points holds it,
  // though often with room to spare. A path without any commands leaves the box empty.
  Box box;
  Point current;
  Point start;
  // The control point that the next smooth curve mirrors.
  Point mirrored;
  char command = 0;
  while (!in.atEnd()) {
    // Numbers without a letter repeat the last command, as in "L 1 1 2 2". Before the first letter
    // and after a Z there is nothing to repeat, so the path counts as unreadable.
    if (std::isalpha(static_cast<unsigned char>(in.peek())) != 0) {
      command = in.peek();
      in.advance();
    } else if (command == 0 || command == 'Z' || command == 'z') {
      return std::nullopt;
    }
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // A small letter counts from the current point. The origin stays put for the whole command, so
    // that both controls and the end of a curve count from where it starts, not from one another.
    const Point origin = std::islower(static_cast<unsigned char>(command)) != 0 ? current : Point{};
    bool failed = false;
    // A failed read gives 0 and is remembered, so that the cases below need no check of their own;
    // the box is thrown away after the switch.
    const auto number = [&] {
      const std::optional<double> value = in.next();
      failed = failed || !value;
      return value.value_or(0);
    };
    const auto point = [&] {
      const double x = number();
      const double y = number();
      return Point{origin.x + x, origin.y + y};
    };
    // With the current point at (10, 10) and the last control at (8, 6), this gives (12, 14).
    const auto reflection = [&] {
      return Point{2 * current.x - mirrored.x, 2 * current.y - mirrored.y};
    };
    // H and V change one coordinate and keep the other from here.
    Point end = current;
    std::optional<Point> control;
    switch (upper) {
      case 'Z': end = start; break;
      case 'M':
        end = start = point();
        // Pairs after the first are lines.
        command = command == 'm' ? 'l' : 'L';
        break;
      case 'L': end = point(); break;
      case 'H': end.x = origin.x + number(); break;
      case 'V': end.y = origin.y + number(); break;
      case 'C': {
        // Only the second control goes into `control`, since that is the one a following S
        // mirrors.
        box.add(point());
        control = point();
        end = point();
        break;
      }
      case 'S':
        box.add(reflection());
        control = point();
        end = point();
        break;
      case 'Q':
        control = point();
        end = point();
        break;
      case 'T':
        control = reflection();
        end = point();
        break;
      case 'A': {
        const double radius = std::max(std::abs(number()), std::abs(number()));
        number();  // its turn
        // This tests whether a flag was read, not its value, so a flag of 0 passes.
        failed = failed || !in.flag() || !in.flag();
        end = point();
        // A radius too small to reach is grown until it does, and no point of the arc lies
        // further from its start than twice the radius.
        const double reach =
            2 * std::max(radius, std::hypot(end.x - current.x, end.y - current.y) / 2);
        box.add(current, reach);
        break;
      }
      default: return std::nullopt;
    }
    if (failed) return std::nullopt;
    if (control) box.add(*control);
    box.add(end);
    // After a line there is no control, so the end itself is kept: mirrored in the current point
    // it gives that same point, and a smooth curve that follows starts without a bend to mirror.
    mirrored = control.value_or(end);
    current = end;
  }
  return box;
}

// Both are views into the text of the picture and last no longer than it does.
struct Attribute {
  std::string_view name;
  std::string_view value;
};

std::vector<Attribute> attributesOf(std::string_view text) {
  std::vector<Attribute> attributes;
  std::size_t at = 0;
  while (true) {
    const std::size_t equals = text.find('=', at);
    if (equals == std::string_view::npos) return attributes;
    std::size_t nameEnd = equals;
    while (nameEnd > at && std::isspace(static_cast<unsigned char>(text[nameEnd - 1])) != 0)
      --nameEnd;
    // Goes back to the space before the name, but not past `at`, so that it cannot run into the
    // value before it.
    std::size_t nameBegin = nameEnd;
    while (nameBegin > at && std::isspace(static_cast<unsigned char>(text[nameBegin - 1])) == 0) {
      --nameBegin;
    }
    const std::size_t open = text.find_first_of("\"'", equals);
    if (open == std::string_view::npos) return attributes;
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos) return attributes;
    attributes.push_back(
        {text.substr(nameBegin, nameEnd - nameBegin), text.substr(open + 1, close - open - 1)});
    // Going on behind the closing quote keeps an equals sign within a value from being taken for
    // another attribute.
    at = close + 1;
  }
}

// The first of two with the same name counts. An attribute that is there but empty gives an empty
// text, not nothing.
std::optional<std::string_view> valueOf(const std::vector<Attribute>& attributes,
                                        std::string_view name) {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return attribute.value;
  }
  return std::nullopt;
}

/// A length in units of the view, 0 where there is none; nothing if it is a share of
/// something else or cannot be read.
std::optional<double> lengthOf(const std::vector<Attribute>& attributes, std::string_view name) {
  const std::optional<std::string_view> value = valueOf(attributes, name);
  if (!value) return 0;
  if (value->find('%') != std::string_view::npos) return std::nullopt;
  return Numbers(*value).next();
}

// Nothing means a transform that cannot be read, which the constructor must tell from a missing
// one: below the first no place is known, while the second changes nothing.
std::optional<Projection> transformOf(const std::vector<Attribute>& attributes) {
  const std::optional<std::string_view> text = valueOf(attributes, "transform");
  Projection matrix;
  if (!text) return matrix;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text->find('(', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text->find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    // The name is what stands between the last closing bracket and this opening one: in
    // "translate(5), scale(2)" the second is ", scale" until it is trimmed.
    std::string_view name = text->substr(at, open - at);
    while (!name.empty() &&
           (std::isspace(static_cast<unsigned char>(name.front())) != 0 || name.front() == ',')) {
      name.remove_prefix(1);
    }
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())) != 0)
      name.remove_suffix(1);
    Numbers in(text->substr(open + 1, close - open - 1));
    std::vector<double> values;
    while (!in.atEnd()) {
      const std::optional<double> value = in.next();
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    // Stands in for values that may be left out: translate(5) moves by 5 and 0, scale(2) scales
    // both ways by 2, and rotate(90) turns about the origin.
    const auto given = [&](std::size_t i, double fallback) {
      return i < values.size() ? values[i] : fallback;
    };
    const double radians = given(0, 0) * std::numbers::pi / 180;
    Projection step;
    if (name == "translate" && !values.empty()) {
      step = moved({values[0], given(1, 0)});
    } else if (name == "scale" && !values.empty()) {
      step = affine(values[0], 0, 0, given(1, values[0]), 0, 0);
    } else if (name == "rotate" && !values.empty()) {
      const Point centre{given(1, 0), given(2, 0)};
      const Projection turn =
          affine(std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0);
      // The rightmost acts first. For rotate(90 10 0) the point (15, 0) moves to (5, 0), turns to
      // (0, 5) and moves back to (10, 5).
      step = moved(centre) * turn * moved(centre * -1);
    } else if (name == "skewX" && !values.empty()) {
      step = affine(1, 0, std::tan(radians), 1, 0, 0);
    } else if (name == "skewY" && !values.empty()) {
      step = affine(1, std::tan(radians), 0, 1, 0, 0);
    } else if (name == "matrix" && values.size() == 6) {
      step = affine(values[0], values[1], values[2], values[3], values[4], values[5]);
    } else {
      return std::nullopt;
    }
    // Each step goes on the right, so the last one written meets the point first: "translate(10)
    // scale(2)" takes an x of 3 to 6 and then to 16.
    matrix = matrix * step;
    at = close + 1;
  }
  return matrix;
}

/// Where the outline of a shape may lie in its own units; nothing if it cannot be told.
std::optional<Box> shapeBox(std::string_view name, const std::vector<Attribute>& attributes) {
  const auto length = [&](std::string_view attribute) { return lengthOf(attributes, attribute); };
  Box box;
  if (name == "rect") {
    const auto x = length("x"), y = length("y"), width = length("width"), height = length("height");
    if (!x || !y || !width || !height) return std::nullopt;
    box.add({*x, *y});
    box.add({*x + *width, *y + *height});
  } else if (name == "circle" || name == "ellipse") {
    const auto x = length("cx"), y = length("cy");
    const auto across = length(name == "circle" ? "r" : "rx");
    const auto down = length(name == "circle" ? "r" : "ry");
    if (!x || !y || !across || !down) return std::nullopt;
    box.add({*x - *across, *y - *down});
    box.add({*x + *across, *y + *down});
  } else if (name == "line") {
    const auto x1 = length("x1"), y1 = length("y1"), x2 = length("x2"), y2 = length("y2");
    if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
    box.add({*x1, *y1});
    box.add({*x2, *y2});
  } else if (name == "polygon" || name == "polyline") {
    // Without points the box stays empty, which means that nothing is painted. An odd count of
    // numbers gives nothing instead, and the element is kept.
    Numbers in(valueOf(attributes, "points").value_or(""));
    while (!in.atEnd()) {
      const std::optional<double> x = in.next();
      const std::optional<double> y = in.next();
      if (!x || !y) return std::nullopt;
      box.add({*x, *y});
    }
  } else if (name == "path") {
    return pathBox(valueOf(attributes, "d").value_or(""));
  } else {
    // The place of text, an image or any other element is not worked out, so the constructor
    // treats it as unbounded.
    return std::nullopt;
  }
  return box;
}

/// One tag: its text runs from `begin` to just past `end`.
struct Tag {
  // Offsets into the whole text, since the parts are cut out of it by them.
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string_view name;
  std::string_view attributes;
  bool closing = false;
  bool alone = false;
  /// A comment, a declaration or an instruction.
  bool aside = false;
};

std::optional<Tag> tagFrom(std::string_view svg, std::size_t from) {
  Tag tag;
  tag.begin = svg.find('<', from);
  if (tag.begin == std::string_view::npos) return std::nullopt;
  const std::string_view rest = svg.substr(tag.begin);
  // The order matters: the plain declaration comes last because comments and CDATA begin with its
  // opening too, and would then end at the first `>` inside them.
  for (const auto& [opening, closing] :
       {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}}) {
    if (!rest.starts_with(opening)) continue;
    const std::size_t end = svg.find(closing, tag.begin);
    if (end == std::string_view::npos) return std::nullopt;
    tag.end = end + std::string_view(closing).size();
    tag.aside = true;
    return tag;
  }
  // A `>` inside quotes does not end the tag.
  char quote = 0;
  std::size_t at = tag.begin + 1;
  for (; at < svg.size() && (quote != 0 || svg[at] != '>'); ++at) {
    if (quote == 0 && (svg[at] == '"' || svg[at] == '\'')) {
      quote = svg[at];
    } else if (svg[at] == quote) {
      quote = 0;
    }
  }
  if (at >= svg.size()) return std::nullopt;
  tag.end = at + 1;
  std::string_view inside = svg.substr(tag.begin + 1, at - tag.begin - 1);
  tag.closing = inside.starts_with('/');
  if (tag.closing) inside.remove_prefix(1);
  tag.alone = inside.ends_with('/');
  if (tag.alone) inside.remove_suffix(1);
  // Without a space the search gives npos, the largest value, so the name is all that is inside.
  const std::size_t nameEnd = std::min(inside.size(), inside.find_first_of(" \t\r\n"));
  tag.name = inside.substr(0, nameEnd);
  tag.attributes = inside.substr(nameEnd);
  return tag;
}

/// The widest stroke that the picture asks for anywhere, or nothing if its styles may say more.
std::optional<double> widestStroke(std::string_view svg) {
  // The letters count wherever they stand, even in a title. That may give up on a picture
  // needlessly, but does not miss a width set by a style.
  if (svg.find("style") != std::string_view::npos) return std::nullopt;
  // SVG's own width for a stroke that names none.
  double widest = 1;
  constexpr std::string_view kWidth = "stroke-width=";
  for (std::size_t at = svg.find(kWidth); at != std::string_view::npos;
       at = svg.find(kWidth, at + 1)) {
    // Steps over the quote as well. The cut to 32 characters keeps Numbers from copying the rest
    // of the picture for each width.
    Numbers in(svg.substr(at + kWidth.size() + 1, 32));
    const std::optional<double> width = in.next();
    if (!width) return std::nullopt;
    widest = std::max(widest, std::abs(*width));
  }
  return widest;
}

}  // namespace

SvgRows::SvgRows(std::string_view svg) : svg_(svg) {
  const std::optional<double> widest = widestStroke(svg);
  // What refers to another element might refer to one that is cut away.
  if (!widest || svg.find("href") != std::string_view::npos) return;
  // One reach serves all elements, because a width may be inherited from a group. It is in an
  // element's own units, so it has to be added before the matrix is applied.
  const double reach = kStrokeReach * *widest;

  std::optional<Tag> tag = tagFrom(svg, 0);
  while (tag && (tag->aside || tag->name != "svg")) tag = tagFrom(svg, tag->end);
  if (!tag || tag->alone || valueOf(attributesOf(tag->attributes), "transform")) return;

  struct Open {
    std::size_t begin;
    Projection matrix;
    Box paint;
    // Something in it may paint anywhere. This passes up, from an element to those that hold it.
    bool unbounded;
    // Its place in the view is unknown. This passes down, to all that it holds.
    bool lost;
    /// Draws nothing itself, as a gradient does; such a thing, and what holds it, must stay.
    bool unpainted;
    bool holdsUnpainted = false;
  };
  std::vector<Open> open;
  // Expects `element` to be off the stack already, so that the last one open is its parent.
  const auto finish = [&](const Open& element, std::size_t end) {
    if (!open.empty()) {
      Open& parent = open.back();
      parent.unbounded = parent.unbounded || element.unbounded;
      parent.holdsUnpainted = parent.holdsUnpainted || element.unpainted || element.holdsUnpainted;
      // The infinities of an empty box would stretch the parent's over everything.
      if (!element.paint.empty()) {
        parent.paint.add({element.paint.left, element.paint.top});
        parent.paint.add({element.paint.right, element.paint.bottom});
      }
    }
    if (!element.unbounded && !element.unpainted && !element.holdsUnpainted) {
      // An element that paints nothing has its top at infinity and its bottom at minus infinity,
      // so it reaches into no band and is cut from each.
      parts_.push_back(
          {element.begin, end, element.paint.top - kSmoothing, element.paint.bottom + kSmoothing});
    }
  };
  for (tag = tagFrom(svg, tag->end); tag; tag = tagFrom(svg, tag->end)) {
    if (tag->aside) continue;
    if (tag->closing) {
      // The svg tag was not put on the stack, so a closing tag that finds it empty is the
      // picture's own. Inner elements finish before outer ones, hence the sorting, on which
      // within() relies.
      if (open.empty()) {
        // The end of the picture. Those that begin first come first.
        std::ranges::sort(parts_, {}, &Part::begin);
        return;
      }
      const Open element = open.back();
      open.pop_back();
      finish(element, tag->end);
      continue;
    }
    const std::vector<Attribute> attributes = attributesOf(tag->attributes);
    const std::optional<Projection> transform = transformOf(attributes);
    // Below a transform that cannot be read, no place is known.
    const bool lost = !transform || (!open.empty() && open.back().lost);
    // The parent's matrix goes on the left, so a point passes its own transform first: with
    // scale(2) in a group with translate(0 100), a y of 10 becomes 20 and then 120.
    Open element{.begin = tag->begin,
                 .matrix = (open.empty() ? Projection{} : open.back().matrix) *
                           transform.value_or(Projection{}),
                 .unbounded = lost,
                 .lost = lost,
                 .unpainted = std::ranges::find(kUnpainted, tag->name) != kUnpainted.end() ||
                              (!open.empty() && open.back().unpainted)};
    // These two draw only through what they hold, and get their paint from it in finish.
    if (!element.unpainted && tag->name != "g" && tag->name != "a") {
      if (const std::optional<Box> outline = shapeBox(tag->name, attributes)) {
        if (!outline->empty()) {
          // Rows 10 to 20 with a reach of 2 become 8 to 22, and under scale(3) 24 to 66; the
          // smoothing makes them 23 to 67 in the end.
          Box stroked = *outline;
          stroked.add({outline->left, outline->top}, reach);
          stroked.add({outline->right, outline->bottom}, reach);
          element.paint = mapped(element.matrix, stroked);
        }
      } else {
        element.unbounded = true;
      }
    }
    if (tag->alone) {
      finish(element, tag->end);
    } else {
      open.push_back(element);
    }
  }
  // The picture ended before its last element did.
  parts_.clear();
}

// `top` and `bottom` are in units of the view, not in pixels. The threads of several bands call
// this at once on the same object, so it must only read.
std::string SvgRows::within(double top, double bottom) const {
  std::string kept;
  kept.reserve(svg_.size());
  std::size_t at = 0;
  for (const Part& part : parts_) {
    // Within one already cut away, or reaching into the band.
    if (part.begin < at || (part.bottom >= top && part.top <= bottom)) continue;
    kept.append(svg_.substr(at, part.begin - at));
    at = part.end;
  }
  // With no parts this is the whole text.
  kept.append(svg_.substr(at));
  return kept;
}

}  // namespace pebblewick
