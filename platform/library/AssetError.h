// A symbol that is missing or malformed.
#pragma once

#include <stdexcept>
#include <string>

namespace pebblewick {

class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& library, const std::string& symbol, const std::string& fault)
      : std::runtime_error("symbol " + symbol + " of library " + library + " " + fault) {}
};

}  // namespace pebblewick
