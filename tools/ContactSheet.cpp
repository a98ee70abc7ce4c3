// Draws symbols side by side, so that art is looked at and not guessed:
//
//   contact_sheet out.png Numbers2               every picture and clip of a library
//   contact_sheet out.png common cBee cHand      only these
//   contact_sheet out.png common cBee:1 cBee:4   a clip as it looks at those frames
#include <iostream>

#include "platform/sdl/SdlRasteriser.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

constexpr double kCaptionHeight = 12;

std::vector<std::string> picturesOf(const std::string& library) {
  std::vector<std::string> names;
  for (const auto& [name, file] : projectAssets().filesOf(library)) {
    if (file.extension() != ".ogg") names.push_back(name);
  }
  return names;
}

void addCell(TestRuntime& app, Scene& scene, const std::string& request, const Rect& cell) {
  const std::size_t colon = request.find(':');
  Clip& clip = app.stage.add(scene.make<Clip>(request.substr(0, colon)));
  if (colon != std::string::npos) {
    // The clips inside it get there by playing; its own frames may stop on the way.
    const int frame = std::stoi(request.substr(colon + 1));
    app.runFrames(frame - 1);
    clip.gotoAndStop(frame);
  }
  clip.hold(true);

  const Rect room{cell.x, cell.y, cell.width, cell.height - kCaptionHeight};
  clip.setScale(std::min((room.width - 4) / clip.width(), (room.height - 4) / clip.height()));
  clip.align(anchor::kCentre, room.centre());
  app.stage.add(scene.make<TextField>(TextFormat{.size = 7}, anchor::kBottom, request),
                {cell.centre().x, cell.bottom()});
}

void drawSheet(const std::string& file, const std::string& library,
               std::vector<std::string> requests) {
  if (requests.empty()) requests = picturesOf(library);
  const int count = std::max(1, static_cast<int>(requests.size()));
  const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
  const int rows = (count + columns - 1) / columns;
  const Size cell{kStage.width / columns, kStage.height / rows};

  TestRuntime app;
  Scene scene(app.runtime, library);
  app.stage.add(scene.make<Shape>()).fillRect({0, 0, kStage.width, kStage.height}, 0xC9D6DE);
  for (int i = 0; i < std::ssize(requests); ++i) {
    const auto [row, column] = std::div(i, columns);
    addCell(app, scene, requests[i],
            {column * cell.width, row * cell.height, cell.width, cell.height});
  }
  savePng(app.picture(), file);
}

}  // namespace
}  // namespace pebblewick

int main(int count, char** arguments) {
  try {
    if (count < 3) throw std::runtime_error("usage: out.png library [symbol[:frame]...]");
    pebblewick::drawSheet(arguments[1], arguments[2], {arguments + 3, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return 1;
  }
}
