/*
 * Writes numbers out in words, and fills the boards with one right numeral among near misses that
 * differ from it in one digit.
 */
#include "Question.h"

#include "kit/play/Deck.h"

namespace pebblewick::numbers1 {
namespace {

constexpr std::array kBelowTwenty = {"Zero",    "One",     "Two",       "Three",    "Four",
                                     "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                     "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                     "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array kTens = {"Twenty ", "Thirty ",  "Forty ",  "Fifty ",
                              "Sixty ",  "Seventy ", "Eighty ", "Ninety "};

/// `number` with its last digit drawn afresh or, from 100 up, one of its last two.
int makeNearMiss(Random& random, int number) {
  const int place = number >= 100 && random.next() < 0.5 ? 10 : 1;
  // Swaps one digit: for 117 with place 10 and a draw of 4, 117 + (4 - 1) * 10 gives 147. A draw
  // equal to the old digit returns the number itself.
  return number + (random.below(10) - number / place % 10) * place;
}

}  // namespace

std::string spellNumber(int number) {
  if (number < 20) return kBelowTwenty.at(number);
  const std::string units = number % 10 == 0 ? "" : kBelowTwenty.at(number % 10);
  if (number < 100) return kTens.at(number / 10 - 2) + units;
  // From 101 to 109 the "and" is left out: 105 gives "One hundred Five", 115 "One hundred and
  // Fifteen".
  return "One hundred " + (number < 110 ? units : "and " + spellNumber(number - 100));
}

std::array<int, kBoardCount> drawNumerals(Random& random, int number) {
  std::array<int, kBoardCount> numerals{};
  // The number fills the slots first, so that the draws are kept unlike it as well as unlike each
  // other.
  numerals.fill(number);
  const int rightBoard = random.below(kBoardCount);
  for (int board = 0; board < kBoardCount; ++board) {
    if (board == rightBoard) continue;
    numerals.at(board) = drawUnlike(numerals, [&] { return makeNearMiss(random, number); });
  }
  return numerals;
}

}  // namespace pebblewick::numbers1
