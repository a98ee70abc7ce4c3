// The panel on which a game ends. Its frame tells how; its buttons play again or leave.
#pragma once

#include "platform/display/Clip.h"

namespace pebblewick {

class EndPanel : public Clip {
 public:
  /// The panel grows from one scale to the other while it makes a full turn.
  struct Entrance {
    double fromScale = 0.1;
    double toScale = 0.8;
  };

  /// A game's own enumeration of its endings, whose values are the panel's frames.
  struct Frame {
    int number;

    Frame() : number(1) {}
    template <class Ending, class = std::enable_if_t<std::is_enum_v<Ending>>>
    Frame(Ending ending) : number(static_cast<int>(ending)) {}  // NOLINT(google-explicit-*)
  };

  struct Setup {
    std::string_view symbol = "cEnd";
    Frame frame = {};
    /// Without one, the panel stands at once at its natural size.
    std::optional<Entrance> entrance = Entrance{};
    std::string_view playAgainButton = "exit";
    /// For a game that leaves a busy screen standing: a mist rises between it and the panel.
    bool mist = false;
  };

  EndPanel(Scene& scene, const Setup& setup);

  /// Writes the fields `score` and `highScore`, each followed by `unit`.
  void showScores(int score, int best, const std::string& unit = "");

  /// The entrance is over, and the buttons take taps from now on.
  Signal<> arrived;
  Signal<> playAgainTapped;
  Signal<> leaveTapped;
};

}  // namespace pebblewick
