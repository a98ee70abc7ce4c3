/*
 * Steps the real runtime frame by frame and reads the outcome back from the stage and the mixer.
 * Time passes only in `runFrames`, on which every wait and drag is built, so a test runs as fast
 * as the machine allows. Lookups by name or text walk the showing nodes of the layers that no game
 * covers, parents before children, and where one result is wanted the last found wins, being the
 * frontmost. `TestApp` puts the shell on top and finds its way through the menus with the same
 * taps and lookups.
 */
#include "tests/support/TestApp.h"

#include <cstdlib>

#include "platform/sdl/SdlRasteriser.h"
#include "platform/sdl/Window.h"

namespace pebblewick {
namespace {

void forEachShowing(Node& node, const std::function<void(Node&)>& visit) {
  // A hidden node hides its whole subtree, so the walk does not go below it.
  if (!node.showing()) return;
  visit(node);
  for (Node* child : node.children()) forEachShowing(*child, visit);
}

std::string symbolOf(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  return clip ? clip->symbolName() : "";
}

}  // namespace

double ScriptedRandom::next() {
  // Scripted values leave the seeded sequence untouched: it carries on from where it stood once
  // the script is used up.
  if (script.empty()) return Random::next();
  const double value = script.front();
  script.pop_front();
  return value;
}

void ListeningMixer::start(int channel, const Request& request) {
  // Finished sounds are cleared out only here, so `playing` may still hold some between two
  // starts.
  std::erase_if(playing, [&](const auto& item) { return item.second.end <= now; });
  started.push_back(request.recording->name());
  // A looping sound never runs out; it goes when its channel is stopped or given another sound.
  const Duration end = request.looping ? Duration::max() : now + request.recording->length();
  playing[channel] = {started.back(), request, end};
  if (device) device->start(channel, request);
}

void ListeningMixer::stop(int channel) {
  playing.erase(channel);
  if (device) device->stop(channel);
}

std::filesystem::path dataFolder() { return programFolder() / "share/pebblewick"; }

Assets& projectAssets() {
  static Assets assets(dataFolder() / "assets");
  return assets;
}

Rasteriser& sharedRasteriser() {
  static SdlRasteriser rasteriser(dataFolder() / "fonts");
  return rasteriser;
}

// The members passed in are declared before `runtime` in the class, so they are built before it
// and outlive it. Keep that order.
TestRuntime::TestRuntime(std::uint32_t seed, Assets& assets)
    : random(seed),
      runtime({assets, sharedRasteriser(), mixer, store, random,
               [this](const std::string& line) { log.push_back(line); }}) {}

void TestRuntime::runFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The mixer's clock is set before the scheduler advances, so that a sound started by anything
    // due in this step gets its end reckoned from the new time and not from the last frame's.
    mixer.now = now() + runtime.scheduler.frameLength();
    runtime.scheduler.advanceTo(mixer.now);
    if (beforeFrame) beforeFrame();
    runtime.runFrame();
    if (afterFrame) afterFrame();
  }
}

void TestRuntime::run(Duration length) {
  // Runs whole frames, so a length that falls between two is rounded up, and a length of zero runs
  // none.
  for (const Duration end = now() + length; now() < end;) runFrames();
}

void TestRuntime::runUntil(const std::function<bool()>& done, Duration patience) {
  // `done` is asked before the first frame and again after each one, ahead of the deadline, so a
  // condition that comes true in the very last frame still counts.
  for (const Duration end = now() + patience; !done(); runFrames()) {
    if (now() >= end) throw std::runtime_error("waited in vain");
  }
}

void TestRuntime::leaveFor(Duration length) {
  runtime.setActive(false);
  run(length);
  runtime.setActive(true);
}

void TestRuntime::tap(Point at) {
  press(at);
  release();
}

void TestRuntime::drag(Point from, Point to) {
  constexpr int kSteps = 4;
  press(from);
  // From x = 0 to x = 100 the finger moves to 25, 50, 75 and 100, with a frame before each move.
  // It is lifted at the end point without a further frame.
  for (int step = 1; step <= kSteps; ++step) {
    runFrames();
    moveTo(from + (to - from) * (static_cast<double>(step) / kSteps));
  }
  release();
}

Point TestRuntime::reach(const Node& node) {
  constexpr int kSteps = 8;
  const Rect box = node.stageBounds();
  std::vector<Point> offsets;
  for (int row = -kSteps; row <= kSteps; ++row) {
    for (int column = -kSteps; column <= kSteps; ++column) {
      // The grid has 17 by 17 points and stops just inside the edges: in a box 100 wide the
      // columns are 6 apart and the outermost lie 48 from the centre.
      offsets.push_back(Point{column * box.width, row * box.height} * (0.48 / kSteps));
    }
  }
  // Sorted by distance, the first point that passes is the nearest. Being stable, the sort settles
  // ties by row and column, so the same scene gives the same point each time.
  std::ranges::stable_sort(offsets, {}, &Point::length);
  for (const Point offset : offsets) {
    const Point at = box.centre() + offset;
    const bool onScreen = Rect{0, 0, kStage.width, kStage.height}.contains(at);
    if (onScreen && node.contains(stage.targetAt(at))) return at;
  }
  throw std::runtime_error("a finger cannot reach " + node.name + " " + symbolOf(node));
}

std::vector<Node*> TestRuntime::layers() const {
  const std::vector<Node*>& children = stage.children();
  // A game as the stage's second child covers the first, which is then left out; whatever lies
  // above the game still counts.
  const bool covered = children.size() > 1 && dynamic_cast<Game*>(children[1]) != nullptr;
  return {children.begin() + (covered ? 1 : 0), children.end()};
}

std::vector<Node*> TestRuntime::all(std::string_view name) const {
  std::vector<Node*> found;
  for (Node* layer : layers()) {
    forEachShowing(*layer, [&](Node& node) {
      // Either name will do, and a clip that bears it as both is listed once.
      if (node.name == name || symbolOf(node) == name) found.push_back(&node);
    });
  }
  return found;
}

Node& TestRuntime::the(std::string_view name) const {
  const std::vector<Node*> found = all(name);
  if (found.empty()) throw std::runtime_error("no " + std::string(name) + " is showing");
  return *found.back();
}

std::vector<TextField*> TestRuntime::fieldsIn(Node& node) {
  std::vector<TextField*> fields;
  forEachShowing(node, [&](Node& inner) {
    auto* field = dynamic_cast<TextField*>(&inner);
    if (field && !field->text().empty()) fields.push_back(field);
  });
  return fields;
}

std::string TestRuntime::textOf(Node& node) {
  std::string joined;
  for (const TextField* field : fieldsIn(node)) {
    // Fields without text were dropped already, so "3", an empty field and "5" give "3|5".
    joined += (joined.empty() ? "" : "|") + field->text();
  }
  return joined;
}

bool TestRuntime::reads(std::string_view text) const {
  return std::ranges::any_of(layers(), [&](Node* layer) {
    return std::ranges::count(fieldsIn(*layer), text, &TextField::text) > 0;
  });
}

std::string TestRuntime::textAfter(std::string_view lead) const {
  std::optional<std::string> rest;
  for (Node* layer : layers()) {
    for (const TextField* field : fieldsIn(*layer)) {
      // Later matches replace earlier ones, which leaves the frontmost. With the lead "Score ",
      // the text "Score 12" gives "12"; a text equal to the lead gives an empty rest, which the
      // optional keeps apart from no match.
      if (field->text().starts_with(lead)) rest = field->text().substr(lead.size());
    }
  }
  if (!rest) throw std::runtime_error("no text starts with " + std::string(lead));
  return *rest;
}

std::multiset<std::string> TestRuntime::sounding() const {
  std::multiset<std::string> names;
  for (const auto& [channel, sound] : mixer.playing) {
    // Needed because ended sounds linger in `playing` until the next start. One that ends exactly
    // now is over, as it is in `start`.
    if (sound.end > now()) names.insert(sound.name);
  }
  return names;
}

Bitmap TestRuntime::picture() const {
  Painter painter(sharedRasteriser());
  painter.fitInto(1280, 800);
  // The second pass sharpens what the first made do with.
  painter.paint(stage.drawList());
  painter.paint(stage.drawList());
  return painter.canvas();
}

void TestRuntime::snapshot(const std::string& name) const {
  const char* folder = std::getenv("PEBBLEWICK_SHOTS");
  // Leaves before painting, so a run without the variable does not pay for the picture.
  if (!folder) return;
  std::filesystem::create_directories(folder);
  savePng(picture(), std::filesystem::path(folder) / (name + ".png"));
}

TestApp::TestApp(std::uint32_t seed, Catalogue catalogue)
    : TestRuntime(seed), shell(runtime, std::move(catalogue)) {}

void TestApp::browseTo(const std::string& menuId) {
  if (sees("cSplash")) tap("cSplash");
  // Asked only after the splash is dealt with, since the tap on it may already have brought up the
  // right grid.
  if (sees(menuId)) return;
  if (sees("back")) {
    tap("back");
    run(1s);
  }
  const auto topic = std::ranges::find_if(menuTopics(), [&](const TopicEntry& entry) {
    return std::ranges::count(entry.games, menuId, &MenuEntry::menuId) > 0;
  });
  // Topics are numbered from 0, so a game in the third is reached through "Topic2". The position
  // is taken across two calls of `menuTopics`, which must therefore return the same list.
  tap("Topic" + std::to_string(topic - menuTopics().begin()));
  run(1s);
}

void TestApp::open(const std::string& menuId) {
  browseTo(menuId);
  tap(menuId);
  // No frame has run since the tap, so the game has to be running as soon as its icon is tapped.
  if (!inGame()) throw std::runtime_error(menuId + " did not start");
}

Clip& TestApp::awaitEndPanel(Duration patience) {
  // The panel can show before its buttons listen, hence both conditions. `the` throws when nothing
  // is found, so `actExit` must be showing as soon as the panel is.
  runUntil([this] { return sees("endMsg") && the("actExit").listenerCount() > 0; }, patience);
  return clip("endMsg");
}

}  // namespace pebblewick
