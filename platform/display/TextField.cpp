/*
 * Lays text out into lines and pieces whenever the text, a format or the box changes, so that
 * painting only replays the stored pieces. The decoded characters and their formats are parallel
 * lists of equal length. `layOut` breaks them into lines, measures these through the rasteriser
 * and cuts each one where the format changes. A fixed width above the gutters makes text wrap; a
 * side of the box left at zero takes its size from the text.
 */
#include "platform/display/TextField.h"

#include <bit>

#include "platform/Scene.h"

namespace pebblewick {
namespace {

constexpr double kGutter = 2;
constexpr double kBorder = 1.5;

// Shares of the font size. The baseline puts digits and capitals in the middle of their line.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.955;
constexpr double kUnderlineDrop = 0.14;
constexpr double kUnderlineThickness = 0.075;
/// How far letters may reach out of their line.
constexpr double kOverhang = 0.15;

std::u32string decode(std::string_view utf8) {
  std::u32string result;
  for (const char each : utf8) {
    const auto byte = static_cast<unsigned char>(each);
    // The leading one bits tell the bytes apart: none for ASCII, one for a continuation, more for
    // the start of a sequence. For é, 0xC3 leaves 3, and 0xA9 makes that 3 << 6 | 0x29 = 0xE9.
    const int marks = std::countl_one(byte);
    if (marks == 1 && !result.empty()) {
      result.back() = result.back() << 6 | (byte & 0x3FU);
    } else {
      result.push_back(byte & (0x7FU >> marks));
    }
  }
  return result;
}

/// The typeface's hyphen is too small to pass for a minus sign, so one that joins no words is drawn
/// as the real sign.
std::u32string withMinusSigns(std::u32string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For the last character, `text[i + 1]` is the terminating null, which is below 'A', so a
    // closing hyphen also becomes a minus sign.
    if (text[i] == U'-' && text[i + 1] < U'A') text[i] = U'\u2212';
  }
  return text;
}

}  // namespace

TextField::TextField(const Scene& scene, const TextFormat& format, Point anchoredAt,
                     std::string_view text)
    : anchor(anchoredAt), rasteriser_(scene.runtime().devices.rasteriser), format_(format) {
  keepsShape_ = true;
  pointing = Pointing::Ignored;
  setText(text);
}

void TextField::setText(std::string_view text) {
  text_ = std::string(text);
  characters_ = withMinusSigns(decode(text_));
  // The format list must match the new length, so it is refilled, and formats set on a range of
  // the old text are dropped.
  setFormat(format_);
}

void TextField::setFormat(const TextFormat& format) {
  format_ = format;
  formats_.assign(characters_.size(), format_);
  layOut();
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  // `format_` stays as it is, so later text does not take on the format of this range.
  for (std::size_t i = begin; i < std::min(end, formats_.size()); ++i) formats_[i] = format;
  layOut();
}

void TextField::setFontSize(double size) {
  format_.size = size;
  for (TextFormat& each : formats_) each.size = size;
  layOut();
}

void TextField::setBox(Size box) {
  fixedBox_ = box;
  layOut();
}

double TextField::widthOf(Line line) const {
  double width = 0;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const TextFormat& style = formats_[i];
    // An advance of 0.5 at size 20 with a letter spacing of 1 adds 11.
    width += rasteriser_.advance(characters_[i], style.bold) * style.size + style.letterSpacing;
  }
  return width;
}

std::vector<TextField::Line> TextField::breakLines() const {
  // Without a fixed width this is -4, which turns wrapping off and leaves only the line feeds.
  const double room = fixedBox_.width - 2 * kGutter;
  std::vector<Line> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    if (characters_[i] == U'\n') {
      lines.push_back({begin, i});
      begin = i + 1;
    } else if (room > 0 && i > begin && characters_[i] != U' ' && widthOf({begin, i + 1}) > room) {
      // Character `i` no longer fits. The line ends at the last blank, which is dropped, or just
      // before `i` if the word fills the line alone. With room for four equal characters, "ab cd"
      // overflows at 4 and splits at 2 into "ab" and "cd".
      const std::size_t blank = characters_.rfind(U' ', i);
      const bool atBlank = blank != std::u32string::npos && blank > begin;
      lines.push_back({begin, atBlank ? blank : i});
      begin = atBlank ? blank + 1 : i;
    }
  }
  // Added even when empty, so there is at least one line and `lines.back()` is valid in `layOut`.
  lines.push_back({begin, characters_.size()});
  return lines;
}

void TextField::addPieces(Line line, Point pen) {
  for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
    const TextFormat& style = formats_[begin];
    while (end < line.end && formats_[end] == style) ++end;
    const TextRun run{characters_.substr(begin, end - begin), style.size, style.letterSpacing,
                      style.bold, style.color};
    pieces_.push_back({run, pen, widthOf({begin, end}), style.underline});
    pen.x += pieces_.back().width;
  }
}

void TextField::layOut() {
  const std::vector<Line> lines = breakLines();
  double widest = 0;
  for (const Line line : lines) widest = std::max(widest, widthOf(line));
  box_.width = fixedBox_.width > 0 ? fixedBox_.width : widest + 2 * kGutter;

  pieces_.clear();
  double top = kGutter;
  for (const Line& line : lines) {
    // An empty line has no character to take a format from, so the field's own gives its height
    // and alignment.
    const TextFormat& style = line.begin < line.end ? formats_[line.begin] : format_;
    double size = style.size;
    // The largest character sets the height of the whole line, and all its pieces share one
    // baseline. At size 20 that lies 19.1 below the top, and the next line starts 24 down, plus
    // the leading.
    for (std::size_t i = line.begin; i < line.end; ++i) size = std::max(size, formats_[i].size);
    const double spare = box_.width - 2 * kGutter - widthOf(line);
    const double indent = style.align == Align::Left     ? 0
                          : style.align == Align::Center ? spare / 2
                                                         : spare;
    addPieces(line, {kGutter + indent, top + size * kBaseline});
    // The last line adds no leading. It is recognised by its address, so this loop has to go by
    // reference.
    top += size * kLineHeight + (&line == &lines.back() ? 0 : style.leading);
  }
  box_.height = fixedBox_.height > 0 ? fixedBox_.height : top + kGutter;
  lineCount_ = static_cast<int>(lines.size());
}

Rect TextField::ownBounds() const {
  // An anchor of (0.5, 0.5) puts the corner of a 100 by 30 box at (-50, -15), which centres it on
  // the node's origin.
  return {-anchor.x * box_.width, -anchor.y * box_.height, box_.width, box_.height};
}

void TextField::paint(DrawList& list, const Transform& placement, const Wash& wash) const {
  const auto fill = [&](const Rect& area, Color color) {
    list.emplace_back(Plate{{area.width, area.height}, 0, color}, area, placement, wash);
  };
  const Rect box = ownBounds();
  if (background) fill(box, *background);
  if (border) {
    fill({box.x, box.y, box.width, kBorder}, *border);
    fill({box.x, box.bottom() - kBorder, box.width, kBorder}, *border);
    fill({box.x, box.y, kBorder, box.height}, *border);
    fill({box.right() - kBorder, box.y, kBorder, box.height}, *border);
  }
  for (const Piece& piece : pieces_) {
    const Point pen = Point{box.x, box.y} + piece.origin;
    const double size = piece.run.size;
    const Rect ink = Rect{0, -size * kBaseline, piece.width, size * kLineHeight};
    // The run is drawn with its pen at (0, 0) on the baseline, so the placement moves it there,
    // and the area is widened for letters that reach out of their line.
    list.emplace_back(piece.run, ink.grown(size * kOverhang),
                      placement * Transform::scaledAndMoved({1, 1}, pen), wash);
    if (piece.underline) {
      fill({pen.x, pen.y + size * kUnderlineDrop, piece.width, size * kUnderlineThickness},
           piece.run.color);
    }
  }
}

}  // namespace pebblewick
