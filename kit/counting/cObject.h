// Makes the pictures that a child counts, and keeps them for the questions to come.
#pragma once

#include <list>

#include "platform/display/Clip.h"

namespace pebblewick {

class cObject {
 public:
  /// The kinds of picture are numbered from 1 to this.
  static constexpr int kKinds = 9;

  explicit cObject(Scene& gameScene) : scene(gameScene) {}

  /// Free pictures of that kind first, then new ones. Gives none of an unknown kind.
  std::vector<Node*> getObject(int kind, int count);
  /// Frees every picture that was handed out. Each stays where it is until it is used again.
  void releaseUsedObjects() { objects.splice(objects.end(), usedObjects); }

 private:
  Scene& scene;
  std::list<Clip> objects;
  std::list<Clip> usedObjects;
};

}  // namespace pebblewick
