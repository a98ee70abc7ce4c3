// The real shell, games and assets without a window: a stepped clock, a seeded `Random`, a mixer
// that only listens, a store in memory, and a finger that goes through the real hit test.
#pragma once

#include <deque>
#include <set>
#include <utility>

#include "games/Catalogue.h"
#include "platform/display/Clip.h"
#include "platform/display/Contacts.h"
#include "platform/paint/Painter.h"
#include "shell/cMainLoader.h"

namespace pebblewick {

/// Gives the numbers in `script` first, and seeded ones after them.
class ScriptedRandom : public Random {
 public:
  using Random::Random;
  double next() override;

  std::deque<double> script;
};

class MemoryStore : public Store {
 public:
  Fields read(const std::string& key) override { return records[key]; }
  void write(const std::string& key, const Fields& fields) override { records[key] = fields; }

  std::map<std::string, Fields> records;
};

class ListeningMixer : public Mixer {
 public:
  struct Playing {
    std::string name;
    Request request;
    Duration end;
  };

  void start(int channel, const Request& request) override;
  void stop(int channel) override;

  /// A real mixer that is told the same, if any.
  Mixer* device = nullptr;
  Duration now{};
  std::vector<std::string> started;
  std::map<int, Playing> playing;
};

/// Holds `assets` and `fonts`.
std::filesystem::path dataFolder();

/// One of each serves all tests.
Assets& projectAssets();
Rasteriser& sharedRasteriser();

/// The platform alone, with an empty stage.
class TestRuntime {
 public:
  explicit TestRuntime(std::uint32_t seed = 1, Assets& assets = projectAssets());

  ScriptedRandom random;
  MemoryStore store;
  ListeningMixer mixer;
  /// The debug lines so far.
  std::vector<std::string> log;
  Runtime runtime;
  Stage& stage = runtime.stage;
  Contacts contacts{runtime};

  // --- Time

  Duration now() const { return runtime.scheduler.now(); }
  void runFrames(int count = 1);
  void run(Duration length);
  /// Throws when `done` has not come true within `patience`.
  void runUntil(const std::function<bool()>& done, Duration patience = 60s);
  /// Sends the app into the background for that long.
  void leaveFor(Duration length);

  // --- The finger, in stage coordinates

  void press(Point at) { contacts.down(kFinger, at); }
  void moveTo(Point at) { contacts.moved(kFinger, at); }
  void release() { contacts.up(kFinger, stage.pointer()); }
  /// Takes no time.
  void tap(Point at);
  /// Takes a few frames, so one that goes far enough is also a swipe.
  void drag(Point from, Point to);
  /// Moves the mouse, with no button down.
  void hover(Point at) { contacts.moved(Contacts::kMouse, at); }

  /// The point nearest to the middle of `node` at which a finger lands on it. Throws when there is
  /// none, because the node is hidden, covered or off the stage.
  Point reach(const Node& node);
  void tap(const Node& node) { tap(reach(node)); }
  void tap(std::string_view name) { tap(the(name)); }
  void drag(const Node& node, const Node& onto) { drag(reach(node), onto.stageBounds().centre()); }

  // --- The eye: only what is showing counts

  /// The nodes with that instance name or symbol name, back to front.
  std::vector<Node*> all(std::string_view name) const;
  bool sees(std::string_view name) const { return !all(name).empty(); }
  /// The frontmost of them; throws when there is none.
  Node& the(std::string_view name) const;
  Clip& clip(std::string_view name) const { return dynamic_cast<Clip&>(the(name)); }

  /// The text fields that have a text, back to front.
  static std::vector<TextField*> fieldsIn(Node& node);
  /// The texts in a node, joined by "|".
  static std::string textOf(Node& node);
  std::string textOf(std::string_view name) const { return textOf(the(name)); }
  /// Whether some field shows exactly `text`.
  bool reads(std::string_view text) const;
  /// What follows `lead` in the frontmost text that starts with it; throws when there is none.
  std::string textAfter(std::string_view lead) const;

  // --- The ear

  /// The sounds that were started since the last call, in order.
  std::vector<std::string> heard() { return std::exchange(mixer.started, {}); }
  /// The sounds that are playing now.
  std::multiset<std::string> sounding() const;

  // --- Pictures

  /// The screen at 1280 by 800.
  Bitmap picture() const;
  /// Saves the screen as `<name>.png` in the folder that PEBBLEWICK_SHOTS names, if it is set.
  void snapshot(const std::string& name) const;

  /// Run around every frame.
  Action beforeFrame;
  Action afterFrame;

 private:
  static constexpr Contacts::Id kFinger = 1;

  /// The stage's children, without the menu while a game covers it.
  std::vector<Node*> layers() const;
};

class TestApp : public TestRuntime {
 public:
  explicit TestApp(std::uint32_t seed = 1, Catalogue catalogue = allGames());

  /// Goes from the splash or the menu to the grid that holds that game's icon.
  void browseTo(const std::string& menuId);
  /// Starts a game as a child would.
  void open(const std::string& menuId);
  bool inGame() const { return shell.host().running() != nullptr; }

  /// Waits until the end panel has come and its buttons take taps.
  Clip& awaitEndPanel(Duration patience = 60s);

  cMainLoader shell;
};

}  // namespace pebblewick
