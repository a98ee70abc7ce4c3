#include <gtest/gtest.h>

#include <cmath>

#include "platform/paint/Compositor.h"
#include "tests/support/Pixels.h"

namespace pebblewick {
namespace {

constexpr PixelRect kCanvas{0, 0, 300, 200};

/// Solid and clear parts with sharp edges between them, soft edges, smooth shading, and blocks of
/// flat colour, solid and not.
std::shared_ptr<const Bitmap> picture(bool solid) {
  auto bitmap = std::make_shared<Bitmap>(90, 60);
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      const double dx = x - 45.5;
      const double dy = y - 30.5;
      const double distance = std::sqrt(dx * dx + dy * dy);
      std::uint32_t alpha = distance < 20 ? 255 : distance < 28 ? (28 - distance) * 31 : 0;
      if (x % 17 < 3) alpha = 128;
      // A corner of flat colour that lets some show through.
      const bool corner = x < 24 && y >= 36;
      if (corner) alpha = 140;
      if (solid) alpha = 255;
      const Color color = corner ? 0x3070A0
                          : y < 30
                              ? (x / 9 * 50 & 0xFF) << 16 | (y / 7 * 40 & 0xFF) << 8 | 0x60
                              : (x * 3 & 0xFF) << 16 | (y * 4 & 0xFF) << 8 | ((x ^ y) * 5 & 0xFF);
      bitmap->row(y)[x] = toPixel(color, alpha);
    }
  }
  bitmap->findInk();
  return bitmap;
}

/// The same, in a clear frame as wide as itself, which drawing may pass over.
std::shared_ptr<const Bitmap> framed(const Bitmap& inside) {
  auto bitmap = std::make_shared<Bitmap>(inside.width * 3, inside.height * 3);
  for (int y = 0; y < inside.height; ++y) {
    std::copy_n(inside.row(y), inside.width, bitmap->row(y + inside.height) + inside.width);
  }
  bitmap->findInk();
  return bitmap;
}

Bitmap backdrop() {
  Bitmap canvas(kCanvas.width(), kCanvas.height());
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      canvas.row(y)[x] = 0xFF000000 | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) / 2 & 0xFF);
    }
  }
  return canvas;
}

/// A sprite that shows `bitmap` where `toCanvas` puts it.
Sprite placed(std::shared_ptr<const Bitmap> bitmap, const Projection& toCanvas, Wash wash) {
  const Rect place = toCanvas.apply(
      Rect{0, 0, static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)});
  const auto out = [](double value) { return static_cast<int>(std::floor(value)); };
  return {
      .box = {out(place.x) - 1, out(place.y) - 1, out(place.right()) + 2, out(place.bottom()) + 2},
      .bitmap = std::move(bitmap),
      .toBitmap = toCanvas.inverse(),
      .wash = wash};
}

struct Case {
  const char* name;
  Sprite sprite;
};

std::vector<Case> cases() {
  const auto clear = picture(false);
  const auto solid = picture(true);
  const Wash tinted = Wash{.keep = 0.8, .add = {20, 0, 40}}.overTint(0x20C040, 0.5);
  const Wash transparent{.alpha = 0.6};
  const Sprite upright{.box = {37, 21, 127, 81}, .bitmap = clear};
  const Projection turned =
      (Transform::scaledAndMoved({1, 1}, {120, 40}) * Transform::turnedAboutZ(31)).flattened();
  const Projection mirrored =
      (Transform::scaledAndMoved({1.2, -1.2}, {170, 120}) * Transform::turnedAboutZ(-160))
          .flattened();
  const Projection inPerspective = (Transform::scaledAndMoved({1.3, 1.3}, {110, 50}) *
                                    Transform::turnedAboutY(50) * Transform::turnedAboutX(-20))
                                       .inPerspective();

  std::vector<Case> all;
  all.push_back({"upright", upright});
  all.push_back(
      {"upright and solid", {.box = {-20, 150, 70, 210}, .bitmap = solid, .opaque = true}});
  all.push_back({"upright, tinted", {.box = upright.box, .bitmap = clear, .wash = tinted}});
  all.push_back(
      {"upright, transparent", {.box = upright.box, .bitmap = clear, .wash = transparent}});
  Wash both = tinted;
  both.alpha = 0.7;
  all.push_back(
      {"upright, tinted and transparent", {.box = upright.box, .bitmap = clear, .wash = both}});
  all.push_back({"a plain colour", {.box = {5, 5, 290, 30}, .fill = 0xFF208040, .opaque = true}});
  all.push_back({"a transparent colour", {.box = {5, 5, 290, 30}, .fill = toPixel(0x208040, 90)}});
  all.push_back({"a tinted colour", {.box = {5, 5, 290, 30}, .fill = 0xFF208040, .wash = tinted}});
  all.push_back({"enlarged", placed(clear, Projection::scaledAndMoved(1.7, {30.3, 12.8}), {})});
  all.push_back({"shrunk", placed(clear, Projection::scaledAndMoved(0.55, {200.6, 150.1}), {})});
  all.push_back({"turned", placed(clear, turned, {})});
  all.push_back({"turned, tinted", placed(clear, turned, tinted)});
  all.push_back({"turned, transparent", placed(clear, turned, transparent)});
  all.push_back({"turned, solid", placed(solid, turned, {})});
  all.push_back({"turned and mirrored", placed(clear, mirrored, {})});
  const Projection turnedWide = turned * Projection::scaledAndMoved(1, {-90, -60});
  all.push_back({"turned, in a clear frame", placed(framed(*clear), turnedWide, {})});
  const Projection mirroredWide = mirrored * Projection::scaledAndMoved(1, {-90, -60});
  all.push_back({"mirrored, in a clear frame", placed(framed(*clear), mirroredWide, {})});
  all.push_back({"in perspective", placed(clear, inPerspective, {})});
  all.push_back({"in perspective, transparent", placed(clear, inPerspective, transparent)});
  // Turning about an upright axis, as a card does, at about its own size: most of its rows stay
  // between two rows of the bitmap for a while.
  const Projection turning =
      (Transform::scaledAndMoved({1.15, 1.15}, {150, 100}) * Transform::turnedAboutY(25) *
       Transform::scaledAndMoved({1, 1}, {-45, -30}))
          .inPerspective();
  all.push_back({"turning about an upright axis", placed(clear, turning, {})});
  all.push_back(
      {"mostly off the canvas", placed(clear, Projection::scaledAndMoved(2, {-120, -70}), {})});
  return all;
}

TEST(Compositing, TakesShortcutsThatGiveThePictureOfTheGeneralWay) {
  const Bitmap before = backdrop();
  for (const auto& [name, sprite] : cases()) {
    Bitmap quickest = before;
    Bitmap general = before;
    // Over a part of the canvas, as when only some of it is repainted.
    for (const PixelRect& area : {kCanvas, PixelRect{50, 10, 140, 130}}) {
      composite(sprite, area, quickest);
      composite(sprite, area, general, Way::General);
    }
    int worst = 0;
    int changed = 0;
    for (std::size_t i = 0; i < general.pixels.size(); ++i) {
      changed += general.pixels[i] != before.pixels[i] ? 1 : 0;
      worst = std::max(worst, channelDifference(quickest.pixels[i], general.pixels[i]));
    }
    EXPECT_LE(worst, 1) << name;
    EXPECT_GT(changed, 500) << name << " shows too little to compare";
  }
}

TEST(Compositing, PassesOverATurnedPictureWithNoInk) {
  auto blank = std::make_shared<Bitmap>(40, 30);
  blank->findInk();
  const Projection turned =
      (Transform::scaledAndMoved({1, 1}, {120, 40}) * Transform::turnedAboutZ(31)).flattened();
  const Bitmap before = backdrop();
  Bitmap canvas = before;
  composite(placed(blank, turned, {}), kCanvas, canvas);
  EXPECT_TRUE(canvas.pixels == before.pixels);
}

TEST(Compositing, LeavesAloneWhatWillBeHiddenAndDrawsTheRestAsEver) {
  const Bitmap before = backdrop();
  const PixelRect area{20, 10, 280, 190};
  std::vector<Hidden> hidden;
  for (int y = area.top; y < area.bottom; ++y) {
    // Some rows hide nothing, some a few columns, some all but the ends.
    const int left = 30 + y * 7 % 90;
    hidden.push_back(y % 5 == 0 ? Hidden{} : Hidden{left, left + y * 13 % 200});
  }
  for (const auto& [name, sprite] : cases()) {
    Bitmap all = before;
    Bitmap some = before;
    composite(sprite, area, all);
    composite(sprite, area, some, Way::Quickest, hidden);
    int wrong = 0;
    for (int y = 0; y < kCanvas.height(); ++y) {
      for (int x = 0; x < kCanvas.width(); ++x) {
        const bool inArea = y >= area.top && y < area.bottom;
        const Hidden cover = inArea ? hidden[static_cast<std::size_t>(y - area.top)] : Hidden{};
        const bool left = x >= cover.left && x < cover.right;
        wrong += some.row(y)[x] != (left ? before : all).row(y)[x] ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST(Compositing, SamplesAPictureInPerspectiveNearWherePerspectivePutsIt) {
  // Ridges and furrows 16 levels a pixel steep, across in red and down in green, which sampling
  // between pixels follows exactly.
  const auto ridge = [](double at) { return std::abs(std::fmod(at * 16, 510) - 255); };
  const auto along = [&](double value) {
    const double left = std::floor(value);
    return ridge(left) + (ridge(left + 1) - ridge(left)) * (value - left);
  };
  auto bitmap = std::make_shared<Bitmap>(200, 150);
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      const auto red = static_cast<Color>(ridge(x));
      const auto green = static_cast<Color>(ridge(y));
      bitmap->row(y)[x] = toPixel(red << 16 | green << 8, 255);
    }
  }
  bitmap->findInk();
  // A little turned, and half, the way through the bitmap is nearly straight for long stretches.
  for (const double degrees : {10.0, 25.0, 45.0}) {
    const Projection toCanvas =
        (Transform::scaledAndMoved({2.5, 2.5}, {320, 200}) * Transform::turnedAboutY(degrees) *
         Transform::scaledAndMoved({1, 1}, {-100, -75}))
            .inPerspective();
    const Sprite sprite = placed(bitmap, toCanvas, {});
    Bitmap canvas(640, 400);
    composite(sprite, {0, 0, canvas.width, canvas.height}, canvas);
    // Where each pixel's sample would lie in perspective, as red and green; none off the bitmap or
    // by its edges.
    const auto exact = [&](int x, int y) -> std::optional<std::array<double, 2>> {
      const Point place = sprite.toBitmap->apply(Point{x + 0.5, y + 0.5}) - Point{0.5, 0.5};
      if (place.x < 2 || place.y < 2 || place.x > bitmap->width - 3 ||
          place.y > bitmap->height - 3) {
        return std::nullopt;
      }
      return std::array{along(place.x), along(place.y)};
    };
    int compared = 0;
    int wrong = 0;
    for (int y = 1; y + 1 < canvas.height; ++y) {
      for (int x = 1; x + 1 < canvas.width; ++x) {
        const auto here = exact(x, y);
        const auto right = exact(x + 1, y);
        if (!here || !right) continue;
        const Pixel pixel = canvas.row(y)[x];
        for (const int k : {0, 1}) {
          const int channel = static_cast<int>(pixel >> (16 - 8 * k) & 0xFF);
          // Rounding takes a level or two, and a sample an eighth of a pixel out of place along
          // the row an eighth of the change from one pixel to the next.
          const double allowed = 2.5 + std::abs((*right)[k] - (*here)[k]) / 8;
          wrong += std::abs(channel - (*here)[k]) > allowed ? 1 : 0;
        }
        ++compared;
      }
    }
    EXPECT_GT(compared, 20000) << degrees;
    EXPECT_EQ(wrong, 0) << degrees;
  }
}
}  // namespace
}  // namespace pebblewick
