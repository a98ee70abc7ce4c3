// Chance. It is always handed in, so that a test can seed or script it.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace pebblewick {

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  virtual ~Random() = default;

  /// Uniform in [0, 1). Every other draw is made from exactly one of these.
  virtual double next() { return static_cast<double>(engine_()) / 0x1p32; }

  /// A whole number from 0 to `count` - 1.
  int below(int count) { return static_cast<int>(next() * count); }

  /// One of `values`, which must not be empty.
  template <class Range>
  auto pick(const Range& values) {
    return *std::next(std::begin(values), below(static_cast<int>(std::size(values))));
  }

  /// Takes one of `values` out of the list, which must not be empty.
  template <class T>
  T takeFrom(std::vector<T>& values) {
    const auto place = values.begin() + below(static_cast<int>(values.size()));
    T value = std::move(*place);
    values.erase(place);
    return value;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace pebblewick
