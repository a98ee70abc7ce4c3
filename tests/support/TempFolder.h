// A fresh folder that is removed, with all in it, at the end of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pebblewick {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pebblewick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path); }

  void write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file) << text;
  }

  std::filesystem::path path;
};

}  // namespace pebblewick
