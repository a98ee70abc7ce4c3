/*
 * Keeps records as JSON files that are replaced whole, and holds in memory those that could not be
 * written. `read` prefers the copy in memory, so a caller that reads, changes a field and writes
 * back builds on the latest values even while the disk refuses them. The next successful write of
 * that key drops the copy.
 */
#include "platform/store/FileStore.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"

namespace pebblewick {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestRecord = 4096;
// Fits an `int`, so the conversion in `read` cannot overflow.
constexpr std::uint64_t kLargestValue = 1'000'000'000;

std::error_code writeAndSync(const fs::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return {errno, std::generic_category()};
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  // Taken before `fclose`, which may change `errno`.
  std::error_code error(written ? 0 : errno, std::generic_category());
  if (std::fclose(out) != 0 && !error) error = {errno, std::generic_category()};
  return error;
}

std::error_code replaceFile(const fs::path& file, const std::string& text) {
  // Beside the target, because a rename cannot cross file systems. The process id keeps two
  // running copies of the app from sharing a draft.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = writeAndSync(draft, text);
  if (!error) fs::rename(draft, file, error);
  std::error_code ignored;
  // Uses its own error code, so that the first failure is the one returned.
  if (error) fs::remove(draft, ignored);
  return error;
}

}  // namespace

fs::path FileStore::folderFor(const std::string& app) {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return fs::path(value ? value : "");
  };
  // An unset variable becomes an empty path, which is not absolute and so is passed over like a
  // relative one.
  if (const fs::path data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / app;
  if (const fs::path home = folderIn("HOME"); home.is_absolute())
    return home / ".local/share" / app;
  return {};
}

Store::Fields FileStore::read(const std::string& key) {
  if (unsaved_.contains(key)) return unsaved_[key];
  const fs::path file = fileOf(key);
  std::error_code ignored;
  if (folder_.empty() || !fs::exists(file, ignored)) return {};

  // With exceptions off, text that does not parse gives a value that is not an object, as does a
  // file that could not be read.
  const auto json =
      nlohmann::json::parse(readFile(file, kLargestRecord).value_or(""), nullptr, false);
  if (!json.is_object()) {
    fs::rename(file, file.string() + ".bad", ignored);
    return {};
  }
  Fields fields;
  for (const auto& [name, value] : json.items()) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= kLargestValue) {
      fields[name] = value.get<int>();
    }
  }
  return fields;
}

void FileStore::write(const std::string& key, const Fields& fields) {
  const std::error_code error =
      folder_.empty() ? std::make_error_code(std::errc::no_such_file_or_directory)
                      : replaceFile(fileOf(key), nlohmann::json(fields).dump() + "\n");
  if (!error) {
    unsaved_.erase(key);
    return;
  }
  // Must come before the record is added below: only the first of a run of failures is logged,
  // until no record is left unsaved.
  if (unsaved_.empty()) log_("cannot save " + fileOf(key).string() + ": " + error.message());
  unsaved_[key] = fields;
}

}  // namespace pebblewick
