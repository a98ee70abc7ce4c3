/*
 * Writes a subtraction as three lines of text, then formats ranges of characters so that the
 * digits line up. ask and solve both go through write, which sets the whole text anew.
 */
#include "ColumnSum.h"

namespace pebblewick::add4 {
namespace {

constexpr TextFormat kDigits{.size = 25, .color = 0x111111, .align = Align::Left};

}  // namespace

ColumnSum::ColumnSum(Scene& scene) : TextField(scene, kDigits, anchor::kTop), equalsSign(kDigits) {
  name = "qTextF";
  const auto room = [&scene](std::string_view sign) {
    return TextField(scene, kDigits, anchor::kTop, sign).width();
  };
  equalsSign.letterSpacing = room("- ") - room("=");
}

void ColumnSum::solve(const Question& question) {
  std::string result = std::to_string(question.num1 - question.num2);
  // Pads to as many digits as num1 has: 47 - 45 gives "2", which becomes "02".
  result.insert(0, std::to_string(question.num1).size() - result.size(), '0');
  write(question, result);
}

void ColumnSum::write(const Question& question, const std::string& result) {
  const std::string first = "- " + std::to_string(question.num1) + " \n";
  const std::string second = "- " + std::to_string(question.num2) + "\n";
  setText(first + second + "=" + result);

  // The first minus sign only keeps its number in column, and vanishes into the white paper.
  TextFormat unseen = kDigits;
  unseen.color = kWhite;
  setFormat(unseen, 0, 1);

  TextFormat ruled = kDigits;
  ruled.underline = true;
  // For 47 - 45 the first line has 6 characters and the second 5, so the rule covers 6 to 10,
  // short of the line break, and "=" stands at 11.
  const std::size_t lastLine = first.size() + second.size();
  setFormat(ruled, first.size(), lastLine - 1);
  setFormat(equalsSign, lastLine, lastLine + 1);
}

}  // namespace pebblewick::add4
