// A store that keeps each record as `<key>.json` in one folder.
#pragma once

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace pebblewick {

class FileStore : public Store {
 public:
  FileStore(std::filesystem::path folder, Log log)
      : folder_(std::move(folder)), log_(std::move(log)) {}

  /// The user's data folder for the app of that name; empty when the user has no home.
  static std::filesystem::path folderFor(const std::string& app);

  /// A file that is no record is set aside as `<key>.json.bad`. A field that is not a whole number
  /// from 0 up counts as absent.
  Fields read(const std::string& key) override;
  /// Whatever happens meanwhile, the file holds the old record or the new one. A record that cannot
  /// be written is still remembered for this run.
  void write(const std::string& key, const Fields& fields) override;

 private:
  std::filesystem::path fileOf(const std::string& key) const { return folder_ / (key + ".json"); }

  std::filesystem::path folder_;
  Log log_;
  std::map<std::string, Fields> unsaved_;
};

}  // namespace pebblewick
