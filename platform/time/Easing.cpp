/*
 * Builds the easings from a few curves that start slowly. An `Out` form is its `In` form turned
 * round, `1 - in(1 - f)`, and `inOut` joins a half-size copy of each.
 */
#include "platform/time/Easing.h"

#include <cmath>
#include <numbers>

namespace pebblewick {
namespace {

// These overshoot by a tenth of the whole way.
constexpr double kOvershoot = 1.70158;
constexpr double kOvershootOfAHalf = kOvershoot * 1.525;

double sine(double f) { return 1 - std::cos(f * std::numbers::pi / 2); }
double strong(double f) { return std::pow(f, 5); }
// Dips below 0 before it rises: about -0.088 at `f` = 0.5 with `kOvershoot`.
double back(double f, double overshoot) { return f * f * ((overshoot + 1) * f - overshoot); }

double inOut(double (*in)(double), double f) {
  // With `strong`, 0.25 gives 0.015625 and 0.75 gives 0.984375.
  return f < 0.5 ? in(2 * f) / 2 : 1 - in(2 - 2 * f) / 2;
}

}  // namespace

double eased(Ease ease, double f) {
  // Makes both ends exact; the next line is also where `Hold` makes its jump.
  if (f <= 0) return 0;
  if (f >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return f;
    case Ease::Hold: return 0;
    case Ease::Sine: return inOut(sine, f);
    case Ease::SineIn: return sine(f);
    case Ease::SineOut: return 1 - sine(1 - f);
    case Ease::StrongIn: return strong(f);
    case Ease::StrongOut: return 1 - strong(1 - f);
    case Ease::StrongInOut: return inOut(strong, f);
    case Ease::BackIn: return back(f, kOvershoot);
    case Ease::BackOut: return 1 - back(1 - f, kOvershoot);
    case Ease::BackInOut: return inOut([](double g) { return back(g, kOvershootOfAHalf); }, f);
  }
  return f;
}

}  // namespace pebblewick
