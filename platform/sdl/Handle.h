// Ownership of what SDL hands out, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pebblewick {

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] inline void throwSdlError(const std::string& failure) {
  throw std::runtime_error(failure + ": " + SDL_GetError());
}

/// Throws with `failure` when SDL has returned nothing.
template <class T>
Handle<T> own(T* made, void (*destroy)(T*), const std::string& failure) {
  if (!made) throwSdlError(failure);
  return {made, destroy};
}

}  // namespace pebblewick
