// Measures the app at 1280 by 800 in a real window, and prints a row for each game.
//
//   xvfb-run -s '-screen 0 1400x900x24' build/benchmark [MenuId...]
//
// The random player plays on a stepped clock, with real drawing and real sound decoding, for at
// least a minute and until an end panel has come in. Only frames that repaint something count.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "games/shapes/Shapes3/Headings.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/Window.h"
#include "tests/support/RandomPlayer.h"

namespace pebblewick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstFrameOnly = "--first-frame";

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

pid_t spawn(const std::string& program, const char* argument = nullptr) {
  const std::string path = programFolder() / program;
  std::array<const char*, 3> words = {path.c_str(), argument, nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, const_cast<char**>(words.data()),
                  environ) != 0) {
    throw std::runtime_error("cannot start " + path);
  }
  return child;
}

/// The test app, shown in a real window and heard through a real mixer.
class Bench : public TestApp {
 public:
  Bench() {
    mixer.device = &speakers;
    window.draw();
    beforeFrame = [this] { frameStart = Clock::now(); };
    afterFrame = [this] {
      // The first frame of a game or of the menu is not one of play.
      const Game* game = shell.host().running();
      if (window.draw() && game && game == gameShown) {
        frameTimes.push_back(millisecondsSince(frameStart));
      }
      gameShown = game;
      peakMemory = std::max(peakMemory, residentMegabytes());
    };
  }

  void printRow(const std::string& menuId) {
    browseTo(menuId);
    const Point icon = reach(the(menuId));
    const Clock::time_point tapped = Clock::now();
    tap(icon);
    window.draw();
    const double opening = millisecondsSince(tapped);

    frameTimes.clear();
    peakMemory = 0;
    const bool ended = playToAnEnd(menuId);
    std::printf("%-9s %6.0f %7zu %7.1f %6.1f %6.1f %7.0f  %s\n", menuId.c_str(), opening,
                frameTimes.size(), percentile(frameTimes, 0.5), percentile(frameTimes, 0.99),
                percentile(frameTimes, 1), peakMemory, ended ? "" : "(no end reached)");
    child.findTheWayOut();
  }

  void visit(const std::string& menuId) {
    open(menuId);
    for (int i = 0; i < 5; ++i) child.play();
    child.findTheWayOut();
  }

 private:
  bool playToAnEnd(const std::string& menuId) {
    if (menuId == "Shapes3") turnTheRoom();
    bool ended = false;
    for (const Duration start = now(); now() - start < (ended ? 1min : 15min);) {
      if (sees("endMsg")) {
        ended = true;
        run(3s);
        child.findTheWayOut();
      }
      inGame() ? child.play() : open(menuId);
    }
    return ended;
  }

  /// The costliest frames of all, which chance alone would seldom reach.
  void turnTheRoom() {
    tap("cPlayBtn");
    for (int turn = 0; turn < 3; ++turn) {
      run(5s);
      const auto& heading = *std::ranges::find_if(
          shapes3::kHeadings, [this](const auto& each) { return reads(each.sentence); });
      for (const Node* item : the("cRoom").children()) {
        if (heading.fits(item->name)) tap(*item);
      }
    }
  }

  Video video;
  SdlMixer speakers;
  Window window{video, "Pebblewick", runtime};
  RandomPlayer child{*this, 1};
  const Game* gameShown = nullptr;
  Clock::time_point frameStart;
  std::vector<double> frameTimes;
  double peakMemory = 0;
};

/// Includes loading the program.
void printStartTime() {
  // An X server restarts when its last client leaves, and the next one would wait for that.
  const Video keepsTheDisplayUp;
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    const Clock::time_point start = Clock::now();
    waitpid(spawn("benchmark", kFirstFrameOnly), nullptr, 0);
    times.push_back(millisecondsSince(start));
  }
  std::printf("start to the first frame: %.0f ms (median of 5)\n", percentile(times, 0.5));
}

void printIdleLoad() {
  const pid_t app = spawn("pebblewick");
  clockid_t clock{};
  clock_getcpuclockid(app, &clock);
  const auto busySeconds = [&] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  std::this_thread::sleep_for(7s);  // the splash has gone by then
  const double before = busySeconds();
  std::this_thread::sleep_for(10s);
  std::printf("the still menu: %.2f %% of a core\n", (busySeconds() - before) / 10 * 100);
  kill(app, SIGTERM);
  waitpid(app, nullptr, 0);
}

void measure(std::vector<std::string> menuIds) {
  const bool wholeApp = menuIds.empty();
  if (wholeApp) {
    for (const auto& [menuId, build] : allGames()) menuIds.push_back(menuId);
    printStartTime();
    printIdleLoad();
  }

  Bench bench;
  std::printf("game     open ms  frames  median    p99  worst  memory MB\n");
  for (const std::string& menuId : menuIds) bench.printRow(menuId);
  for (int round = 1; wholeApp && round <= 10; ++round) {
    for (const std::string& menuId : menuIds) bench.visit(menuId);
    if (round == 2 || round == 10) {
      std::printf("after %d rounds of all games: %.1f MB\n", round, residentMegabytes());
    }
  }
}

}  // namespace
}  // namespace pebblewick

int main(int count, char** arguments) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words == std::vector<std::string>{pebblewick::kFirstFrameOnly}) {
      const pebblewick::Bench bench;
      std::_Exit(0);
    }
    pebblewick::measure(words);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
  }
}
