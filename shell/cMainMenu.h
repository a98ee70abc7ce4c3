// The main menu: the title, six topic tiles, and for each a grid of games that slides down.
#pragma once

#include <deque>

#include "platform/Scene.h"
#include "platform/display/Shape.h"
#include "shell/Topics.h"
#include "shell/cText.h"

namespace pebblewick {

/// A topic's tile, which also keeps that topic's grid.
class cTopic : public Node {
 public:
  cTopic(Scene& scene, const TopicEntry& topic);

  Shape gameSprite;
  Clip backBtn;
  /// Each icon is named by its menu id.
  std::deque<Clip> listOfGames;

 private:
  Clip iconMC;
  Clip gridBackdrop;
  cText gridTitle;
};

class cMainMenu : public Node {
 public:
  explicit cMainMenu(Scene& scene);

  /// Set by the host while a game runs; the menu takes no taps then.
  bool clicked = false;

  /// A game's icon was tapped; carries its menu id.
  Signal<const std::string&> gameChosen;

 private:
  bool takesTaps() const { return !clicked && !currentTopic; }
  void slideIn(cTopic& topic);
  void slideOut(cTopic& topic);

  Scene& scene;
  cText title;
  std::deque<cTopic> topics;
  /// The topic whose grid is sliding.
  cTopic* currentTopic = nullptr;
};

}  // namespace pebblewick
