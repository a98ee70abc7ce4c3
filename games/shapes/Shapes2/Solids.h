// The five solids, the everyday objects of each, and which of them make up a set.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"

namespace pebblewick::shapes2 {

inline constexpr int kObjectsPerSolid = 5;
inline constexpr int kObjectsPerSet = 15;

struct Solid {
  std::string_view instruction;
  std::string_view voice;
  std::array<std::string_view, kObjectsPerSolid> objects;
};

inline constexpr std::array<Solid, 5> kSolids{{
    {"Select all cube shaped objects",
     "cAudio1",
     {"cCube", "cCube1", "cCube2", "cCube3", "cCube4"}},
    {"Select all cuboid shaped objects",
     "cAudio2",
     {"cSoap", "cPBox", "cCerealBox", "cBook", "cCuboid"}},
    {"Select all cylindrical shaped objects",
     "cAudio3",
     {"cPencil", "cTorch", "cGlass", "cCrayon", "cCandle"}},
    {"Select all cone shaped objects",
     "cAudio4",
     {"cCone", "cCone1", "cIceCone", "cCone2", "cCone3"}},
    {"Select all sphere shaped objects",
     "cAudio5",
     {"cOrange", "cMoon", "cBubble", "cBasketball", "cFootball"}},
}};

struct Set {
  /// The order in which the other solids were drawn, each counted among those four.
  std::vector<int> sentArray;
  /// Every object of the asked solid, and then ten others.
  std::vector<std::string_view> objects;
};

/// `asked` is a place in `kSolids`.
Set drawSet(Random& random, int asked);

}  // namespace pebblewick::shapes2
