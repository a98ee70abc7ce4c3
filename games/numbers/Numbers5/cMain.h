// Which Box Has More: tap the box with more pictures, nine times. Each right tap earns a star, and
// the stars name the level reached.
#pragma once

#include "Questions.h"
#include "kit/counting/PictureBox.h"
#include "kit/counting/cObject.h"
#include "kit/frame/GameFrame.h"
#include "kit/widgets/Marks.h"

namespace pebblewick::numbers5 {

class cMain : public GameFrame {
 public:
  explicit cMain(const Launch& launch);

  void init() override;

 private:
  void addSlides();
  void loadObjects();
  void onClick(PictureBox& box);
  void setWaiting(bool isWaiting);
  void onTick();
  void gameOver();

  Questions questions;
  int starCounter = 0;
  /// Whether the boxes stand still for the child's one tap.
  bool waiting = false;

  Node container;
  TextField textF;
  cObject objects{scene};
  PictureBox sprite1{"sprite1"};
  PictureBox sprite2{"sprite2"};
  PictureBox* more = nullptr;
  Marks marks{scene};
  std::vector<Clip*> stars;
};

}  // namespace pebblewick::numbers5
