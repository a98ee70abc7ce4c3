/*
 * Reads a whole file into a string, refusing one above the size limit before allocating memory for
 * it.
 */
#include "platform/core/Files.h"

#include <fstream>

namespace pebblewick {

std::optional<std::string> readFile(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > limit) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  // A short read gives nullopt, not partial bytes.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace pebblewick
