// Measures the app in a real window, 1280 by 800 unless told otherwise, and prints a row for each
// game.
//
//   xvfb-run -s '-screen 0 2560x1600x24' build/benchmark [--size 2560x1600] [MenuId...]
//
// A window as large as the screen fills it. Each game is first played in real time, at 30 frames a
// second, for the share of a core that the whole process takes: over 8 s from 10 s after the tap on
// (CPU %), as a game is played once it has opened and its sounds have been heard, and over the
// first 8 s, its opening among them (first 8 s). Then the random
// player plays on a stepped clock, with real drawing and real sound decoding, for at least a minute
// and until an end panel has come in. The frame times are of both kinds of play; only frames that
// repaint something count. The first frame of a game is its opening time, from the tap on its
// icon. Memory is the most that the process held from that tap on, in the midst of a frame too. The
// still row is the menu, left alone for 8 s, and its memory the most from the start on, a topic's
// games sliding in among it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "games/shapes/Shapes3/Headings.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/Window.h"
#include "tests/support/RandomPlayer.h"

namespace pebblewick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstFrameOnly = "--first-frame";
constexpr const char* kSize = "--size";
constexpr auto kRealTimePlay = 8s;
/// Play is measured from so long after the tap on.
constexpr auto kSettledPlay = 10s;

struct WindowSize {
  int width = 1280;
  int height = 800;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the process has held since `forgetPeakMemory`, in the midst of a frame too.
double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    double kilobytes = 0;
    if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  return 0;
}

void forgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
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
  explicit Bench(WindowSize size = {})
      : window(video, "Pebblewick", runtime, size.width, size.height) {
    mixer.device = &speakers;
    window.draw();
    beforeFrame = [this] {
      // In real time, each frame waits for its moment.
      if (paced) {
        playerSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frameEnd;
        std::this_thread::sleep_until(paceStart + (now() - paceFrom));
      }
      frameStart = Clock::now();
    };
    afterFrame = [this] {
      // The first frame of a game or of the menu is not one of play.
      const Game* game = shell.host().running();
      if (window.draw() && game && game == gameShown) {
        frameTimes.push_back(millisecondsSince(frameStart));
      }
      gameShown = game;
      frameEnd = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    };
  }

  static void printHeading() {
    std::printf("game      CPU %%  first 8 s  open ms  frames  median    p99  worst  memory MB\n");
  }

  void printRow(const std::string& menuId) {
    browseTo(menuId);
    const Point icon = reach(the(menuId));
    frameTimes.clear();
    forgetPeakMemory();
    const Clock::time_point tapped = Clock::now();
    tap(icon);
    window.draw();
    const double opening = millisecondsSince(tapped);

    const bool room = menuId == "Shapes3";
    if (room) turnTheRoom(2);
    const auto play = [this] { inGame() && !sees("endMsg") ? child.play() : runFrames(); };
    const double opened = inRealTime(play);
    inRealTime(play, kSettledPlay - kRealTimePlay);
    if (room) turnTheRoom(1);
    const double share = inRealTime(play);
    // The player may have ended the game early, and then the window holds its end panel's arrival.
    const bool endInWindow = sees("endMsg");
    const bool ended = playToAnEnd(menuId);
    std::printf("%-9s %5.1f %10.1f %8.0f %7zu %7.1f %6.1f %6.1f %7.0f  %s\n", menuId.c_str(), share,
                opened, opening, frameTimes.size(), percentile(frameTimes, 0.5),
                percentile(frameTimes, 0.99), percentile(frameTimes, 1), peakResidentMegabytes(),
                !ended        ? "(no end reached)"
                : endInWindow ? "(ended in the window)"
                              : "");
    child.findTheWayOut();
  }

  /// The menu, left alone.
  void printStillRow() {
    browseTo(allGames().begin()->first);
    run(3s);
    frameTimes.clear();
    const double share = inRealTime([this] { runFrames(); });
    std::printf("%-9s %5.1f %10s %8s %7zu %36.0f\n", "still", share, "", "", frameTimes.size(),
                peakResidentMegabytes());
  }

  void visit(const std::string& menuId) {
    open(menuId);
    for (int i = 0; i < 5; ++i) child.play();
    child.findTheWayOut();
    // What the test app notes down for tests would otherwise pile up, round after round, in the
    // memory that the rounds measure.
    frameTimes.clear();
    log.clear();
    heard();
  }

 private:
  /// Does `step` again and again for `span` in real time, and returns the share of a core in
  /// percent that the process took meanwhile. What the player does between frames, mostly looking
  /// for something to touch, is not the app's work and is left out.
  double inRealTime(const Action& step, Duration span = kRealTimePlay) {
    paced = true;
    paceStart = Clock::now();
    paceFrom = now();
    playerSeconds = 0;
    frameEnd = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double cpuBefore = cpuSeconds();
    while (Clock::now() - paceStart < span) step();
    const double busy = cpuSeconds() - cpuBefore - playerSeconds;
    const double share = busy / (millisecondsSince(paceStart) / 1000) * 100;
    paced = false;
    return share;
  }

  bool playToAnEnd(const std::string& menuId) {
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

  /// The costliest frames of all, which chance alone would seldom reach: the last of `turns` turns
  /// has just begun. The room has six headings, and turns to the end panel after the last.
  void turnTheRoom(int turns) {
    if (sees("cPlayBtn")) tap("cPlayBtn");
    for (int turn = 0; turn < turns; ++turn) {
      run(5s);
      const auto heading = std::ranges::find_if(
          shapes3::kHeadings, [this](const auto& each) { return reads(each.sentence); });
      // The player may have lost all lives meanwhile.
      if (heading == shapes3::kHeadings.end() || !sees("furnishedRoom")) return;
      for (const Node* item : the("furnishedRoom").children()) {
        if (heading->fits(item->name)) tap(*item);
      }
    }
  }

  Video video;
  SdlMixer speakers;
  Window window;
  RandomPlayer child{*this, 1};
  const Game* gameShown = nullptr;
  bool paced = false;
  Clock::time_point paceStart;
  Duration paceFrom{};
  double frameEnd = 0;
  double playerSeconds = 0;
  Clock::time_point frameStart;
  std::vector<double> frameTimes;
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

void measure(WindowSize size, std::vector<std::string> menuIds) {
  const bool wholeApp = menuIds.empty();
  if (wholeApp) {
    for (const auto& [menuId, build] : allGames()) menuIds.push_back(menuId);
    printStartTime();
    printIdleLoad();
  }

  Bench bench(size);
  std::printf("%d by %d\n", size.width, size.height);
  Bench::printHeading();
  bench.printStillRow();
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
    std::vector<std::string> words(arguments + 1, arguments + count);
    if (words == std::vector<std::string>{pebblewick::kFirstFrameOnly}) {
      const pebblewick::Bench bench;
      std::_Exit(0);
    }
    pebblewick::WindowSize size;
    if (words.size() >= 2 && words[0] == pebblewick::kSize) {
      if (std::sscanf(words[1].c_str(), "%dx%d", &size.width, &size.height) != 2) {
        throw std::runtime_error("give the size as WIDTHxHEIGHT");
      }
      words.erase(words.begin(), words.begin() + 2);
    }
    pebblewick::measure(size, words);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return 1;
  }
}
