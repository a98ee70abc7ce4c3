// A node that shows text. A line is 1.2 times its size high, with a 2 px gutter around the text.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"

namespace pebblewick {

class Rasteriser;
class Scene;

class TextField : public Node {
 public:
  /// The field sizes itself to its text and ignores the pointer, until it is told otherwise.
  TextField(const Scene& scene, const TextFormat& format, Point anchoredAt = anchor::kCentre,
            std::string_view text = "");

  /// The point of the field's box that lies on its origin. The field grows around it.
  Point anchor;
  std::optional<Color> background;
  std::optional<Color> border;

  const std::string& text() const { return text_; }
  /// UTF-8; "\n" breaks the line. All of it takes the field's format.
  void setText(std::string_view text);
  void setText(int number) { setText(std::to_string(number)); }

  const TextFormat& format() const { return format_; }
  const TextFormat& formatAt(std::size_t character) const { return formats_.at(character); }
  /// Restyles the whole text, and every text that is set later.
  void setFormat(const TextFormat& format);
  /// Restyles the characters from `begin` up to `end`, until the next `setText`.
  void setFormat(const TextFormat& format, std::size_t begin, std::size_t end = std::string::npos);
  void setFontSize(double size);

  /// Fixes the box; lines wrap at its width. A width or height of 0 follows the text.
  void setBox(Size box);

  int numLines() const { return lineCount_; }

 protected:
  Rect ownBounds() const override;
  bool covers(Point local) const override { return ownBounds().contains(local); }
  void paint(DrawList& list, const Transform& placement, const Wash& wash) const override;

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
  };
  struct Piece {
    TextRun run;
    /// From the box's top left corner.
    Point origin;
    double width;
    bool underline;
  };

  double widthOf(Line line) const;
  std::vector<Line> breakLines() const;
  void addPieces(Line line, Point pen);
  void layOut();

  Rasteriser& rasteriser_;
  TextFormat format_;
  std::string text_;
  std::u32string characters_;
  std::vector<TextFormat> formats_;
  Size fixedBox_;

  Size box_;
  int lineCount_ = 0;
  std::vector<Piece> pieces_;
};

}  // namespace pebblewick
