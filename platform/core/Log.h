// Where debug lines and complaints go, one line a call.
#pragma once

#include <functional>
#include <string>

namespace pebblewick {

using Log = std::function<void(const std::string& line)>;

}  // namespace pebblewick
