/*
 * Acts as a restless child by drawing targets and moves from one seeded generator and sending them
 * through the test app's contacts. Targets come from a weighted list that is built afresh from the
 * stage for each pick, so no node is remembered while the game changes the stage. The order of the
 * draws shapes all that follows: an extra draw anywhere changes the rest of a run with the same
 * seed.
 */
#include "tests/support/RandomPlayer.h"

namespace pebblewick {
namespace {

constexpr std::array<Contacts::Id, 3> kOtherContacts = {2, 3, Contacts::kMouse};
constexpr std::array kWaysOut = {"actExit", "backGame", "cNext"};
/// Without a liking for these, some games would never be played to their end.
constexpr std::array kPlacesToDrop = {"answer", "cNet"};
constexpr Duration kPatience = 2min;

/// What listens, what has a name, what is written on, and what is alive.
void collectTempting(Node& node, std::vector<Node*>& found) {
  if (!node.showing() || node.name == "backGame") return;
  // Entries are weights: a node that listens gets four, and a fifth if it has a name, against one
  // for a node with a name alone.
  if (node.listenerCount() > 0) found.insert(found.end(), 4, &node);
  if (!node.name.empty() || dynamic_cast<TextField*>(&node)) found.push_back(&node);
  const auto* clip = dynamic_cast<Clip*>(&node);
  if (clip && clip->totalFrames() > 1 && clip->pointing == Pointing::Target) found.push_back(&node);
  for (Node* child : node.children()) collectTempting(*child, found);
}

}  // namespace

Point RandomPlayer::anywhere() {
  // A draw of 0 gives -20 and one of 0.5 the middle, so touches can also land just off the stage.
  return {random.next() * (kStage.width + 40) - 20, random.next() * (kStage.height + 40) - 20};
}

Point RandomPlayer::somewhereTempting() {
  std::vector<Node*> nodes;
  for (Node* layer : app.stage.children()) {
    // During a game the shell's layer is passed over, or the menu's nodes would draw touches away
    // from the game.
    if (layer != &app.shell || !app.inGame()) collectTempting(*layer, nodes);
  }
  if (nodes.empty() || chance(0.15)) return anywhere();
  const Rect box = random.pick(nodes)->stageBounds();
  // Stays in the middle half of the box: at a width of 100, a draw of 0 lands 25 left of the
  // centre.
  return box.centre() +
         Point{(random.next() - 0.5) * box.width, (random.next() - 0.5) * box.height} * 0.5;
}

bool RandomPlayer::tapIfThere(std::string_view name) {
  if (!app.sees(name)) return false;
  app.tap(app.the(name).stageBounds().centre());
  return true;
}

void RandomPlayer::play() {
  const char* place = random.pick(kPlacesToDrop);
  if (app.sees(place) && chance(0.8)) {
    app.drag(chance(0.5) ? anywhere() : somewhereTempting(), app.the(place).stageBounds().centre());
  } else {
    const Point from = somewhereTempting();
    chance(0.5) ? app.tap(from) : app.drag(from, somewhereTempting());
  }
  app.runFrames(random.below(chance(0.1) ? 90 : 12));
}

void RandomPlayer::playWildly() {
  if (chance(0.7)) return play();
  switch (random.below(10)) {
    case 0: return app.press(somewhereTempting());
    case 1: return app.moveTo(somewhereTempting());
    case 2: return app.release();
    case 3: return app.contacts.down(random.pick(kOtherContacts), somewhereTempting());
    case 4: return app.contacts.moved(random.pick(kOtherContacts), somewhereTempting());
    case 5:
    case 6:
      // Lifts all three ids, whether or not they are down.
      for (const Contacts::Id id : kOtherContacts) app.contacts.up(id, somewhereTempting());
      return;
    case 7:
      if (chance(0.2)) app.leaveFor(random.below(4) * 1s);
      return;
    case 8: tapIfThere(random.pick(std::array{"exit", "playAg", "cTimer"})); return;
    default:
      // Rare on purpose: 0.3 × 0.1 × 0.05 is about one call in 670, so most games go on long
      // enough to be tested.
      if (chance(0.05)) tapIfThere(random.pick(kWaysOut));
  }
}

bool RandomPlayer::findTheWayOut() {
  app.stage.losePointer();
  for (const Duration end = app.now() + kPatience; app.inGame() && app.now() < end;) {
    // Where no way out shows, as on some intro screens, the child plays on until one does.
    const bool found = std::ranges::any_of(kWaysOut, [&](auto name) { return tapIfThere(name); });
    if (!found) app.tap(somewhereTempting());
    // Taps take no time, so only this moves the clock towards the deadline: two minutes allow at
    // most 240 tries.
    app.run(500ms);
  }
  return !app.inGame();
}

}  // namespace pebblewick
