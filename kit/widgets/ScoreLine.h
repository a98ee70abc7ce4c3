// A line of text such as "Score : 7".
#pragma once

#include "platform/display/TextField.h"

namespace pebblewick {

class ScoreLine : public TextField {
 public:
  ScoreLine(Scene& scene, const TextFormat& style, Point anchoredAt = anchor::kTopLeft,
            std::string leadingWords = "Score : ")
      : TextField(scene, style, anchoredAt), lead(std::move(leadingWords)) {
    show(0);
  }

  void show(int score) { setText(lead + std::to_string(score)); }

  /// For a best-score label, which is hidden while there is no best.
  void showBest(int best) {
    show(best);
    visible = best > 0;
  }

 private:
  std::string lead;
};

}  // namespace pebblewick
