#include "Catalogue.h"

#include "addition/Add4/cMain.h"
#include "datetime/Time3/cMain.h"
#include "datetime/Time4/cMain.h"
#include "datetime/Time5/cMain.h"
#include "numbers/Numbers2/cMain.h"
#include "patterns/Pattern2/cMain.h"
#include "patterns/Pattern3/cMain.h"
#include "shapes/Shapes2/cMain.h"
#include "shapes/Shapes3/cMain.h"

namespace pebblewick {
namespace {

template <class Main>
std::unique_ptr<Game> build(const Launch& launch) {
  return std::make_unique<Main>(launch);
}

}  // namespace

Catalogue allGames() {
  // clang-format off
  return {
      {"Numbers2", build<numbers2::cMain>},
      {"Add4", build<add4::cMain>},
      {"Pattern2", build<pattern2::cMain>},
      {"Pattern3", build<pattern3::cMain>},
      {"Time3", build<time3::cMain>},
      {"Time4", build<time4::cMain>},
      {"Time5", build<time5::cMain>},
      {"Shapes2", build<shapes2::cMain>},
      {"Shapes3", build<shapes3::cMain>},
  };
  // clang-format on
}

}  // namespace pebblewick
