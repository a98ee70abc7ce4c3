#include "platform/paint/Compositor.h"

#include <array>
#include <bit>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PEBBLEWICK_AVX2 1
#endif

namespace pebblewick {
namespace {

// Channels are worked on side by side, each with a spare byte above it for the carry of a
// multiplication by a weight from 0 to 256.
constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;

/// Perspective is worked out exactly at the ends of runs of pixels, and is straight in between: in
/// runs of this many, or of up to `kLongestRun` where that keeps the samples near enough.
constexpr int kRun = 16;
constexpr int kLongestRun = 64;
/// The farthest that a sample of a run may lie from its place in perspective, in pixels of the
/// canvas.
constexpr double kStray = 1.0 / 8;
/// A turned row of at least this many samples is looked through for clear runs at its ends.
constexpr std::size_t kLongRow = 4 * kRun;

Pixel scaled(Pixel pixel, std::uint32_t weight) {
  return ((pixel & kAlternateBytes) * weight >> 8 & kAlternateBytes) |
         ((pixel >> 8 & kAlternateBytes) * weight & ~kAlternateBytes);
}

/// Mixes two pairs of pixels at once.
std::uint64_t mixed(std::uint64_t from, std::uint64_t to, std::uint32_t weight) {
  constexpr std::uint64_t kMask = 0x00FF00FF00FF00FF;
  const std::uint64_t even = (from & kMask) * (256 - weight) + (to & kMask) * weight;
  const std::uint64_t odd = (from >> 8 & kMask) * (256 - weight) + (to >> 8 & kMask) * weight;
  return (even >> 8 & kMask) | (odd & ~kMask);
}

std::uint64_t pair(Pixel left, Pixel right) { return std::uint64_t{right} << 32 | left; }

/// The pair of pixels that starts at `p`: in one load where the order of bytes allows.
std::uint64_t pairAt(const Pixel* p) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t both = 0;
    std::memcpy(&both, p, sizeof both);
    return both;
  } else {
    return pair(p[0], p[1]);
  }
}

/// Places in a bitmap are in fixed point, with this many bits below the point: fine enough that a
/// step repeated across the widest canvas strays by far less than a weight's 256th.
constexpr int kFraction = 24;
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;

/// From 0 to 255: how far a place lies towards the next pixel.
[[gnu::always_inline]] inline std::uint32_t weightOf(std::int64_t coordinate) {
  return static_cast<std::uint32_t>(coordinate >> (kFraction - 8)) & 0xFF;
}

/// A place in a bitmap, from the middle of its first pixel.
struct Place {
  std::int64_t x;
  std::int64_t y;

  static std::int64_t fixed(double value) {
    // Beyond any bitmap, yet far from overflowing.
    constexpr double kFar = 1e9;
    return static_cast<std::int64_t>(std::clamp(value, -kFar, kFar) * kOne);
  }
  static Place of(Point p) { return {fixed(p.x - 0.5), fixed(p.y - 0.5)}; }
  std::int64_t column() const { return x >> kFraction; }
  std::int64_t row() const { return y >> kFraction; }
  Place operator+(Place step) const { return {x + step.x, y + step.y}; }
  Place operator*(std::int64_t times) const { return {x * times, y * times}; }
  /// Whether all four pixels around it are in the bitmap.
  bool wellInside(const Bitmap& bitmap) const {
    return x >= 0 && y >= 0 && column() + 1 < bitmap.width && row() + 1 < bitmap.height;
  }
};

[[gnu::always_inline]] inline Pixel mixedAt(Place place, std::uint64_t upper, std::uint64_t lower) {
  // Most of a picture is flat colour.
  if (upper == lower && static_cast<Pixel>(upper) == upper >> 32) return static_cast<Pixel>(upper);
  const std::uint64_t both = mixed(upper, lower, weightOf(place.y));
  return static_cast<Pixel>(mixed(both, both >> 32, weightOf(place.x)));
}

/// Beyond its edges a bitmap is clear.
Pixel sampleAnywhere(const Bitmap& bitmap, Place place) {
  // Without branches, which by an edge go either way.
  const auto at = [&](int right, int down) -> Pixel {
    const std::int64_t x = place.column() + right;
    const std::int64_t y = place.row() + down;
    const bool inside = static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(bitmap.width) &&
                        static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(bitmap.height);
    const Pixel pixel = bitmap.pixels[static_cast<std::size_t>(inside ? y * bitmap.width + x : 0)];
    return inside ? pixel : 0;
  };
  return mixedAt(place, pair(at(0, 0), at(1, 0)), pair(at(0, 1), at(1, 1)));
}

#if defined(__SSE2__)
/// The weights of four samples, each spread over the four channels of its two pixels, and what is
/// left of 256 beside them.
struct Weights {
  __m128i first;
  __m128i last;
  __m128i firstLeft;
  __m128i lastLeft;
};

/// The weights of the four samples whose places in a bitmap have their low bits in `along`.
[[gnu::always_inline]] inline Weights spreadWeights(__m128i along) {
  const __m128i weights = _mm_and_si128(_mm_srli_epi32(along, kFraction - 8), _mm_set1_epi32(0xFF));
  const __m128i twice = _mm_packs_epi32(weights, weights);
  const __m128i doubled = _mm_unpacklo_epi16(twice, twice);
  const __m128i first = _mm_unpacklo_epi32(doubled, doubled);
  const __m128i last = _mm_unpackhi_epi32(doubled, doubled);
  const __m128i whole = _mm_set1_epi16(256);
  return {first, last, _mm_sub_epi16(whole, first), _mm_sub_epi16(whole, last)};
}

/// `from` and `to` mixed, each channel in 16 bits, by `weight` from 0 to 256 and `left` = 256 -
/// `weight`.
[[gnu::always_inline]] inline __m128i mixedWide(__m128i from, __m128i to, __m128i weight,
                                                __m128i left) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, left), _mm_mullo_epi16(to, weight)), 8);
}

/// Two samples, each channel in 16 bits, from the pairs of pixels around them: the same sums as
/// `mixedAt`, without its test for flat colour, which would give the same result.
[[gnu::always_inline]] inline __m128i mixedPairAt(const Pixel* first, const Pixel* second,
                                                  std::int64_t width, __m128i down,
                                                  __m128i downLeft, __m128i across,
                                                  __m128i acrossLeft) {
  const auto load = [](const Pixel* at) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  };
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper = _mm_unpacklo_epi64(load(first), load(second));
  const __m128i lower = _mm_unpacklo_epi64(load(first + width), load(second + width));
  // Each holds its sample's left and right pixel, mixed down the rows.
  const __m128i one =
      mixedWide(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero),
                _mm_unpacklo_epi64(down, down), _mm_unpacklo_epi64(downLeft, downLeft));
  const __m128i two =
      mixedWide(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero),
                _mm_unpackhi_epi64(down, down), _mm_unpackhi_epi64(downLeft, downLeft));
  return mixedWide(_mm_unpacklo_epi64(one, two), _mm_unpackhi_epi64(one, two), across, acrossLeft);
}
#endif

/// Whether every sample on the way from `first` to `last`, all inside the bitmap, is clear.
bool clearAround(const Bitmap& bitmap, Place first, Place last) {
  const auto column = [](Place place) { return static_cast<int>(place.column()); };
  const auto row = [](Place place) { return static_cast<int>(place.row()); };
  return bitmap.clear(std::min(column(first), column(last)), std::min(row(first), row(last)),
                      std::max(column(first), column(last)) + 1,
                      std::max(row(first), row(last)) + 1);
}

#if defined(PEBBLEWICK_AVX2)
#define PEBBLEWICK_WITH_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

/// The pairs of pixels around four samples at the places in `x` and `y`, those above them and
/// those below.
struct FourPairs {
  __m256i upper;
  __m256i lower;
};

PEBBLEWICK_WITH_AVX2 FourPairs pairsAround(const Pixel* pixels, std::int64_t width, __m256i x,
                                           __m256i y) {
  const __m256i index =
      _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(y, kFraction), _mm256_set1_epi64x(width)),
                       _mm256_srli_epi64(x, kFraction));
  // Loaded one by one: on many processors that is quicker than a gather.
  alignas(32) std::array<std::int64_t, 4> at{};
  _mm256_store_si256(reinterpret_cast<__m256i*>(at.data()), index);
  const auto pairFrom = [&](std::int64_t i) {
    long long both = 0;
    std::memcpy(&both, pixels + i, sizeof both);
    return both;
  };
  return {_mm256_setr_epi64x(pairFrom(at[0]), pairFrom(at[1]), pairFrom(at[2]), pairFrom(at[3])),
          _mm256_setr_epi64x(pairFrom(at[0] + width), pairFrom(at[1] + width),
                             pairFrom(at[2] + width), pairFrom(at[3] + width))};
}

/// The left and the right pixels of four pairs, each channel in 16 bits.
struct Sides {
  __m256i left;
  __m256i right;
};

PEBBLEWICK_WITH_AVX2 Sides sidesOf(__m256i pairs) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i firstAndThird = _mm256_unpacklo_epi8(pairs, zero);
  const __m256i secondAndFourth = _mm256_unpackhi_epi8(pairs, zero);
  return {_mm256_unpacklo_epi64(firstAndThird, secondAndFourth),
          _mm256_unpackhi_epi64(firstAndThird, secondAndFourth)};
}

/// Each channel of `from` and `to` mixed by `weight`, from 0 to 255: the same sums as `mixed`.
PEBBLEWICK_WITH_AVX2 __m256i mixedSides(__m256i from, __m256i to, __m256i weight) {
  const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(from, left), _mm256_mullo_epi16(to, weight)), 8);
}

/// Four samples from the pixels around them, each channel in 16 bits: the same sums as `mixedAt`.
PEBBLEWICK_WITH_AVX2 __m256i mixedFour(const FourPairs& around, __m256i x, __m256i y) {
  // A weight is bits 16 to 23 of a place, for each sample's four channels.
  const __m256i spread =
      _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 10, -1, 10, -1, 10, -1, 10, -1, 2, -1, 2, -1, 2,
                       -1, 2, -1, 10, -1, 10, -1, 10, -1, 10, -1);
  const Sides upper = sidesOf(around.upper);
  const Sides lower = sidesOf(around.lower);
  const __m256i down = _mm256_shuffle_epi8(y, spread);
  return mixedSides(mixedSides(upper.left, lower.left, down),
                    mixedSides(upper.right, lower.right, down), _mm256_shuffle_epi8(x, spread));
}

/// Four places, a step apart.
PEBBLEWICK_WITH_AVX2 __m256i fourPlaces(std::int64_t from, std::int64_t step) {
  return _mm256_setr_epi64x(from, from + step, from + 2 * step, from + 3 * step);
}

/// Eight samples, and whether they are all of one colour.
struct Eight {
  __m256i pixels;
  bool flat;
};

/// Eight samples from the places in `x` and `y` on, each four a step apart.
PEBBLEWICK_WITH_AVX2 Eight mixedEightAt(const Bitmap& bitmap, __m256i x, __m256i y,
                                        __m256i halfAcross, __m256i halfDown) {
  const __m256i x2 = _mm256_add_epi64(x, halfAcross);
  const __m256i y2 = _mm256_add_epi64(y, halfDown);
  const FourPairs one = pairsAround(bitmap.pixels.data(), bitmap.width, x, y);
  const FourPairs two = pairsAround(bitmap.pixels.data(), bitmap.width, x2, y2);
  // Most of a picture is flat colour, and where all the pixels around the eight are alike, so are
  // the samples.
  const __m256i colour = _mm256_broadcastd_epi32(_mm256_castsi256_si128(one.upper));
  const __m256i alike = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(one.upper, colour),
                                                          _mm256_cmpeq_epi32(one.lower, colour)),
                                         _mm256_and_si256(_mm256_cmpeq_epi32(two.upper, colour),
                                                          _mm256_cmpeq_epi32(two.lower, colour)));
  if (_mm256_movemask_epi8(alike) == -1) return {colour, true};
  // Packed, the samples lie as 0 1 4 5 2 3 6 7.
  return {_mm256_permute4x64_epi64(
              _mm256_packus_epi16(mixedFour(one, x, y), mixedFour(two, x2, y2)), 0xD8),
          false};
}

/// Each channel of `from` and `to`, pixels side by side with a channel in each 16 bits, mixed by
/// `weight`, from 0 to 255, and `left`, 256 less it: the same sums as `mixed`.
PEBBLEWICK_WITH_AVX2 __m256i mixedChannels(__m256i from, __m256i to, __m256i weight, __m256i left) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(from, left), _mm256_mullo_epi16(to, weight)), 8);
}

/// The weights of eight samples, from bits 16 to 23 of their places' low halves in `low`, in both
/// 16 bits of each sample's 32.
PEBBLEWICK_WITH_AVX2 __m256i weightsOfEight(__m256i low) {
  const __m256i weights =
      _mm256_and_si256(_mm256_srli_epi32(low, kFraction - 8), _mm256_set1_epi32(0xFF));
  return _mm256_or_si256(weights, _mm256_slli_epi32(weights, 16));
}

/// How far along each of eight samples lies from the first, in the low halves of their places.
PEBBLEWICK_WITH_AVX2 __m256i eightSteps(std::int64_t step) {
  // Only the low halves count, and they multiply alike.
  return _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(step))),
                            _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

PEBBLEWICK_WITH_AVX2 __m256i loadEight(const Pixel* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

/// The blue and the red channel of each pixel, in 16 bits each.
PEBBLEWICK_WITH_AVX2 __m256i evenChannels(__m256i pixels) {
  return _mm256_and_si256(pixels, _mm256_set1_epi32(0x00FF00FF));
}

/// The green channel and the opacity.
PEBBLEWICK_WITH_AVX2 __m256i oddChannels(__m256i pixels) { return _mm256_srli_epi16(pixels, 8); }

/// Eight samples from `place` on, a `step` apart, that all lie between the same two rows and
/// whose pixels on the left lie in the eight columns from the first's: the pixels are loaded eight
/// together and sorted out, rather than pair by pair. The same sums as `mixedEightAt`. `across` and
/// `down` are `eightSteps` of the step.
PEBBLEWICK_WITH_AVX2 Eight mixedEightNear(const Bitmap& bitmap, Place place, __m256i across,
                                          __m256i down) {
  constexpr std::int64_t kBelowTheColumn = kOne - 1;
  const Pixel* upper = bitmap.pixels.data() + place.row() * bitmap.width + place.column();
  const Pixel* lower = upper + bitmap.width;
  const __m256i x =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(place.x & kBelowTheColumn)), across);
  const __m256i y =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(place.y & kBelowTheColumn)), down);
  const __m256i columns = _mm256_srli_epi32(x, kFraction);
  const __m256i upperLeft = _mm256_permutevar8x32_epi32(loadEight(upper), columns);
  const __m256i upperRight = _mm256_permutevar8x32_epi32(loadEight(upper + 1), columns);
  const __m256i lowerLeft = _mm256_permutevar8x32_epi32(loadEight(lower), columns);
  const __m256i lowerRight = _mm256_permutevar8x32_epi32(loadEight(lower + 1), columns);
  const __m256i colour = _mm256_broadcastd_epi32(_mm256_castsi256_si128(upperLeft));
  const __m256i alike = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(upperLeft, colour),
                                                          _mm256_cmpeq_epi32(upperRight, colour)),
                                         _mm256_and_si256(_mm256_cmpeq_epi32(lowerLeft, colour),
                                                          _mm256_cmpeq_epi32(lowerRight, colour)));
  if (_mm256_movemask_epi8(alike) == -1) return {colour, true};
  const __m256i whole = _mm256_set1_epi16(256);
  const __m256i downWeight = weightsOfEight(y);
  const __m256i upWeight = _mm256_sub_epi16(whole, downWeight);
  const __m256i rightWeight = weightsOfEight(x);
  const __m256i leftWeight = _mm256_sub_epi16(whole, rightWeight);
  const __m256i evens = mixedChannels(
      mixedChannels(evenChannels(upperLeft), evenChannels(lowerLeft), downWeight, upWeight),
      mixedChannels(evenChannels(upperRight), evenChannels(lowerRight), downWeight, upWeight),
      rightWeight, leftWeight);
  const __m256i odds = mixedChannels(
      mixedChannels(oddChannels(upperLeft), oddChannels(lowerLeft), downWeight, upWeight),
      mixedChannels(oddChannels(upperRight), oddChannels(lowerRight), downWeight, upWeight),
      rightWeight, leftWeight);
  return {_mm256_or_si256(evens, _mm256_slli_epi32(odds, 8)), false};
}

/// Takes `count` samples, eight or more, from `place` on, eight at a time, and hands each `Eight`
/// to `Use::all` with where they go; the last few are taken again with those before them, and
/// handed to `Use::last` with how many of them are new: a sample comes out the same, whichever
/// eight it is taken with.
template <class Use>
PEBBLEWICK_WITH_AVX2 void byEight(const Bitmap& bitmap, Place place, Place step, std::size_t count,
                                  Pixel* to) {
  std::size_t i = 0;
  // Where the picture is shown at about its own size or larger and all the samples lie between the
  // same two rows, as along most rows of an upright picture or of one that turns about an upright
  // axis, the pixels that eight of them take mostly lie in eight columns.
  const std::int64_t lastRow =
      (place.y & (kOne - 1)) + static_cast<std::int64_t>(count - 1) * step.y;
  if (step.x >= 0 && 7 * step.x < 8 * kOne && lastRow >= 0 && lastRow < kOne) {
    // The last eight lie farthest to the right, and their pixels are loaded nine columns wide.
    const Place lastEight = place + step * static_cast<std::int64_t>(count - 8);
    if (lastEight.column() + 9 <= bitmap.width) {
      const __m256i nearAcross = eightSteps(step.x);
      const __m256i nearDown = eightSteps(step.y);
      for (Place first = place; i + 8 <= count; i += 8, first = first + step * 8) {
        if ((first.x & (kOne - 1)) + 7 * step.x >= 8 * kOne) break;
        Use::all(mixedEightNear(bitmap, first, nearAcross, nearDown), to + i);
      }
    }
  }
  if (i == count) return;
  const __m256i halfAcross = _mm256_set1_epi64x(step.x * 4);
  const __m256i halfDown = _mm256_set1_epi64x(step.y * 4);
  const Place from = place + step * static_cast<std::int64_t>(i);
  __m256i x = fourPlaces(from.x, step.x);
  __m256i y = fourPlaces(from.y, step.y);
  const __m256i across = _mm256_set1_epi64x(step.x * 8);
  const __m256i down = _mm256_set1_epi64x(step.y * 8);
  for (; i + 8 <= count; i += 8) {
    Use::all(mixedEightAt(bitmap, x, y, halfAcross, halfDown), to + i);
    x = _mm256_add_epi64(x, across);
    y = _mm256_add_epi64(y, down);
  }
  if (i < count) {
    const Place last = place + step * static_cast<std::int64_t>(count - 8);
    Use::last(mixedEightAt(bitmap, fourPlaces(last.x, step.x), fourPlaces(last.y, step.y),
                           halfAcross, halfDown)
                  .pixels,
              to + count - 8, count - i);
  }
}

struct Store {
  PEBBLEWICK_WITH_AVX2 static void all(Eight eight, Pixel* to) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), eight.pixels);
  }
  PEBBLEWICK_WITH_AVX2 static void last(__m256i eight, Pixel* to, std::size_t /*fresh*/) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), eight);
  }
};

/// Samples eight at a time, where there are as many; returns how many it took.
[[gnu::target("avx2")]] std::size_t resampleInsideByEight(const Bitmap& bitmap, Place place,
                                                          Place step, std::span<Pixel> out) {
  if (out.size() < 8) return 0;
  byEight<Store>(bitmap, place, step, out.size(), out.data());
  return out.size();
}

/// Samples `count`, eight or more, from `place` on straight onto the canvas from `under` on: the
/// same sums as sampling them and then blending them.
void blendInsideByEight(const Bitmap& bitmap, Place place, Place step, std::size_t count,
                        Pixel* under);

const bool hasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

/// Samples evenly from `place` on, where all four pixels around every sample are in the bitmap.
template <bool kQuick>
void resampleInside(const Bitmap& bitmap, Place place, Place step, std::span<Pixel> out) {
  const Pixel* pixels = bitmap.pixels.data();
  const std::int64_t width = bitmap.width;
  std::size_t i = 0;
#if defined(PEBBLEWICK_AVX2)
  if (kQuick && hasAvx2) {
    i = resampleInsideByEight(bitmap, place, step, out);
    place = place + step * static_cast<std::int64_t>(i);
  }
#endif
#if defined(__SSE2__)
  if constexpr (kQuick) {
    // Only the fractions are needed side by side, and they live in the low bits.
    const auto lanes = [](std::int64_t from, std::int64_t step) {
      const auto low = [&](int i) { return static_cast<int>(from + i * step); };
      return _mm_set_epi32(low(3), low(2), low(1), low(0));
    };
    __m128i across = lanes(place.x, step.x);
    __m128i down = lanes(place.y, step.y);
    const __m128i stepAcross = _mm_set1_epi32(static_cast<int>(step.x * 4));
    const __m128i stepDown = _mm_set1_epi32(static_cast<int>(step.y * 4));
    for (; i + 4 <= out.size(); i += 4) {
      const Pixel* at[4];
      for (const Pixel*& p : at) {
        p = pixels + place.row() * width + place.column();
        place = place + step;
      }
      const Weights downward = spreadWeights(down);
      const Weights sideways = spreadWeights(across);
      const __m128i four =
          _mm_packus_epi16(mixedPairAt(at[0], at[1], width, downward.first, downward.firstLeft,
                                       sideways.first, sideways.firstLeft),
                           mixedPairAt(at[2], at[3], width, downward.last, downward.lastLeft,
                                       sideways.last, sideways.lastLeft));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data() + i), four);
      across = _mm_add_epi32(across, stepAcross);
      down = _mm_add_epi32(down, stepDown);
    }
  }
#endif
  for (; i < out.size(); ++i) {
    const Pixel* p = pixels + place.row() * width + place.column();
    out[i] = mixedAt(place, pairAt(p), pairAt(p + width));
    place = place + step;
  }
}

/// Whether all of the straight way from `place` to `end` lies beyond the bitmap, where it is clear.
bool beyond(const Bitmap& bitmap, Place place, Place end) {
  return std::max(place.column(), end.column()) < -1 || std::max(place.row(), end.row()) < -1 ||
         std::min(place.column(), end.column()) >= bitmap.width ||
         std::min(place.row(), end.row()) >= bitmap.height;
}

/// Samples evenly along the straight way from `place` to `end`, and returns false where all lie
/// beyond the bitmap. The quick way samples several pixels at once where the machine can, to the
/// same result.
template <bool kQuick>
bool resampleRun(const Bitmap& bitmap, Place place, Place end, int run, std::span<Pixel> out) {
  const Place step{(end.x - place.x) / run, (end.y - place.y) / run};
  if (place.wellInside(bitmap) && end.wellInside(bitmap)) {
    resampleInside<kQuick>(bitmap, place, step, out);
  } else if (beyond(bitmap, place, end)) {
    std::ranges::fill(out, 0);
    return false;
  } else {
    // By an edge, those that lie well inside lie together, and are sampled as quickly.
    const auto at = [&](std::size_t i) { return place + step * static_cast<std::int64_t>(i); };
    std::size_t first = 0;
    std::size_t last = out.size();
    while (first < last && !at(first).wellInside(bitmap)) ++first;
    while (last > first && !at(last - 1).wellInside(bitmap)) --last;
    for (std::size_t i = 0; i < first; ++i) out[i] = sampleAnywhere(bitmap, at(i));
    resampleInside<kQuick>(bitmap, at(first), step, out.subspan(first, last - first));
    for (std::size_t i = last; i < out.size(); ++i) out[i] = sampleAnywhere(bitmap, at(i));
  }
  return true;
}

/// The pixels `first` to `last` of a row that can show something; the rest are clear.
struct Span {
  std::size_t first = 0;
  std::size_t last = 0;

  bool empty() const { return last <= first; }
};

/// In perspective the way through the bitmap bends, and is followed in short straight runs.
template <bool kQuick>
Span resampleInPerspective(const Bitmap& bitmap, const Projection& toBitmap, int run, Point start,
                           std::span<Pixel> out) {
  // The runs beyond the bitmap at either end are clear.
  Span shown{out.size(), 0};
  Place place = Place::of(toBitmap.apply(start));
  const auto length = static_cast<std::size_t>(run);
  for (std::size_t at = 0; at < out.size(); at += length) {
    start.x += run;
    const Place end = Place::of(toBitmap.apply(start));
    const std::size_t count = std::min(length, out.size() - at);
    if (resampleRun<kQuick>(bitmap, place, end, run, out.subspan(at, count))) {
      shown = {std::min(shown.first, at), at + count};
    }
    place = end;
  }
  return shown.empty() ? Span{} : shown;
}

#if defined(PEBBLEWICK_AVX2)
/// The same as `resampleInPerspective<true>`, with the runs that lie well inside the bitmap
/// sampled eight at a time in line.
[[gnu::target("avx2")]] Span resampleInPerspectiveByEight(const Bitmap& bitmap,
                                                          const Projection& toBitmap, int run,
                                                          Point start, std::span<Pixel> out) {
  Span shown{out.size(), 0};
  Place place = Place::of(toBitmap.apply(start));
  const auto length = static_cast<std::size_t>(run);
  for (std::size_t at = 0; at < out.size(); at += length) {
    start.x += run;
    const Place end = Place::of(toBitmap.apply(start));
    const std::size_t count = std::min(length, out.size() - at);
    const std::span<Pixel> part = out.subspan(at, count);
    bool touches = true;
    if (count >= 8 && place.wellInside(bitmap) && end.wellInside(bitmap)) {
      byEight<Store>(bitmap, place, {(end.x - place.x) / run, (end.y - place.y) / run}, count,
                     part.data());
    } else {
      touches = resampleRun<true>(bitmap, place, end, run, part);
    }
    if (touches) shown = {std::min(shown.first, at), at + count};
    place = end;
  }
  return shown.empty() ? Span{} : shown;
}
#endif

bool isAffine(const Projection& projection) {
  return projection.m[6] == 0 && projection.m[7] == 0 && projection.m[8] == 1;
}

/// The steps `i` from 0 to `count` at which `from + i * step` lies in [`low`, `high`). Worked out
/// in floating point with `perStep`, 1 / `step`, and then made exact.
Span within(std::int64_t from, std::int64_t step, double perStep, std::int64_t low,
            std::int64_t high, std::size_t count) {
  if (step == 0) return from >= low && from < high ? Span{0, count} : Span{};
  if (step < 0) return within(-from, -step, -perStep, 1 - high, 1 - low, count);
  const auto steps = static_cast<std::int64_t>(count);
  // The fewest steps that reach `value`.
  const auto stepsTo = [&](std::int64_t value) {
    // Near enough for the steps below, and with no rounding call.
    const double guess = static_cast<double>(value - from) * perStep;
    auto i = static_cast<std::int64_t>(std::clamp(guess, 0.0, static_cast<double>(steps)));
    while (i > 0 && from + (i - 1) * step >= value) --i;
    while (i < steps && from + i * step < value) ++i;
    return i;
  };
  const std::int64_t first = stepsTo(low);
  const std::int64_t last = std::max(first, stepsTo(high));
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

/// Where both are; if nowhere, an empty span at the end of `b`.
Span overlap(Span a, Span b) {
  const Span both{std::max(a.first, b.first), std::min(a.last, b.last)};
  return both.empty() ? Span{b.last, b.last} : both;
}

/// A bitmap with no depth to divide by: along a row its samples lie evenly spaced, each where its
/// own pixel puts it whatever part of the row is painted.
class EvenRows {
 public:
  EvenRows(const Bitmap& bitmap, const Projection& toBitmap)
      : bitmap_(bitmap),
        inked_(bitmap.inked()),
        margined_(inked_.left > 0 && inked_.top > 0 && inked_.right < bitmap.width &&
                  inked_.bottom < bitmap.height),
        m_(toBitmap.m),
        step_{Place::fixed(m_[0]), Place::fixed(m_[3])},
        perStep_{inverse(step_.x), inverse(step_.y)} {}

  /// The general way: every pixel of the row from the one centred on `start`, with care.
  Span resampleWithCare(Point start, std::span<Pixel> out) const {
    const Place from = firstPlace(start);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sampleAnywhere(bitmap_, at(from, i));
    return {0, out.size()};
  }

  /// The same samples, but only those that touch the bitmap's ink, and only those by its edges
  /// with care.
  Span resample(Point start, std::span<Pixel> out) const {
    const Place from = firstPlace(start);
    const auto [touching, inside, inked] = reachOf(from, out.size());
    const auto sampleAt = [&](std::size_t i) { out[i] = sampleAnywhere(bitmap_, at(from, i)); };
    for (std::size_t i = touching.first; i < inside.first; ++i) sampleAt(i);
    std::fill(out.begin() + inside.first, out.begin() + inked.first, 0);
    resampleInside<true>(bitmap_, at(from, inked.first), step_,
                         out.subspan(inked.first, inked.last - inked.first));
    std::fill(out.begin() + inked.last, out.begin() + inside.last, 0);
    for (std::size_t i = inside.last; i < touching.last; ++i) sampleAt(i);

    const auto clear = [&](std::size_t begin, std::size_t end) {
      return std::all_of(out.begin() + begin, out.begin() + end, [](Pixel p) { return p == 0; });
    };
    return {clear(touching.first, inside.first) ? inked.first : touching.first,
            clear(inside.last, touching.last) ? inked.last : touching.last};
  }

  /// A box of the bitmap that holds all the pixels that the samples of `part` of the canvas can
  /// take.
  Bitmap::Extent pixelsFor(const PixelRect& part) const {
    if (inked_.right <= inked_.left || inked_.bottom <= inked_.top) return {};
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (const int x : {part.left, part.right}) {
      for (const int y : {part.top, part.bottom}) {
        const double across = m_[0] * x + m_[1] * y + m_[2];
        const double down = m_[3] * x + m_[4] * y + m_[5];
        left = std::min(left, across);
        right = std::max(right, across);
        top = std::min(top, down);
        bottom = std::max(bottom, down);
      }
    }
    // A sample takes the pixels on either side of it, and only those with ink count.
    const auto between = [](double value, int low, int high) {
      return static_cast<int>(
          std::clamp(std::floor(value), static_cast<double>(low), static_cast<double>(high)));
    };
    return {between(left - 1, inked_.left, inked_.right),
            between(top - 1, inked_.top, inked_.bottom),
            between(right + 2, inked_.left, inked_.right),
            between(bottom + 2, inked_.top, inked_.bottom)};
  }

  /// Of the `count` samples of the row from the pixel centred on `start`, those that lie where all
  /// four pixels around them are in `solid`, a box of the bitmap's solid pixels.
  Span solidIn(Point start, std::size_t count, const Bitmap::Extent& solid) const {
    const Place from = firstPlace(start);
    return overlap(
        within(from.x, step_.x, perStep_.x, solid.left * kOne, (solid.right - 1) * kOne, count),
        within(from.y, step_.y, perStep_.y, solid.top * kOne, (solid.bottom - 1) * kOne, count));
  }

#if defined(PEBBLEWICK_AVX2)
  /// Whether the machine can blend straight onto the canvas.
  static bool blendsOnto() { return hasAvx2; }

  /// Samples the row from the pixel centred on `start`, `count` long, straight onto the canvas from
  /// `under` on, as blending what `resample` gives would, where `blendsOnto`.
  void blendOnto(Point start, std::size_t count, Pixel* under) const {
    const Place from = firstPlace(start);
    const auto [touching, inside, inked] = reachOf(from, count);
    // Blending a clear sample leaves the canvas as it is, so those between the ink and the edges
    // are passed over.
    const auto blendAt = [&](std::size_t i, Pixel pixel) {
      under[i] = pixel + scaled(under[i], 256 - (pixel >> 24));
    };
    for (std::size_t i = touching.first; i < inside.first; ++i) {
      blendAt(i, sampleAnywhere(bitmap_, at(from, i)));
    }
    if (inked.last - inked.first >= 8) {
      blendInsideByEight(bitmap_, at(from, inked.first), step_, inked.last - inked.first,
                         under + inked.first);
    } else {
      const Pixel* pixels = bitmap_.pixels.data();
      for (std::size_t i = inked.first; i < inked.last; ++i) {
        const Place place = at(from, i);
        const Pixel* p = pixels + place.row() * bitmap_.width + place.column();
        blendAt(i, mixedAt(place, pairAt(p), pairAt(p + bitmap_.width)));
      }
    }
    for (std::size_t i = inside.last; i < touching.last; ++i) {
      blendAt(i, sampleAnywhere(bitmap_, at(from, i)));
    }
  }
#endif

 private:
  /// The samples of a row from `from` that touch the ink; those of them with all four pixels
  /// around them in the bitmap; and those of these between the clear runs at either end.
  struct Reach {
    Span touching;
    Span inside;
    Span inked;
  };

  Reach reachOf(Place from, std::size_t count) const {
    // Those that lie from `left` to before `right` across the bitmap, and likewise down.
    const auto where = [&](const Bitmap::Extent& extent) {
      return overlap(
          within(from.x, step_.x, perStep_.x, extent.left * kOne, extent.right * kOne, count),
          within(from.y, step_.y, perStep_.y, extent.top * kOne, extent.bottom * kOne, count));
    };
    // Less than a pixel before the ink, a sample still takes some of it.
    const Span touching = where({inked_.left - 1, inked_.top - 1, inked_.right, inked_.bottom});
    // Those with all four pixels around them in the bitmap; all that touch the ink are, unless it
    // reaches an edge, and then those by the edge lie at the ends.
    const Span inside = margined_ ? touching : wellInside(from, touching);
    // Where the bitmap is clear at either end of the row, there is nothing to sample. A short row
    // is sampled whole: looking for clear runs in it would cost about as much as they save.
    Span inked = inside;
    const auto clearRun = [&](std::size_t i) {
      return clearAround(bitmap_, at(from, i), at(from, i + kRun - 1));
    };
    if (inked.last - inked.first >= kLongRow) {
      while (inked.last - inked.first >= kRun && clearRun(inked.first)) inked.first += kRun;
      while (inked.last - inked.first >= kRun && clearRun(inked.last - kRun)) inked.last -= kRun;
    }
    return {touching, inside, inked};
  }

  /// Those of `samples` with all four pixels around them in the bitmap, which lie together
  /// between those by its edges. Kept out of line: put in place, it leads the compiler to warn of a
  /// member that may be unset.
  [[gnu::noinline]] Span wellInside(Place from, Span samples) const {
    while (!samples.empty() && !at(from, samples.first).wellInside(bitmap_)) ++samples.first;
    while (!samples.empty() && !at(from, samples.last - 1).wellInside(bitmap_)) --samples.last;
    return samples;
  }
  static double inverse(std::int64_t step) { return step == 0 ? 0 : 1 / static_cast<double>(step); }
  Place firstPlace(Point start) const {
    const Place rowStart =
        Place::of({m_[0] * 0.5 + m_[1] * start.y + m_[2], m_[3] * 0.5 + m_[4] * start.y + m_[5]});
    // `start` is the middle of a pixel, whose left edge a cast gives exactly, and with no call.
    return rowStart + step_ * static_cast<std::int64_t>(start.x - 0.5);
  }
  Place at(Place from, std::size_t i) const { return from + step_ * static_cast<std::int64_t>(i); }

  const Bitmap& bitmap_;
  Bitmap::Extent inked_;
  /// The ink keeps clear of the edges.
  bool margined_;
  std::array<double, 9> m_;
  Place step_;
  Point perStep_;
};

/// Asks the processor to fetch `extent` of `bitmap` into its cache, all at once. Kept from the
/// compiler's view of its callers: a fetch changes nothing that it can see, and it would drop the
/// call.
[[gnu::noipa]] void fetchAhead(const Bitmap& bitmap, const Bitmap::Extent& extent) {
  constexpr int kPixelsALine = 64 / sizeof(Pixel);
  for (int y = extent.top; y < extent.bottom; ++y) {
    const Pixel* row = bitmap.row(y);
    for (int x = extent.left; x < extent.right; x += kPixelsALine) {
      __builtin_prefetch(row + x, 0, 2);
    }
  }
}

bool sampleable(const Projection& projection) {
  return std::ranges::all_of(projection.m, [](double entry) { return std::abs(entry) < 1e6; });
}

void washRow(const Wash& wash, std::span<Pixel> row) {
  if (wash.keep != 1) {
    const auto keep = static_cast<std::uint32_t>(wash.keep * 256);
    const auto add = static_cast<Pixel>(wash.add[0]) << 16 | static_cast<Pixel>(wash.add[1]) << 8 |
                     static_cast<Pixel>(wash.add[2]);
    for (Pixel& pixel : row) {
      pixel = (pixel & 0xFF000000) + (scaled(pixel, keep) & 0x00FFFFFF) + scaled(add, pixel >> 24);
    }
  }
  if (wash.alpha != 1) {
    const auto alpha = static_cast<std::uint32_t>(wash.alpha * 256);
    for (Pixel& pixel : row) pixel = scaled(pixel, alpha);
  }
}

#if defined(PEBBLEWICK_AVX2)
/// Spreads each pixel's opacity over its four channels, in 16 bits each, for the first two pixels
/// of each half of eight; 8 more in each byte spread those of the last two.
PEBBLEWICK_WITH_AVX2 __m256i opacitiesOfFirstTwo() {
  return _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                          -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
}

/// Each channel of eight pixels times a weight from 0 to 256, over 256: the same sums as `scaled`.
/// The weights of the first and of the last two pixels of each half are in `firstTwo` and
/// `lastTwo`, a channel in 16 bits.
PEBBLEWICK_WITH_AVX2 __m256i scaledEight(__m256i pixels, __m256i firstTwo, __m256i lastTwo) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i first =
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), firstTwo), 8);
  const __m256i last =
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), lastTwo), 8);
  return _mm256_packus_epi16(first, last);
}

/// Washes eight pixels at a time, as far as they go, and returns how many it took.
[[gnu::target("avx2")]] std::size_t washRowByEight(const Wash& wash, std::span<const Pixel> from,
                                                   Pixel* to) {
  const auto keep = static_cast<short>(wash.keep * 256);
  const auto alpha = static_cast<short>(wash.alpha * 256);
  const __m256i keeping = _mm256_set1_epi16(keep);
  const __m256i fading = _mm256_set1_epi16(alpha);
  const auto add = [&](std::size_t channel) { return static_cast<short>(wash.add[channel]); };
  // Blue, green, red and none, for two pixels, as a pixel's bytes lie.
  const __m256i adding = _mm256_setr_epi16(add(2), add(1), add(0), 0, add(2), add(1), add(0), 0,
                                           add(2), add(1), add(0), 0, add(2), add(1), add(0), 0);
  const __m256i firstOpacities = opacitiesOfFirstTwo();
  const __m256i lastOpacities = _mm256_add_epi8(firstOpacities, _mm256_set1_epi16(8));
  const __m256i opacity = _mm256_set1_epi32(static_cast<int>(0xFF000000));
  std::size_t i = 0;
  for (; i + 8 <= from.size(); i += 8) {
    __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from.data() + i));
    if (wash.keep != 1) {
      // Added as whole pixels, so that a channel carries as it would one by one.
      const __m256i kept = _mm256_andnot_si256(opacity, scaledEight(pixels, keeping, keeping));
      // The tint, by each pixel's opacity.
      const __m256i tint = _mm256_packus_epi16(
          _mm256_srli_epi16(_mm256_mullo_epi16(adding, _mm256_shuffle_epi8(pixels, firstOpacities)),
                            8),
          _mm256_srli_epi16(_mm256_mullo_epi16(adding, _mm256_shuffle_epi8(pixels, lastOpacities)),
                            8));
      pixels = _mm256_add_epi32(_mm256_add_epi32(_mm256_and_si256(pixels, opacity), kept), tint);
    }
    if (wash.alpha != 1) pixels = scaledEight(pixels, fading, fading);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), pixels);
  }
  return i;
}

/// What shows of `channels`, of the canvas in 16 bits each, through the `pixels` laid over them,
/// whose opacities `spread` takes to the channels.
PEBBLEWICK_WITH_AVX2 __m256i keptUnder(__m256i pixels, __m256i channels, __m256i spread) {
  const __m256i keep =
      _mm256_sub_epi16(_mm256_set1_epi16(256), _mm256_shuffle_epi8(pixels, spread));
  return _mm256_srli_epi16(_mm256_mullo_epi16(channels, keep), 8);
}

/// Eight pixels from `pixels` on.
PEBBLEWICK_WITH_AVX2 __m256i eightAt(const Pixel* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

/// Blends eight pixels onto eight of the canvas, whatever they are.
PEBBLEWICK_WITH_AVX2 void blendAnyEight(__m256i pixels, Pixel* under) {
  auto* canvas = reinterpret_cast<__m256i*>(under);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i firstTwo = opacitiesOfFirstTwo();
  const __m256i lastTwo = _mm256_add_epi8(firstTwo, _mm256_set1_epi16(8));
  const __m256i below = _mm256_loadu_si256(canvas);
  const __m256i left =
      _mm256_packus_epi16(keptUnder(pixels, _mm256_unpacklo_epi8(below, zero), firstTwo),
                          keptUnder(pixels, _mm256_unpackhi_epi8(below, zero), lastTwo));
  _mm256_storeu_si256(canvas, _mm256_add_epi32(pixels, left));
}

/// The same, but where all are clear it leaves the canvas alone, and where all are solid it only
/// copies them.
PEBBLEWICK_WITH_AVX2 void blendEight(__m256i pixels, Pixel* under) {
  if (_mm256_testz_si256(pixels, pixels)) return;
  const __m256i solid = _mm256_set1_epi32(static_cast<int>(0xFF000000));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(pixels, solid), solid)) == -1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(under), pixels);
    return;
  }
  blendAnyEight(pixels, under);
}

/// Blends the last `fresh` of eight pixels, taking those before them, which are already blended, as
/// clear: blending a clear pixel leaves the canvas as it is.
PEBBLEWICK_WITH_AVX2 void blendLastOfEight(__m256i pixels, Pixel* under, std::size_t fresh) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i taken = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(static_cast<int>(7 - fresh)));
  blendEight(_mm256_and_si256(pixels, taken), under);
}

/// Blends a row of at least eight pixels, eight at a time: the same sums as `blendRow`.
[[gnu::target("avx2")]] void blendRowByEight(std::span<const Pixel> row, Pixel* under) {
  std::size_t i = 0;
  for (; i + 8 <= row.size(); i += 8) blendEight(eightAt(row.data() + i), under + i);
  if (const std::size_t left = row.size() - i; left > 0) {
    blendLastOfEight(eightAt(row.data() + row.size() - 8), under + row.size() - 8, left);
  }
}

struct Blend {
  /// Eight of one solid colour, as inside most pictures, only hide the canvas, and eight clear
  /// ones, as around them, leave it alone; those of a solid picture mostly only hide it too.
  PEBBLEWICK_WITH_AVX2 static void all(Eight eight, Pixel* under) {
    if (!eight.flat) return blendEight(eight.pixels, under);
    const auto colour = static_cast<Pixel>(_mm256_cvtsi256_si32(eight.pixels));
    if (colour >= 0xFF000000) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(under), eight.pixels);
    } else if (colour != 0) {
      blendAnyEight(eight.pixels, under);
    }
  }
  PEBBLEWICK_WITH_AVX2 static void last(__m256i eight, Pixel* under, std::size_t fresh) {
    blendLastOfEight(eight, under, fresh);
  }
};

[[gnu::target("avx2")]] void blendInsideByEight(const Bitmap& bitmap, Place place, Place step,
                                                std::size_t count, Pixel* under) {
  byEight<Blend>(bitmap, place, step, count, under);
}

void blendRow(std::span<const Pixel> row, Pixel* under);

/// `Place::of(toBitmap.apply(p))` for the `count` points `p` from `start` on, each `run` to the
/// right of the one before: the same sums, four at a time.
[[gnu::target("avx2")]] void placesAlong(const Projection& toBitmap, Point start, int run,
                                         std::size_t count, Place* out) {
  const auto& m = toBitmap.m;
  const double apart = run;
  const __m256d across = _mm256_setr_pd(0, apart, 2 * apart, 3 * apart);
  const __m256d half = _mm256_set1_pd(0.5);
  // Beyond any bitmap, as in `Place::fixed`.
  const __m256d highest = _mm256_set1_pd(1e9);
  const __m256d lowest = _mm256_set1_pd(-1e9);
  const __m256d one = _mm256_set1_pd(static_cast<double>(kOne));
  const __m256d xAt[3] = {_mm256_set1_pd(m[0]), _mm256_set1_pd(m[3]), _mm256_set1_pd(m[6])};
  const __m256d yAt[3] = {_mm256_set1_pd(m[1] * start.y), _mm256_set1_pd(m[4] * start.y),
                          _mm256_set1_pd(m[7] * start.y)};
  const __m256d constant[3] = {_mm256_set1_pd(m[2]), _mm256_set1_pd(m[5]), _mm256_set1_pd(m[8])};
  alignas(32) std::array<double, 4> xs{};
  alignas(32) std::array<double, 4> ys{};
  for (std::size_t i = 0; i < count; i += 4) {
    const __m256d x =
        _mm256_add_pd(_mm256_set1_pd(start.x + static_cast<double>(i) * apart), across);
    __m256d along[3];
    for (int k = 0; k < 3; ++k) {
      along[k] = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(xAt[k], x), yAt[k]), constant[k]);
    }
    __m256d fixed[2];
    for (int k = 0; k < 2; ++k) {
      const __m256d value = _mm256_sub_pd(_mm256_div_pd(along[k], along[2]), half);
      fixed[k] = _mm256_mul_pd(_mm256_min_pd(_mm256_max_pd(value, lowest), highest), one);
    }
    _mm256_store_pd(xs.data(), fixed[0]);
    _mm256_store_pd(ys.data(), fixed[1]);
    for (std::size_t k = 0; k < 4 && i + k < count; ++k) {
      out[i + k] = {static_cast<std::int64_t>(xs[k]), static_cast<std::int64_t>(ys[k])};
    }
  }
}

/// Along a row in perspective, the processor is asked to fetch the pixels this many rows below
/// those that the row takes, which the rows after it mostly take: the way through the bitmap bends,
/// and it cannot tell where to look by itself.
constexpr int kRowsAhead = 4;

/// Asks the processor to fetch the pixels `kRowsAhead` rows below each of `places`.
void fetchBelow(const Bitmap& bitmap, std::span<const Place> places) {
  for (const Place& place : places) {
    const std::int64_t column = std::clamp<std::int64_t>(place.column(), 0, bitmap.width - 1);
    const std::int64_t row =
        std::clamp<std::int64_t>(place.row() + kRowsAhead, 0, bitmap.height - 1);
    __builtin_prefetch(bitmap.row(static_cast<int>(row)) + column);
  }
}

/// Blends the samples `from` to before `to` of a run from `place` on, a `step` apart, onto the
/// canvas from `under` on, where the run begins: those that lie well inside the bitmap eight at a
/// time where there are as many, those about its edge one by one, and none of those beyond it,
/// which are clear. The same sums as sampling the run and then blending it.
[[gnu::target("avx2")]] void blendAlongRun(const Bitmap& bitmap, Place place, Place step, int from,
                                           int to, Pixel* under) {
  const auto at = [&](int i) { return place + step * i; };
  const auto blendOne = [&](int i) {
    const Place sample = at(i);
    if (beyond(bitmap, sample, sample)) return;
    const Pixel pixel = sampleAnywhere(bitmap, sample);
    under[i] = pixel + scaled(under[i], 256 - (pixel >> 24));
  };
  int first = from;
  int last = to;
  while (first < last && !at(first).wellInside(bitmap)) blendOne(first++);
  while (last > first && !at(last - 1).wellInside(bitmap)) blendOne(--last);
  if (last - first >= 8) {
    byEight<Blend>(bitmap, at(first), step, static_cast<std::size_t>(last - first), under + first);
  } else {
    for (int i = first; i < last; ++i) blendOne(i);
  }
}

/// Samples columns `from` to before `to` of row `y` of `sprite`, which is in perspective, and
/// blends them straight onto the canvas's `row`: the same sums as sampling the row in runs from the
/// sprite's left edge, as `resampleInPerspective` does, and then blending it.
[[gnu::target("avx2")]] void blendInPerspective(const Sprite& sprite, int run, int y, int from,
                                                int to, Pixel* row) {
  const Bitmap& bitmap = *sprite.bitmap;
  const int first = from - (from - sprite.box.left) % run;
  const auto runs = static_cast<std::size_t>((to - first + run - 1) / run);
  // Where each run begins, and the last one ends; kept from one row to the next.
  thread_local std::vector<Place> places;
  if (places.size() < runs + 1) places.resize(runs + 1);
  placesAlong(*sprite.toBitmap, {first + 0.5, y + 0.5}, run, runs + 1, places.data());
  fetchBelow(bitmap, std::span(places).first(runs));
  for (std::size_t i = 0; i < runs; ++i) {
    const int at = first + static_cast<int>(i) * run;
    const Place place = places[i];
    const Place end = places[i + 1];
    const int begin = std::max(at, from);
    const int stop = std::min(at + run, to);
    const Place step{(end.x - place.x) / run, (end.y - place.y) / run};
    // A run that the edge of a piece, or what will hide it, cuts short is sampled only where it
    // shows, from the same places.
    if (stop - begin >= 8 && place.wellInside(bitmap) && end.wellInside(bitmap)) {
      byEight<Blend>(bitmap, place + step * (begin - at), step,
                     static_cast<std::size_t>(stop - begin), row + begin);
    } else if (!beyond(bitmap, place, end)) {
      blendAlongRun(bitmap, place, step, begin - at, stop - at, row + at);
    }
  }
}
#endif

/// Written without branches, so that the compiler can blend several pixels at once.
void blendRow(std::span<const Pixel> row, Pixel* under) {
#if defined(PEBBLEWICK_AVX2)
  if (hasAvx2 && row.size() >= 8) return blendRowByEight(row, under);
#endif
  for (const Pixel pixel : row) {
    *under = pixel + scaled(*under, 256 - (pixel >> 24));
    ++under;
  }
}

void blendFill(Pixel fill, std::span<Pixel> under) {
  const Pixel keep = 256 - (fill >> 24);
  for (Pixel& pixel : under) pixel = fill + scaled(pixel, keep);
}

/// `wash` laid over `from` into `to`, which may be the same pixels: the same sums as `washRow`,
/// eight pixels at a time where the machine can.
void washRowQuickly(const Wash& wash, std::span<const Pixel> from, Pixel* to) {
  std::size_t done = 0;
#if defined(PEBBLEWICK_AVX2)
  if (hasAvx2) done = washRowByEight(wash, from, to);
#endif
  if (to != from.data()) std::copy(from.begin() + done, from.end(), to + done);
  washRow(wash, {to + done, from.size() - done});
}

/// A row to work in, of at least `size` pixels, kept from one picture to the next.
std::vector<Pixel>& scratch(std::size_t size) {
  thread_local std::vector<Pixel> row;
  if (row.size() < size) row.resize(size);
  return row;
}

/// Samples `width` pixels of row `y` from `left` on into `row`, which has room for a run more, by
/// `resample(start, out)`. In perspective it samples in runs, `run` pixels long, that begin at the
/// sprite's left edge: so a pixel comes out the same whatever part of the sprite is painted.
/// Returns where in `row` the first of them is, and the span that can show.
template <class Resample>
std::pair<std::size_t, Span> resampleRow(const Resample& resample, std::optional<int> run,
                                         const Sprite& sprite, int left, int y, std::size_t width,
                                         std::vector<Pixel>& row) {
  const auto lead = static_cast<std::size_t>(run ? (left - sprite.box.left) % *run : 0);
  const Span span =
      resample(Point{static_cast<double>(left - static_cast<int>(lead)) + 0.5, y + 0.5},
               std::span(row).first(lead + width));
  return {lead,
          {std::max(span.first, lead) - lead,
           std::max(std::min(span.last, lead + width), lead) - lead}};
}

/// How many pixels long the runs of a picture in perspective are, where `toBitmap` takes the pixels
/// of `box` to it. Along a row the way through the bitmap bends as the depth, w = m6 x + m7 y + m8,
/// changes: midway along a run of n pixels it strays about n² / 4 · |m6 / w| pixels of the canvas
/// from the straight way, most where w is least, which is at a corner of the box. The longest run
/// that strays by at most `kStray`; where none does, as when the picture is seen nearly edge on,
/// the shortest.
int runOf(const Projection& toBitmap, const PixelRect& box) {
  const auto& m = toBitmap.m;
  double least = INFINITY;
  for (const int x : {box.left, box.right}) {
    for (const int y : {box.top, box.bottom}) {
      least = std::min(least, std::abs(m[6] * x + m[7] * y + m[8]));
    }
  }
  int run = kRun;
  // A run of 2n strays (2n)² / 4 = n² times |m6 / w|.
  while (run < kLongestRun && run * run * std::abs(m[6]) <= kStray * least) run *= 2;
  return run;
}

std::optional<EvenRows> evenRowsOf(const Bitmap& bitmap, const Projection& toBitmap) {
  if (!isAffine(toBitmap) || !sampleable(toBitmap)) return std::nullopt;
  return EvenRows(bitmap, toBitmap);
}

/// The columns of row `y` of the canvas where the samples of `sprite`, in perspective, lie where
/// all four pixels around them are in `solid`, a box of the bitmap's solid pixels: those of the
/// runs of `run` samples from the sprite's left edge whose ends both do, which all their samples
/// then do.
Hidden solidInPerspective(const Sprite& sprite, const Projection& toCanvas, int run,
                          const Bitmap::Extent& solid, int y) {
  const Projection& toBitmap = *sprite.toBitmap;
  // The places of the samples that it takes, less a little for their rounding.
  constexpr std::int64_t kSlack = 64;
  const Place low{solid.left * kOne + kSlack, solid.top * kOne + kSlack};
  const Place high{(solid.right - 1) * kOne - kSlack, (solid.bottom - 1) * kOne - kSlack};
  if (high.x <= low.x || high.y <= low.y) return {};
  const auto inside = [&](Place place) {
    return place.x >= low.x && place.x < high.x && place.y >= low.y && place.y < high.y;
  };
  const double left = sprite.box.left + 0.5;
  const auto runStart = [&](int runs) {
    return Place::of(toBitmap.apply(Point{left + runs * run, y + 0.5}));
  };
  // Where the row's line through the bitmap crosses the box, worked out in floating point.
  const Point from = toBitmap.apply(Point{left, y + 0.5});
  const Point to = toBitmap.apply(Point{left + sprite.box.width(), y + 0.5});
  double enter = 0;
  double leave = 1;
  const auto clip = [&](double start, double end, double least, double most) {
    const double change = end - start;
    if (change == 0) {
      if (start < least || start > most) leave = -1;
      return;
    }
    const double atLeast = (least - start) / change;
    const double atMost = (most - start) / change;
    enter = std::max(enter, std::min(atLeast, atMost));
    leave = std::min(leave, std::max(atLeast, atMost));
  };
  // A place is a point less half a pixel.
  clip(from.x, to.x, solid.left + 0.5, solid.right - 0.5);
  clip(from.y, to.y, solid.top + 0.5, solid.bottom - 0.5);
  if (leave <= enter) return {};
  const auto columnAt = [&](double share) {
    const Point onBitmap = from + (to - from) * share;
    return toCanvas.apply(onBitmap).x - left;
  };
  const double entering = columnAt(enter);
  const double leaving = columnAt(leave);
  const double first = std::min(entering, leaving);
  const double last = std::max(entering, leaving);
  int firstRun = static_cast<int>(std::ceil(first / run));
  int endRun = static_cast<int>(std::floor(last / run));
  // Made sure of where the reckoning was near.
  while (firstRun < endRun && !inside(runStart(firstRun))) ++firstRun;
  while (endRun > firstRun && !inside(runStart(endRun))) --endRun;
  if (endRun <= firstRun) return {};
  return {sprite.box.left + firstRun * run, sprite.box.left + endRun * run};
}

/// Every pixel of `sprite` projected, sampled, washed and blended.
void compositeInGeneral(const Sprite& sprite, const PixelRect& part, const PixelGrid& canvas) {
  const Point corner{static_cast<double>(sprite.box.left), static_cast<double>(sprite.box.top)};
  const Projection toBitmap = sprite.toBitmap.value_or(Projection::scaledAndMoved(1, corner * -1));
  const auto width = static_cast<std::size_t>(part.width());
  std::vector<Pixel>& buffer = scratch(width + kLongestRun);
  const std::optional<EvenRows> even =
      sprite.bitmap ? evenRowsOf(*sprite.bitmap, toBitmap) : std::nullopt;
  const int run = runOf(toBitmap, sprite.box);
  const auto inPerspective = [&](Point start, std::span<Pixel> out) {
    return resampleInPerspective<false>(*sprite.bitmap, toBitmap, run, start, out);
  };
  const auto evenly = [&](Point start, std::span<Pixel> out) {
    return even->resampleWithCare(start, out);
  };
  for (int y = part.top; y < part.bottom; ++y) {
    std::size_t lead = 0;
    if (even) {
      lead = resampleRow(evenly, std::nullopt, sprite, part.left, y, width, buffer).first;
    } else if (sprite.bitmap) {
      lead = resampleRow(inPerspective, run, sprite, part.left, y, width, buffer).first;
    } else {
      std::fill_n(buffer.begin(), width, sprite.fill);
    }
    const std::span<Pixel> row = std::span(buffer).subspan(lead, width);
    washRow(sprite.wash, row);
    Pixel* under = canvas.row(y) + part.left;
    for (const Pixel pixel : row) {
      *under = pixel + scaled(*under, 256 - (pixel >> 24));
      ++under;
    }
  }
}

}  // namespace

void solidRuns(const Sprite& sprite, const PixelRect& part, std::span<Hidden> runs) {
  std::ranges::fill(runs, Hidden{});
  const Bitmap::Extent solid = sprite.bitmap->solidBox();
  const Projection& toBitmap = *sprite.toBitmap;
  if (solid.right - solid.left < 2 || solid.bottom - solid.top < 2 || !sampleable(toBitmap)) {
    return;
  }
  const auto clipped = [&](Hidden columns) -> Hidden {
    columns = {std::max(columns.left, part.left), std::min(columns.right, part.right)};
    return columns.right > columns.left ? columns : Hidden{};
  };
  if (const std::optional<EvenRows> even = evenRowsOf(*sprite.bitmap, toBitmap)) {
    const auto width = static_cast<std::size_t>(part.width());
    for (int y = part.top; y < part.bottom; ++y) {
      const Span span = even->solidIn({part.left + 0.5, y + 0.5}, width, solid);
      if (span.empty()) continue;
      runs[static_cast<std::size_t>(y - part.top)] = clipped(
          {part.left + static_cast<int>(span.first), part.left + static_cast<int>(span.last)});
    }
    return;
  }
  const std::optional<Projection> toCanvas = toBitmap.inverse();
  if (!toCanvas) return;
  const int run = runOf(toBitmap, sprite.box);
  for (int y = part.top; y < part.bottom; ++y) {
    runs[static_cast<std::size_t>(y - part.top)] =
        clipped(solidInPerspective(sprite, *toCanvas, run, solid, y));
  }
}

void composite(const Sprite& sprite, const PixelRect& area, const PixelGrid& canvas, Way way,
               std::span<const Hidden> hidden) {
  const PixelRect part = sprite.box.clippedTo(area);
  if (part.empty()) return;
  if (way == Way::General) return compositeInGeneral(sprite, part, canvas);
  const auto width = static_cast<std::size_t>(part.width());
  const bool washed = sprite.wash != Wash{};
  const auto lay = [&](std::span<const Pixel> row, Pixel* under) {
    if (sprite.opaque) {
      // A bitmap never overlaps the canvas.
      std::memcpy(under, row.data(), row.size_bytes());
    } else {
      blendRow(row, under);
    }
  };
  // Hands `draw` the columns from `from` to before `to` of row `y`, but for those that will be
  // hidden: as one run, or as the two on either side of them.
  const auto unhidden = [&](int y, int from, int to, const auto& draw) {
    const Hidden cover = hidden.empty() ? Hidden{} : hidden[static_cast<std::size_t>(y - area.top)];
    if (cover.right <= from || cover.left >= to || cover.left >= cover.right) {
      if (from < to) draw(from, to);
      return;
    }
    if (from < cover.left) draw(from, cover.left);
    if (cover.right < to) draw(cover.right, to);
  };
  // The columns of row `y` where an upright bitmap's pixels can change the canvas: those in `part`
  // but for the clear ones at either end.
  const auto inkedColumns = [&](int y) -> std::pair<int, int> {
    const Bitmap::Extent ink = sprite.bitmap->inkAcross(y - sprite.box.top);
    const int from = std::max(part.left, sprite.box.left + ink.left);
    return {from, std::max(from, std::min(part.right, sprite.box.left + ink.right))};
  };
  // Those pixels of an upright bitmap's row `y` that go onto columns `from` to before `to`.
  const auto uprightRow = [&](int y, int from, int to) -> std::span<const Pixel> {
    return {sprite.bitmap->row(y - sprite.box.top) + (from - sprite.box.left),
            static_cast<std::size_t>(to - from)};
  };

  // A plain colour or an upright picture goes straight onto the canvas.
  if (!washed && !sprite.toBitmap) {
    for (int y = part.top; y < part.bottom; ++y) {
      Pixel* const row = canvas.row(y);
      if (!sprite.bitmap) {
        unhidden(y, part.left, part.right, [&](int from, int to) {
          if (sprite.opaque) {
            std::fill(row + from, row + to, sprite.fill);
          } else {
            blendFill(sprite.fill, {row + from, static_cast<std::size_t>(to - from)});
          }
        });
      } else {
        const auto [first, last] = inkedColumns(y);
        unhidden(y, first, last,
                 [&](int from, int to) { lay(uprightRow(y, from, to), row + from); });
      }
    }
    return;
  }

  const std::optional<EvenRows> even = sprite.bitmap && sprite.toBitmap
                                           ? evenRowsOf(*sprite.bitmap, *sprite.toBitmap)
                                           : std::nullopt;
  const int run = sprite.toBitmap ? runOf(*sprite.toBitmap, sprite.box) : kRun;
  const auto inPerspective = [&](Point start, std::span<Pixel> out) {
#if defined(PEBBLEWICK_AVX2)
    if (hasAvx2) {
      return resampleInPerspectiveByEight(*sprite.bitmap, *sprite.toBitmap, run, start, out);
    }
#endif
    return resampleInPerspective<true>(*sprite.bitmap, *sprite.toBitmap, run, start, out);
  };
  const auto evenly = [&](Point start, std::span<Pixel> out) { return even->resample(start, out); };
  std::vector<Pixel>& buffer = scratch(width + kLongestRun);
  // After the pause between two frames, little of a bitmap is still in the processor's cache, and
  // the samples would wait for its pixels one after another.
  if (even) fetchAhead(*sprite.bitmap, even->pixelsFor(part));
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* const row = canvas.row(y);
#if defined(PEBBLEWICK_AVX2)
    // An evenly spaced row that is not washed goes straight onto the canvas.
    if (even && !washed && !sprite.opaque && EvenRows::blendsOnto()) {
      unhidden(y, part.left, part.right, [&](int from, int to) {
        even->blendOnto({from + 0.5, y + 0.5}, static_cast<std::size_t>(to - from), row + from);
      });
      continue;
    }
#endif
    if (sprite.bitmap && !sprite.toBitmap) {
      // Washed on its way from the bitmap.
      const auto [first, last] = inkedColumns(y);
      unhidden(y, first, last, [&](int from, int to) {
        const std::span<const Pixel> pixels = uprightRow(y, from, to);
        washRowQuickly(sprite.wash, pixels, buffer.data());
        lay({buffer.data(), pixels.size()}, row + from);
      });
      continue;
    }
#if defined(PEBBLEWICK_AVX2)
    // Unwashed, a row in perspective is blended as it is sampled.
    if (!even && sprite.bitmap && !washed && !sprite.opaque && hasAvx2) {
      unhidden(y, part.left, part.right,
               [&](int from, int to) { blendInPerspective(sprite, run, y, from, to, row); });
      continue;
    }
#endif
    std::size_t lead = 0;
    Span span{0, width};
    if (!sprite.bitmap) {
      std::fill_n(buffer.begin(), width, sprite.fill);
    } else {
      std::tie(lead, span) =
          even ? resampleRow(evenly, std::nullopt, sprite, part.left, y, width, buffer)
               : resampleRow(inPerspective, run, sprite, part.left, y, width, buffer);
      if (span.empty()) continue;
    }
    // Where the row that was sampled begins on the canvas.
    const int start = part.left - static_cast<int>(lead);
    unhidden(y, part.left + static_cast<int>(span.first), part.left + static_cast<int>(span.last),
             [&](int from, int to) {
               const std::span<Pixel> shown = std::span(buffer).subspan(
                   static_cast<std::size_t>(from - start), static_cast<std::size_t>(to - from));
               if (washed) washRowQuickly(sprite.wash, shown, shown.data());
               lay(shown, row + from);
             });
  }
}

}  // namespace pebblewick
