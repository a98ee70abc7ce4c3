#include "Catalogue.h"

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
  };
}

}  // namespace pebblewick
