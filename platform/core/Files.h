// Reading a whole file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pebblewick {

/// None when the file cannot be read or has more than `limit` bytes.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::uintmax_t limit = 64 << 20);

}  // namespace pebblewick
