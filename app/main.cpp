// Joins the SDL back end, the shell and the catalogue of games.
#include <iostream>

#include "games/Catalogue.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlRasteriser.h"
#include "platform/sdl/Window.h"
#include "platform/store/FileStore.h"
#include "shell/cMainLoader.h"

namespace pebblewick {
namespace {

/// The assets and fonts lie beside the program in a build, and beside its folder once installed.
std::filesystem::path findDataFolder() {
  const std::filesystem::path program = programFolder();
  for (const char* place : {"share/pebblewick", "../share/pebblewick"}) {
    if (std::filesystem::is_directory(program / place / "assets")) return program / place;
  }
  throw std::runtime_error("the assets are missing from " + program.string() + "share/pebblewick");
}

void run() {
  const Log log = [](const std::string& line) { std::cerr << line << '\n'; };
  const std::filesystem::path data = findDataFolder();
  Assets assets(data / "assets");
  SdlRasteriser rasteriser(data / "fonts");
  const Video video;
  SdlMixer mixer;
  FileStore store(FileStore::folderFor("pebblewick"), log);
  Random random(std::random_device{}());

  Runtime runtime({assets, rasteriser, mixer, store, random, log});
  Window window(video, "Pebblewick", runtime);
  window.setIcon(data / "pebblewick.svg");
  cMainLoader shell(runtime, allGames());
  window.run();
}

}  // namespace
}  // namespace pebblewick

int main() {
  try {
    pebblewick::run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "pebblewick: " << error.what() << '\n';
    return 1;
  }
}
