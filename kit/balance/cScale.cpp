/*
 * Keeps its state in the current frame alone: each method jumps to the start of a move, and a
 * handler on the move's last frame ends it.
 */
#include "kit/balance/cScale.h"

#include "platform/Scene.h"

namespace pebblewick {
namespace {

/// A stretch of the clip's frames.
struct Move {
  int first;
  int last;
};

constexpr Move kSettling{1, 20};
constexpr Move kTipping{21, 60};
constexpr Move kLevellingFromRest{61, 80};
constexpr Move kLevellingFromElsewhere{81, 99};
constexpr Move kReturning{101, 140};

constexpr int kRestPose = kSettling.last;
constexpr int kTooBigPose = kTipping.last;

}  // namespace

cScale::cScale(Scene& scene) : Clip(scene, "cScale") {
  stop();
  for (const int pose : {kRestPose, kTooBigPose}) onFrame(pose, scene, [this] { stop(); });
  // Goes back to frame 20 instead of stopping at 140, because showTooBig and level recognise rest
  // by that exact frame.
  onFrame(kReturning.last, scene, [this] { gotoAndStop(kRestPose); });
  for (const Move levelling : {kLevellingFromRest, kLevellingFromElsewhere}) {
    onFrame(levelling.last, scene, [this] {
      // Stops before the signal, so that a move started by a listener is not halted.
      stop();
      gotoNext.emit();
    });
  }
}

void cScale::settle() { gotoAndPlay(kSettling.first); }

void cScale::showTooBig() {
  // Frames in mid-move match neither pose, so another wrong answer does not restart a running
  // move.
  if (currentFrame() == kRestPose) gotoAndPlay(kTipping.first);
}

void cScale::showTooSmall() {
  if (currentFrame() == kTooBigPose) gotoAndPlay(kReturning.first);
}

void cScale::level() {
  // From frame 20 the levelling starts at 61; from 60, or in mid-move at 35, it starts at 81.
  gotoAndPlay((currentFrame() == kRestPose ? kLevellingFromRest : kLevellingFromElsewhere).first);
}

}  // namespace pebblewick
