// The real window on SDL's dummy display, fed with SDL's own events.
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/display/Shape.h"
#include "platform/sdl/Window.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::ElementsAre;

constexpr Color kFloor = 0x2080F0;
constexpr Color kCard = 0xF08020;

struct DummyDisplay {
  DummyDisplay() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

/// SDL numbers its windows from 1 each time that it starts.
SDL_Window* theOpenWindow() { return SDL_GetWindowFromID(1); }

// The order of construction matters. DummyDisplay is a base, so it picks SDL's driver before the
// video member exists, and `native` comes after `window` because it looks up the window that the
// latter has opened.
class InAWindow : public testing::Test, DummyDisplay, public TestRuntime {
 protected:
  InAWindow() {
    stage.add(floor).fillRect({0, 0, kStage.width, kStage.height}, kFloor);
    stage.add(card).fillRect({0, 0, 10, 10}, kCard);
    for (const auto& [kind, word] : {std::pair{Pointer::Press, "press"},
                                     {Pointer::Move, "move"},
                                     {Pointer::Release, "release"},
                                     {Pointer::Tap, "tap"}}) {
      stage.on(kind, scene, [this, said = std::string(word)](const PointerEvent& event) {
        // A press that is taken away is recorded as "lost" instead of by its kind.
        events.push_back((event.lost ? "lost" : said) + " " +
                         std::to_string(std::lround(event.at.x)) + "," +
                         std::to_string(std::lround(event.at.y)));
      });
    }
    // Out of full screen, so that the tests can give the window a size of their own.
    SDL_SetWindowFullscreen(native, 0);
  }

  /// Lets the window handle all that is queued, and closes it.
  void deliver() {
    // The quit event is queued behind all others, so run() returns after it has handled those. The
    // window object lives on and can still be drawn.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    window.run();
  }

  /// `x` and `y` are window pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    // SDL gives touches as fractions of the window, so a test must set the window's size before it
    // queues a finger.
    SDL_Point size{};
    SDL_GetWindowSize(native, &size.x, &size.y);
    SDL_Event event{.tfinger = {.type = type,
                                .fingerId = id,
                                .x = x / static_cast<float>(size.x),
                                .y = y / static_cast<float>(size.y)}};
    SDL_PushEvent(&event);
  }

  Color pixel(int x, int y) {
    const SDL_Surface& screen = *SDL_GetWindowSurface(native);
    // The pitch counts bytes and a pixel has 4 of them. The mask drops the bits that are not
    // colour.
    return static_cast<const Pixel*>(screen.pixels)[y * screen.pitch / 4 + x] & kWhite;
  }

  Scene scene{runtime, "menu"};
  Shape floor;
  Shape card;
  std::vector<std::string> events;
  Video video;
  Window window{video, "test", runtime};
  SDL_Window* native = theOpenWindow();
};

TEST_F(InAWindow, TheFirstFingerOnTheStageIsThePointer) {
  // The stage is twice its size, between bars of 100 pixels at the left and the right.
  SDL_SetWindowSize(native, 1480, 800);
  finger(SDL_FINGERDOWN, 7, 50, 400);  // a thumb that holds the tablet
  // (300 - 100) / 2 = 100 and 100 / 2 = 50 on the stage. The thumb before it lies on the left bar,
  // so it does not become the pointer, and finger 9 comes too late.
  finger(SDL_FINGERDOWN, 8, 300, 100);
  finger(SDL_FINGERDOWN, 9, 900, 700);
  finger(SDL_FINGERMOTION, 9, 800, 600);
  finger(SDL_FINGERUP, 9, 800, 600);
  finger(SDL_FINGERUP, 7, 50, 400);
  // This is in the right bar: (1450 - 100) / 2 = 675, which is clamped to the stage's width of
  // 640.
  finger(SDL_FINGERMOTION, 8, 1450, 200);
  finger(SDL_FINGERUP, 8, 1450, 200);
  deliver();
  EXPECT_THAT(events,
              ElementsAre("press 100,50", "move 640,100", "release 640,100", "tap 640,100"));
}

TEST_F(InAWindow, APressIsLostInTheBackgroundAndTheNextTouchComesBack) {
  // Bars of 100 pixels above and below.
  SDL_SetWindowSize(native, 640, 600);
  runtime.deactivated.connect(scene, [this] { events.emplace_back("away"); });
  runtime.activated.connect(scene, [this] { events.emplace_back("back"); });
  finger(SDL_FINGERDOWN, 1, 30, 140);
  SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&minimised);
  // The press was already lost when the window was minimised, so this adds no second end to it.
  finger(SDL_FINGERUP, 1, 30, 140);
  finger(SDL_FINGERDOWN, 2, 600, 490);
  deliver();
  // The order counts: the press ends before the runtime hears that it is away, and the runtime is
  // back before it hears the new press. With bars of 100 above, 140 becomes 40 and 490 becomes
  // 390.
  EXPECT_THAT(events, ElementsAre("press 30,40", "lost 30,40", "away", "back", "press 600,390"));
}

TEST_F(InAWindow, IsRedrawnBetweenItsBarsAtOnceAlsoInTheBackground) {
  // With a frame a second, a redraw that waited for its turn would come too late for the checks.
  runtime.scheduler.frameRate = 1;
  window.draw();
  // The stage keeps its size, so (844 - 640) / 2 = 102 columns are left on each side and it covers
  // columns 102 to 741.
  SDL_SetWindowSize(native, 844, 400);
  deliver();
  const Color bar = pixel(0, 0);
  EXPECT_THAT((std::array{pixel(101, 0), pixel(102, 0), pixel(741, 399), pixel(742, 399)}),
              ElementsAre(bar, kCard, kFloor, bar));

  // The card is 10 wide and high, so it now ends in the last pixel of the stage, and the floor
  // must be painted again where it was.
  card.moveTo({630, 390});
  EXPECT_TRUE(window.draw());
  EXPECT_THAT((std::array{pixel(102, 0), pixel(741, 399), pixel(742, 399)}),
              ElementsAre(kFloor, kCard, bar));
  // Nothing has changed since the last draw, so there is nothing to draw.
  EXPECT_FALSE(window.draw());
}

}  // namespace
}  // namespace pebblewick
