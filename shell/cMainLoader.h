// The app's main clip. Making it starts the app: backdrop, menu, game host and splash.
//
// It is stage child 0. A running game is child 1, and what that game puts on the stage follows.
#pragma once

#include "shell/cPreLoad.h"

namespace pebblewick {

class cMainLoader : public Node {
 public:
  cMainLoader(Runtime& runtime, Catalogue catalogue);

  const cPreLoad& host() const { return preloader; }

 private:
  void dismissSplash();

  Scene scene;
  Clip backdrop{scene, "cBg"};
  cMainMenu menu{scene};
  Shape gameCont;
  cPreLoad preloader;
  Owner splashTime = scene.child();
  std::unique_ptr<Clip> splash = std::make_unique<Clip>(scene, "cSplash");
};

}  // namespace pebblewick
