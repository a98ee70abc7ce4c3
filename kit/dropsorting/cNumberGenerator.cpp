/*
 * Keeps drops in two lists, in play and in reserve, and recycles them by visibility: whatever is
 * hidden by the end of a tick goes back to the reserve. Each tick lets the free drops fall and
 * tests those below the judging line against the hives, which count the right ones, while wrong
 * ones splash and emit burst. That signal fires inside the loop over the drops in play, so its
 * handlers must not start new drops.
 */
#include "kit/dropsorting/cNumberGenerator.h"

namespace pebblewick {
namespace {

constexpr int kSpareDrops = 5;
constexpr Point kLeftHive{65, 425};
constexpr Point kRightHive{535, 425};
/// Where the two drops of a pair may start.
constexpr Rect kLeftStarts{100, -101, 211, 78.5};
constexpr Rect kRightStarts{340, -101, 161, 78.5};
/// Drops are judged below the first line, and leave play at the second.
constexpr double kJudgingLine = 300;
constexpr double kLeavingLine = kDropField.height + 30;

/// Where a held drop's origin may go.
Rect roomFor(const cNumber& drop) {
  // The origin keeps half a drop away from each edge: a drop 60 wide stays at least 30 from either
  // side.
  return {drop.width() / 2, drop.height() / 2, kDropField.width - drop.width(),
          kDropField.height - drop.height()};
}

}  // namespace

cNumberGenerator::cNumberGenerator(Scene& gameScene, const Owner& owner, Node& field,
                                   DropRules given)
    : scene(gameScene),
      life(owner),
      container(field),
      rules(std::move(given)),
      drag(scene.stage(), owner,
           {.grip = Grip::Origin,
            .mayPick = [](const cNumber& drop) { return !drop.animating(); },
            .within = roomFor,
            .onDrop = [](cNumber&) {}}),
      buckets{{{scene, 0, rules.hiveNames[0]}, {scene, 1, rules.hiveNames[1]}}},
      dropBreak{{{scene, "cDropBreaking"}, {scene, "cDropBreaking"}}},
      arrow(scene) {
  container.add(buckets[0], kLeftHive);
  container.add(buckets[1], kRightHive);
  for (Clip& clip : dropBreak) {
    container.add(clip).visible = false;
    clip.pointing = Pointing::Ignored;
    // Hiding the clip on its last frame also marks it as free for splash().
    clip.onFrame(clip.totalFrames(), scene, [&clip] { clip.visible = false; });
  }
  for (int i = 0; i < kSpareDrops; ++i) makeSpareDrop();
  arrow.setScale(0.5);
}

void cNumberGenerator::makeSpareDrop() {
  cNumber& drop = container.add(scene.make<cNumber>());
  drag.allow(drop);
  reserveObjects.push_back(&drop);
}

void cNumberGenerator::generateNumbers() {
  cNumber& left = startDrop(kLeftStarts);
  cNumber& right = startDrop(kRightStarts);
  // A label sits low on its drop, so where the two overlap, the upper one hides less of the other.
  (left.y < right.y ? left : right).bringToFront();
}

cNumber& cNumberGenerator::startDrop(const Rect& starts) {
  if (reserveObjects.empty()) makeSpareDrop();
  // Appending keeps the list oldest first, which the arrow relies on when it takes the front.
  cNumber& drop = *numberObjects.emplace_back(reserveObjects.front());
  reserveObjects.pop_front();

  Random& random = scene.random();
  drop.show(rules.drawLabel(random), rules);
  drop.x = starts.x + random.next() * starts.width;
  drop.y = starts.bottom() - random.next() * starts.height;
  return drop;
}

void cNumberGenerator::dropNumbers() {
  if (arrow.parent() && !numberObjects.empty()) aimArrow();
  for (cNumber* drop : numberObjects) {
    // A drop that falls past the hives is only hidden. No burst is emitted, so it costs no life.
    if (drop->y >= kLeavingLine) drop->visible = false;
    if (!drop->visible || drop->animating()) continue;
    // A held drop does not fall, but it is still judged, so carrying it onto a hive counts without
    // letting go.
    if (drop != drag.held()) drop->y += speed;
    if (drop->y > kJudgingLine) checkCollision(*drop);
  }
  // A drop that has burst, fallen out or arrived in its hive is hidden by now.
  const auto hidden = [](const cNumber* drop) { return !drop->visible; };
  // The pointers are copied before they are erased, or the drops would be lost for reuse. Both
  // steps wait until the loop is over, as erasing would upset it.
  std::ranges::copy_if(numberObjects, std::back_inserter(reserveObjects), hidden);
  std::erase_if(numberObjects, hidden);
}

void cNumberGenerator::checkCollision(cNumber& drop) {
  for (cBeehive& hive : buckets) {
    if (!hive.overlaps(drop)) continue;
    arrow.visible = false;
    if (&drop == drag.held()) drag.letGo();
    // A drop that glides home stays in the list but counts as animating, so it is neither judged
    // twice nor picked up. It is recycled once the glide hides it.
    if (hive.verifyNumber(rules.categoryOf(drop.label())))
      return drop.glideTo(life, hive.position());
    drop.visible = false;
    splash(drop.position());
    return burst.emit();
  }
}

void cNumberGenerator::splash(Point at) {
  // Two clips let both drops of a pair splash at once. If both are busy, the second one restarts.
  Clip& clip = dropBreak[0].visible ? dropBreak[1] : dropBreak[0];
  clip.moveTo(at);
  clip.visible = true;
  clip.gotoAndPlay(1);
}

void cNumberGenerator::addArrow() {
  if (numberObjects.empty()) generateNumbers();
  const auto logRotation = [this] { scene.log(std::to_string(arrow.rotation)); };
  logRotation();
  aimArrow();
  logRotation();
}

void cNumberGenerator::aimArrow() {
  const cNumber& oldest = *numberObjects.front();
  const Point from = oldest.position() + Point{0, rules.arrowBelowDrop ? oldest.height() / 2 : 0};
  container.add(arrow).aim(from, buckets.at(rules.categoryOf(oldest.label())).position());
  arrow.visible = true;
}

void cNumberGenerator::clear() {
  // The hives leave the field, but their counts stay in buckets, because the game still reads
  // score() for the best score.
  for (cBeehive& hive : buckets) hive.remove();
  for (cNumber* drop : numberObjects) drop->visible = false;
  removeArrow();
}

}  // namespace pebblewick
