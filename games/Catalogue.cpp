#include "Catalogue.h"

#include "datetime/Time3/cMain.h"
#include "datetime/Time4/cMain.h"
#include "datetime/Time5/cMain.h"
#include "numbers/Numbers2/cMain.h"

namespace pebblewick {
namespace {

template <class Main>
std::unique_ptr<Game> build(const Launch& launch) {
  return std::make_unique<Main>(launch);
}

}  // namespace

Catalogue allGames() {
  return {
      {"Numbers2", build<numbers2::cMain>},
      {"Time3", build<time3::cMain>},
      {"Time4", build<time4::cMain>},
      {"Time5", build<time5::cMain>},
  };
}

}  // namespace pebblewick
