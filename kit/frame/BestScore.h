// The best-score rule. A best of 0 counts as none.
#pragma once

#include <algorithm>

#include "platform/store/Store.h"

namespace pebblewick {

/// How a game's score compares with the best of the games before it.
struct BestScore {
  int score;
  int before;

  /// What most end panels show: the best to beat, or the score in a first game.
  int toBeat() const { return before > 0 ? before : score; }
  /// The best from now on.
  int after() const { return std::max(before, score); }
  /// Whether there was a best, and the score has reached it.
  bool matched() const { return before > 0 && score >= before; }
};

/// Stores `score` in `field` if it is a new best.
inline BestScore keepBestScore(Record& record, const std::string& field, int score) {
  const int before = record.get(field);
  if (before == 0 || score > before) record.put(field, score);
  return {score, before};
}

}  // namespace pebblewick
