// The one place that knows every game.
#pragma once

#include "shell/Game.h"

namespace pebblewick {

Catalogue allGames();

}  // namespace pebblewick
