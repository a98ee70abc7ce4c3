/*
 * Builds the table that ties the name of each game to a function able to make it. Drawing up the
 * table constructs no game, since the functions are stored and not called; a game comes to life
 * when its function is given a Launch.
 */
#include "Catalogue.h"

#include "addition/Add1/cMain.h"
#include "addition/Add2/cMain.h"
#include "addition/Add3/cMain.h"
#include "addition/Add4/cMain.h"
#include "datetime/Time1/cMain.h"
#include "datetime/Time2/cMain.h"
#include "datetime/Time3/cMain.h"
#include "datetime/Time4/cMain.h"
#include "datetime/Time5/cMain.h"
#include "measurement/Measure1/cMain.h"
#include "measurement/Measure2/cMain.h"
#include "measurement/Measure3/cMain.h"
#include "numbers/Numbers1/cMain.h"
#include "numbers/Numbers2/cMain.h"
#include "numbers/Numbers3/cMain.h"
#include "numbers/Numbers4/cMain.h"
#include "numbers/Numbers5/cMain.h"
#include "patterns/Pattern1/cMain.h"
#include "patterns/Pattern2/cMain.h"
#include "patterns/Pattern3/cMain.h"
#include "shapes/Shapes1/cMain.h"
#include "shapes/Shapes2/cMain.h"
#include "shapes/Shapes3/cMain.h"

namespace pebblewick {
namespace {

// Gives the games, whose classes all differ, one common signature, so that the same kind of
// function fits each row. Main must derive from Game and accept a const Launch&, or its row fails
// to compile.
template <class Main>
std::unique_ptr<Game> build(const Launch& launch) {
  return std::make_unique<Main>(launch);
}

}  // namespace

// Names and classes are paired by hand: a new game needs its include above and a row here, and the
// compiler can't tell when a name stands beside the wrong class.
Catalogue allGames() {
  // clang-format off
  return {
      {"Numbers1", build<numbers1::cMain>},
      {"Numbers2", build<numbers2::cMain>},
      {"Numbers3", build<numbers3::cMain>},
      {"Numbers4", build<numbers4::cMain>},
      {"Numbers5", build<numbers5::cMain>},
      {"Add1", build<add1::cMain>},
      {"Add2", build<add2::cMain>},
      {"Add3", build<add3::cMain>},
      {"Add4", build<add4::cMain>},
      {"Pattern1", build<pattern1::cMain>},
      {"Pattern2", build<pattern2::cMain>},
      {"Pattern3", build<pattern3::cMain>},
      {"Time1", build<time1::cMain>},
      {"Time2", build<time2::cMain>},
      {"Time3", build<time3::cMain>},
      {"Time4", build<time4::cMain>},
      {"Time5", build<time5::cMain>},
      {"Measure1", build<measure1::cMain>},
      {"Measure2", build<measure2::cMain>},
      {"Measure3", build<measure3::cMain>},
      {"Shapes1", build<shapes1::cMain>},
      {"Shapes2", build<shapes2::cMain>},
      {"Shapes3", build<shapes3::cMain>},
  };
  // clang-format on
}

}  // namespace pebblewick
