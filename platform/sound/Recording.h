// One sound file of a library. Nothing is read from it until it is played.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/time/Scheduler.h"

namespace pebblewick {

class Recording {
 public:
  explicit Recording(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }
  std::string name() const { return file_.stem().string(); }
  /// Throws `AssetError` unless the file is Ogg Vorbis.
  Duration length() const;

 private:
  std::filesystem::path file_;
  mutable std::optional<Duration> length_;
};

}  // namespace pebblewick
