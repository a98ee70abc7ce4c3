/*
 * Sets pictures out in a grid, measures the space they take, and draws a plate to fit behind them.
 */
#include "kit/counting/PictureBox.h"

namespace pebblewick {
namespace {

constexpr int kPicturesInRow = 3;
constexpr double kMargin = 5;
/// How much wider and higher the plate is than its pictures.
constexpr double kPadding = 8;
constexpr double kRim = 2;
constexpr double kCornerRadius = 10;
constexpr Color kRimColor = 0x00A2D7;

}  // namespace

void drawFramedPlate(Shape& shape, Size size) {
  const Rect body{0, 0, size.width, size.height};
  // The rim is a larger plate that shows around the white one, so it must be drawn first.
  shape.fillRoundRect(body.grown(kRim), kCornerRadius, kRimColor);
  shape.fillRoundRect(body, kCornerRadius, kWhite);
}

void PictureBox::show(const std::vector<Node*>& pictures, double scale) {
  removeChildren();
  Rect extent;
  for (int i = 0; Node * picture : pictures) {
    // Picture 4, counted from 0, gets row 1 and column 1. If it is 40 by 30, its position is 5 +
    // 40 * 1.5 = 65 across and 5 + 30 * 1.5 = 50 down.
    const auto [row, column] = std::div(i++, kPicturesInRow);
    add(*picture,
        {kMargin + picture->width() * (column + 0.5), kMargin + picture->height() * (row + 0.5)});
    picture->pointing = Pointing::Ignored;
    extent = extent.united(picture->bounds());
  }
  clear();
  drawFramedPlate(*this, {extent.width + kPadding, extent.height + kPadding});
  setScale(scale);
}

}  // namespace pebblewick
