/*
 * Finds symbol files by name and reads them on demand. A request tries the library's own map, then
 * the shelves in `Assets` that libraries of one name share through weak pointers, and last the
 * file. Reading a clip calls back into `symbol` for what it contains, with `reading_` as the stack
 * of clips under way. The `Assets` must outlive its libraries, which keep references into it.
 */
#include "platform/library/Library.h"

#include "platform/core/Files.h"
#include "platform/library/SymbolReader.h"
#include "platform/sound/Recording.h"

namespace pebblewick {

const SymbolFiles& Assets::filesOf(const std::string& library) {
  if (const auto known = listed_.find(library); known != listed_.end()) return known->second;

  SymbolFiles files;
  // With an error code, a folder that does not exist gives an empty listing instead of an
  // exception.
  std::error_code noFolder;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(root_ / library, noFolder)) {
    const std::filesystem::path ending = entry.path().extension();
    if (ending != ".svg" && ending != ".json" && ending != ".ogg") continue;
    const std::string name = entry.path().stem().string();
    // Names leave out subfolder and ending, so `a/star.svg` and `b/star.ogg` clash.
    if (!files.emplace(name, entry.path()).second) throw AssetError(library, name, "has two files");
  }
  // Map nodes stay where they are, so the references that libraries hold survive later listings.
  return listed_[library] = std::move(files);
}

Library::Library(Assets& assets, std::string name)
    : assets_(assets),
      name_(std::move(name)),
      own_(assets.filesOf(name_)),
      common_(assets.filesOf("common")) {}

std::shared_ptr<const Symbol> Library::symbol(std::string_view symbolName) {
  if (const auto known = symbols_.find(symbolName); known != symbols_.end()) return known->second;

  const std::string key(symbolName);
  // A symbol of the common folder may be made of this library's own, so it is shared only between
  // libraries of the same name.
  std::weak_ptr<const Symbol>& shared = assets_.symbols[{name_, key}];
  if (auto symbol = shared.lock()) return symbols_[key] = std::move(symbol);
  // Both look-ups above miss a symbol until it is read in full. If A holds B and B holds A, the
  // second request for A therefore ends here instead of recursing for ever.
  if (std::ranges::count(reading_, key) > 0) throw AssetError(name_, key, "contains itself");
  reading_.push_back(key);
  try {
    auto symbol = std::make_shared<const Symbol>(read(key));
    reading_.pop_back();
    shared = symbol;
    return symbols_[key] = std::move(symbol);
  } catch (const MalformedSymbol& fault) {
    reading_.pop_back();
    throw AssetError(name_, key, std::string("is malformed: ") + fault.what());
  } catch (...) {
    reading_.pop_back();
    // A malformed inner symbol arrives as an `AssetError`, so it passes unchanged and still names
    // the inner symbol.
    throw;
  }
}

std::shared_ptr<const Recording> Library::recording(std::string_view symbolName) {
  const std::filesystem::path& file = fileOf(symbolName);
  auto& recording = recordings_[std::string(symbolName)];
  if (recording) return recording;
  std::weak_ptr<const Recording>& shared = assets_.recordings[{name_, std::string(symbolName)}];
  recording = shared.lock();
  if (!recording) shared = recording = std::make_shared<const Recording>(file);
  return recording;
}

const std::filesystem::path& Library::fileOf(std::string_view symbolName) const {
  for (const SymbolFiles* files : {&own_, &common_}) {
    if (const auto found = files->find(symbolName); found != files->end()) return found->second;
  }
  throw AssetError(name_, std::string(symbolName), "is missing");
}

Symbol Library::read(const std::string& symbolName) {
  const std::filesystem::path& file = fileOf(symbolName);
  std::optional<std::string> source = readFile(file);
  if (!source) throw AssetError(name_, symbolName, "cannot be read");
  if (file.extension() == ".svg") return readPicture(symbolName, std::move(*source));
  return readClip(symbolName, *source, [this](const std::string& inner) { return symbol(inner); });
}

}  // namespace pebblewick
