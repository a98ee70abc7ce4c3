// A target board, which rises to show its number and folds away again.
#pragma once

#include "Question.h"
#include "kit/widgets/fitLabel.h"
#include "platform/Scene.h"
#include "platform/display/Clip.h"

namespace pebblewick::numbers1 {

class cMetalBoard : public Clip {
 public:
  cMetalBoard(Scene& scene, std::string instanceName) : Clip(scene, "cMetalBoard") {
    name = std::move(instanceName);
    face.pointing = Pointing::Ignored;
    numeral.setText(kMaxRange);
    fitLabel(numeral, child("bar").width());
    onFrame(totalFrames(), scene, [this] {
      gotoAndStop(1);
      nextQ.emit();
    });
  }

  int number() const { return std::stoi(numeral.text()); }
  void setNumber(int number) { numeral.setText(number); }

  /// Raises a folded board, and folds a raised one.
  void playAnim() { play(); }

  /// Puts `mark` on the face at a point of the stage, so that it turns with the face.
  void attach(Node& mark, Point at) { face.add(mark, face.fromStage(at)); }

  /// A fold has ended.
  Signal<> nextQ;

 private:
  Node& face = child("board");
  TextField& numeral = textField("numeral");
};

}  // namespace pebblewick::numbers1
