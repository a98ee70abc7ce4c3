// The app's window: it shows the stage, letterboxed, and feeds the runtime with input and frames.
#pragma once

#include <memory>
#include <string>

#include "platform/Runtime.h"

namespace pebblewick {

/// The connection to the display, which must outlive any window.
class Video {
 public:
  /// Throws when there is no display.
  Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();
};

class Window {
 public:
  /// Opens at `width` by `height` pixels, or fills a display that is no larger than that.
  Window(const Video& video, const std::string& title, Runtime& runtime, int width = 1280,
         int height = 800);
  ~Window();

  /// A picture that cannot be read leaves the window without an icon.
  void setIcon(const std::filesystem::path& svg);

  /// Runs frames until the window is closed.
  void run();

  /// Shows the stage as it is now, and returns false if the window showed just that already.
  bool draw();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

/// The folder of the running program.
std::filesystem::path programFolder();

}  // namespace pebblewick
