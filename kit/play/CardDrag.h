// Lets the child pick up one of several cards, carry it, and let it go anywhere.
#pragma once

#include <utility>

#include "platform/display/Stage.h"

namespace pebblewick {

/// `Card` is any kind of node. The card in the hand is drawn in front of its siblings.
template <class Card>
class CardDrag {
 public:
  struct Rules {
    Grip grip = Grip::OriginOnceMoved;
    /// Asked at each press; without it, any card can always be taken.
    std::function<bool(const Card&)> mayPick = {};
    /// Where the card's origin may go, in its parent; without it, anywhere.
    std::function<Rect(const Card&)> within = {};
    std::function<void(Card&)> onPick = {};
    /// The card stays where it was let go unless this moves it or calls `sendHome`.
    std::function<void(Card&)> onDrop;
  };

  CardDrag(Stage& theStage, const Owner& owner, Rules given)
      : stage(theStage), life(owner.child()), rules(std::move(given)) {
    stage.on(Pointer::Release, life, [this](const PointerEvent& release) {
      if (release.lost) return cancel();
      if (Card* card = letGo()) rules.onDrop(*card);
    });
  }

  void allow(Card& card) {
    card.cursor = Cursor::Button;
    card.on(Pointer::Press, life, [this, &card] { pick(card); });
  }

  /// The card in the hand, or null.
  Card* held() const { return inHand; }

  /// Puts the card that was picked up last back where it was taken from.
  void sendHome() {
    if (last) last->moveTo(home);
  }

  /// Ends the drag, without a drop, where the card is. Returns the card, or null.
  Card* letGo() {
    if (inHand) stage.stopDrag();
    return std::exchange(inHand, nullptr);
  }

  /// Takes the card out of the child's hand, without a drop, and sends it home.
  void cancel() {
    if (letGo()) sendHome();
  }

 private:
  void pick(Card& card) {
    if (inHand || (rules.mayPick && !rules.mayPick(card))) return;
    inHand = last = &card;
    home = card.position();
    card.bringToFront();
    if (rules.onPick) rules.onPick(card);
    stage.startDrag(life, card, rules.grip,
                    rules.within ? std::optional(rules.within(card)) : std::nullopt);
  }

  Stage& stage;
  Owner life;
  Rules rules;
  Card* inHand = nullptr;
  Card* last = nullptr;
  Point home;
};

}  // namespace pebblewick
