/*
 * Builds the menu from the topic table: each topic becomes a tile and a full-stage grid of game
 * icons that waits hidden. A tap on a tile slides its grid down over the menu, the back button
 * slides it up again, and a tap on an icon emits its menu id. All three are ignored during a slide
 * and while the host has set clicked.
 */
#include "shell/cMainMenu.h"

#include "platform/time/Tween.h"

namespace pebblewick {
namespace {

constexpr TextFormat kAppTitle{.size = 25, .color = 0x4B2A8D, .bold = false};
constexpr TextFormat kGridTitle{.size = 25, .color = 0x3B2A4D, .bold = false};
constexpr Color kGridFill = 0xFFF8E7;

constexpr Size kIcon{150, 150};
constexpr Size kCell{200, 180};
constexpr int kColumns = 3;
// The last column counts only as wide as its icon, so the block measures 2 * 200 + 150 = 550 and
// half of what the stage has left lies on either side.
constexpr double kBlockLeft = (kStage.width - (kColumns - 1) * kCell.width - kIcon.width) / 2;

constexpr double kGridAway = -kStage.height - 100;
constexpr Duration kSlide = 1s;

void placeTitle(Node& parent, cText& title) {
  parent.add(title, {kStage.centre().x, title.height() / 2 - 10});
  title.pointing = Pointing::Ignored;
}

/// The centre of the tile or icon with that index, three to a row under `title`.
Point gridPlace(std::size_t index, const cText& title) {
  // Index 4 gives row 1 and column 1, which is 200 to the right of index 0 and 180 below it.
  const auto [row, column] = std::div(static_cast<int>(index), kColumns);
  return Point{kBlockLeft + column * kCell.width, title.height() + 20 + row * kCell.height} +
         kIcon.centre();
}

}  // namespace

cTopic::cTopic(Scene& scene, const TopicEntry& topic)
    : backBtn(scene, "cBack"),
      iconMC(scene, topic.icon),
      gridBackdrop(scene, "cGridBg"),
      gridTitle(scene, kGridTitle, anchor::kTop, topic.title) {
  add(iconMC).setSize(kIcon);
  iconMC.pointing = Pointing::Ignored;

  gameSprite.visible = false;
  gameSprite.fillRect({0, 0, kStage.width, kStage.height}, kGridFill);
  gameSprite.add(gridBackdrop);
  placeTitle(gameSprite, gridTitle);
  for (const MenuEntry& game : topic.games) {
    // Taken before the icon is added, so the size is the new icon's index.
    const Point place = gridPlace(listOfGames.size(), gridTitle);
    Clip& icon = gameSprite.add(listOfGames.emplace_back(scene, game.icon), place);
    icon.name = game.menuId;
    icon.setSize(kIcon);
  }

  backBtn.name = "back";
  backBtn.setScale(0.3);
  gameSprite.add(backBtn).align(anchor::kTopRight, {kStage.width - 5, 5});
}

cMainMenu::cMainMenu(Scene& menuScene)
    : scene(menuScene), title(scene, kAppTitle, anchor::kTop, "Pebblewick") {
  placeTitle(*this, title);
  for (const TopicEntry& entry : menuTopics()) {
    const std::size_t index = topics.size();
    // A deque leaves its elements in place as it grows, so the references that the tap handlers
    // capture stay valid.
    cTopic& topic = add(topics.emplace_back(scene, entry), gridPlace(index, title));
    topic.name = "Topic" + std::to_string(index);
    // Added to the menu and not to the tile, so the grid's y counts from the menu's top and
    // slideIn can bring it in front of the tiles.
    add(topic.gameSprite);

    topic.onTap(scene, [this, &topic] { slideIn(topic); });
    topic.backBtn.onTap(scene, [this, &topic] { slideOut(topic); });
    for (Clip& icon : topic.listOfGames) {
      icon.onTap(scene, [this, &icon] {
        if (takesTaps()) gameChosen.emit(icon.name);
      });
    }
  }
}

void cMainMenu::slideIn(cTopic& topic) {
  if (!takesTaps()) return;
  // Blocks further taps until the ending clears it, so no two slides overlap.
  currentTopic = &topic;
  Node& grid = topic.gameSprite;
  grid.bringToFront();
  grid.visible = true;
  grid.y = kGridAway;
  animate(scene, kSlide, Ease::StrongOut).to(grid.y, 0).then([this] { currentTopic = nullptr; });
}

void cMainMenu::slideOut(cTopic& topic) {
  if (!takesTaps()) return;
  currentTopic = &topic;
  animate(scene, kSlide, Ease::StrongOut).to(topic.gameSprite.y, kGridAway).then([this] {
    currentTopic->gameSprite.visible = false;
    currentTopic = nullptr;
  });
}

}  // namespace pebblewick
