// Turns the text of a picture or clip file into a symbol.
#pragma once

#include <functional>
#include <stdexcept>

#include "platform/display/Symbol.h"

namespace pebblewick {

class MalformedSymbol : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SymbolLookup = std::function<std::shared_ptr<const Symbol>(const std::string& name)>;

Symbol readPicture(const std::string& name, std::string svg);
Symbol readClip(const std::string& name, const std::string& json, const SymbolLookup& lookUp);

}  // namespace pebblewick
