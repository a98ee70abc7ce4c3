// Pictures by SDL_image and letters by SDL_ttf. It needs no window.
#pragma once

#include <array>
#include <filesystem>
#include <thread>

#include "platform/display/Rasteriser.h"

namespace pebblewick {

class SdlRasteriser : public Rasteriser {
 public:
  /// `fonts` is the folder that holds the two weights of Andika. A large picture is drawn in bands,
  /// side by side on up to `threads` threads.
  explicit SdlRasteriser(const std::filesystem::path& fonts,
                         unsigned threads = std::thread::hardware_concurrency());
  ~SdlRasteriser() override;

  Bitmap draw(const Artwork& artwork, double scale) override;
  Bitmap draw(const TextRun& run, const Rect& bounds, double scale) override;
  /// Draws as many bands as the most threads would, but only a few at a time.
  Bitmap drawUnhurried(const Artwork& artwork, double scale) override;
  double advance(char32_t character, bool bold) override;

 private:
  class Face;

  /// Draws a picture in up to `most` bands, at most `atOnce` at a time.
  Bitmap drawInBands(const Artwork& artwork, double scale, unsigned most, unsigned atOnce) const;

  std::array<std::unique_ptr<Face>, 2> faces_;
  unsigned threads_;
};

/// For pictures of the app in tests and tools.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pebblewick
