// One self-contained part of an app, such as its menu or a game: a library, and the owner of all
// that the part sets going. Closing the scene silences the whole part.
#pragma once

#include "platform/Runtime.h"

namespace pebblewick {

class Scene : public Owner {
 public:
  Scene(Runtime& runtime, std::string libraryName)
      : Owner(runtime.scheduler),
        runtime_(runtime),
        library_(runtime.devices.assets, std::move(libraryName)) {}

  Runtime& runtime() const { return runtime_; }
  Stage& stage() const { return runtime_.stage; }
  Random& random() const { return runtime_.devices.random; }
  void log(const std::string& line) const { runtime_.devices.log(line); }

  Library& library() { return library_; }
  Sound sound(std::string_view symbolName) {
    return {runtime_.audio, library_.recording(symbolName)};
  }

  /// Makes something that lives as long as the scene, for what cannot simply be a member. The scene
  /// itself is passed as the first argument to constructors that take one.
  template <class T, class... Args>
  T& make(Args&&... args) {
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Scene&, Args...>) {
      made = std::make_shared<T>(*this, std::forward<Args>(args)...);
    } else {
      made = std::make_shared<T>(std::forward<Args>(args)...);
    }
    made_.push_back(made);
    return *made;
  }

 private:
  Runtime& runtime_;
  Library library_;
  std::vector<std::shared_ptr<void>> made_;
};

}  // namespace pebblewick
