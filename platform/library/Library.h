// Symbols by name, from one folder of the assets and then from the common one (docs/assets.md).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/library/AssetError.h"

namespace pebblewick {

class Recording;
struct Symbol;

/// The symbol files below one folder, by symbol name.
using SymbolFiles = std::map<std::string, std::filesystem::path, std::less<>>;

/// The folder that holds all libraries.
class Assets {
 public:
  explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

  /// Empty for a library that has no folder. A folder is listed only once.
  const SymbolFiles& filesOf(const std::string& library);

  /// What the libraries have read, by library and name, for as long as anything holds it: a library
  /// made anew, as a game's is when it starts again, shares it, and its pictures keep their
  /// bitmaps.
  template <class T>
  using Shelf = std::map<std::pair<std::string, std::string>, std::weak_ptr<const T>>;
  Shelf<Symbol> symbols;
  Shelf<Recording> recordings;

 private:
  std::filesystem::path root_;
  std::map<std::string, SymbolFiles> listed_;
};

/// Reads each symbol when it is first asked for, and keeps it for as long as the library lives.
class Library {
 public:
  Library(Assets& assets, std::string name);

  const std::string& name() const { return name_; }

  /// These throw `AssetError`.
  std::shared_ptr<const Symbol> symbol(std::string_view symbolName);
  std::shared_ptr<const Recording> recording(std::string_view symbolName);

 private:
  const std::filesystem::path& fileOf(std::string_view symbolName) const;
  Symbol read(const std::string& symbolName);

  Assets& assets_;
  std::string name_;
  const SymbolFiles& own_;
  const SymbolFiles& common_;
  std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
  std::map<std::string, std::shared_ptr<const Recording>, std::less<>> recordings_;
  /// The clips that are being read, outermost first.
  std::vector<std::string> reading_;
};

}  // namespace pebblewick
