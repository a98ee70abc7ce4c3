// A subtraction as it is written in an exercise book, with tens under tens and ones under ones.
#pragma once

#include "Question.h"
#include "platform/Scene.h"
#include "platform/display/TextField.h"

namespace pebblewick::add4 {

class ColumnSum : public TextField {
 public:
  explicit ColumnSum(Scene& scene);

  void ask(const Question& question) { write(question, ""); }
  /// Also writes the difference, with a leading zero in a column that would be empty.
  void solve(const Question& question);

 private:
  void write(const Question& question, const std::string& result);

  /// Makes "=" as wide as the "- " above it.
  TextFormat equalsSign;
};

}  // namespace pebblewick::add4
