/*
 * Stacks the menu scene from back to front, with a white cover hidden between menu and splash. The
 * splash goes at a tap or after five seconds, whichever comes first.
 */
#include "shell/cMainLoader.h"

#include "platform/time/Tween.h"

namespace pebblewick {
namespace {

constexpr Duration kSplashTime = 5000ms;

}  // namespace

cMainLoader::cMainLoader(Runtime& runtime, Catalogue catalogue)
    : scene(runtime, "menu"), preloader(scene, std::move(catalogue), menu, gameCont) {
  runtime.stage.add(*this);
  add(backdrop, kStage.centre()).setScale(0.5);
  add(menu);
  add(gameCont).visible = false;
  gameCont.fillRect({0, 0, kStage.width, kStage.height}, kWhite);

  add(*splash, kStage.centre()).setScale(0.5);
  splash->onTap(splashTime, [this] { dismissSplash(); });
  after(splashTime, kSplashTime, [this] { dismissSplash(); });

  scene.log("Menu : " + std::to_string(runtime.stage.children().size()));
}

void cMainLoader::dismissSplash() {
  // Ends the tap listener and the timer together, so the splash is not dismissed a second time.
  splashTime.close();
  splash->remove();
  // Retired instead of destroyed here, since the splash's own tap handler may be what is running.
  scene.runtime().retire(std::move(splash));
}

}  // namespace pebblewick
