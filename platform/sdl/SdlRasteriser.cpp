#include "platform/sdl/SdlRasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/display/Artwork.h"
#include "platform/sdl/Handle.h"
#include "platform/sdl/SvgRows.h"

namespace pebblewick {
namespace {

const std::uint8_t* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

/// A large picture is drawn in bands of about this many pixels, one on each thread, up to this
/// many. Each band costs a reading of what reaches into it, and each of those shapes a pass over
/// the band's rows; and each lays a long slanted edge a little differently where it begins.
constexpr std::size_t kPixelsABand = 75'000;
constexpr unsigned kMostBands = 6;
/// While a band is drawn, SDL_image holds its pixels besides the bitmap. A picture that no frame
/// waits for is drawn in the most bands, this many at a time, so that they do not hold it twice.
constexpr unsigned kUnhurriedBands = 3;

/// While SDL_image draws, it holds the pixels of its own surface besides the bitmap. Pictures and
/// bands drawn side by side hold at most about this many pixels at once, so that a new screen of
/// large pictures, drawn on many threads, does not hold them all twice.
constexpr std::size_t kPixelsInFlight = 2'000'000;

/// Pixels that threads take a share of while they draw, waiting while it is used up. One that asks
/// for more than all of it gets it when no other holds any.
class Allowance {
 public:
  explicit Allowance(std::size_t pixels) : pixels_(pixels) {}

  /// Held until it goes.
  class Share {
   public:
    Share(Allowance& allowance, std::size_t pixels) : allowance_(allowance), pixels_(pixels) {}
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { allowance_.giveBack(pixels_); }

   private:
    Allowance& allowance_;
    std::size_t pixels_;
  };

  [[nodiscard]] Share take(std::size_t pixels) {
    std::unique_lock lock(mutex_);
    given_.wait(lock, [&] { return taken_ == 0 || taken_ + pixels <= pixels_; });
    taken_ += pixels;
    return {*this, pixels};
  }

 private:
  void giveBack(std::size_t pixels) {
    {
      const std::lock_guard lock(mutex_);
      taken_ -= pixels;
    }
    given_.notify_all();
  }

  std::size_t pixels_;
  std::size_t taken_ = 0;
  std::mutex mutex_;
  std::condition_variable given_;
};

/// `svg` with all that it draws moved up by `rise`, and its view cut to `height`.
std::string raised(const std::string& svg, const Rect& bounds, double rise, double height) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t start = svg.find(kAttribute) + kAttribute.size();
  const std::size_t end = svg.find('"', start);
  const std::size_t inside = svg.find('>', end) + 1;
  const std::size_t close = svg.rfind("</svg>");
  std::array<char, 128> view{};
  std::snprintf(view.data(), view.size(), "%.10g %.10g %.10g %.10g", bounds.x, bounds.y,
                bounds.width, height);
  std::array<char, 64> move{};
  std::snprintf(move.data(), move.size(), "<g transform=\"translate(0 %.10g)\">", -rise);
  return svg.substr(0, start) + view.data() + svg.substr(end, inside - end) + move.data() +
         svg.substr(inside, close - inside) + "</g>" + svg.substr(close);
}

/// Draws `svg`, `width` pixels wide or else `height` high, into at most `rows` rows of `bitmap`
/// from row `top` on.
void drawInto(const std::string& svg, const std::string& name, int width, int height, int top,
              int rows, Bitmap& bitmap) {
  static Allowance allowance(kPixelsInFlight);
  const Allowance::Share share =
      allowance.take(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(rows));
  SDL_RWops* file = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, width, height);
  SDL_RWclose(file);
  const auto surface = own(drawn, SDL_FreeSurface, "cannot draw the picture " + name);
  for (int y = 0; y < std::min(rows, surface->h); ++y) {
    const std::uint8_t* rgba = rowOf(*surface, y);
    Pixel* out = bitmap.row(top + y);
    for (int x = 0; x < std::min(bitmap.width, surface->w); ++x, rgba += 4) {
      const Color color = rgba[0] << 16 | rgba[1] << 8 | rgba[2];
      out[x] = rgba[3] == 255 ? 0xFF000000 | color : toPixel(color, rgba[3]);
    }
  }
}

}  // namespace

/// One weight of the typeface.
class SdlRasteriser::Face {
 public:
  explicit Face(const std::filesystem::path& file)
      : font_(own(TTF_OpenFont(file.c_str(), 12), TTF_CloseFont, "cannot open " + file.string())) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  double advance(char32_t character) { return metrics(character).advance; }

  /// Draws `character` with its pen position at (`x`, `baseline`).
  void draw(char32_t character, double size, Color color, int x, int baseline, Bitmap& bitmap) {
    if (!metrics(character).inked) return;
    setSize(size);
    const Handle<SDL_Surface> glyph(
        TTF_RenderGlyph32_Shaded(font_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!glyph) return;  // too small to have any pixels
    int overhang = 0;
    TTF_GlyphMetrics32(font_.get(), character, &overhang, nullptr, nullptr, nullptr, nullptr);

    const int left = x + std::min(0, overhang);
    const int top = baseline - TTF_FontAscent(font_.get());
    for (int y = std::max(0, top); y < std::min(bitmap.height, top + glyph->h); ++y) {
      const std::uint8_t* cover = rowOf(*glyph, y - top);
      for (int at = std::max(0, left); at < std::min(bitmap.width, left + glyph->w); ++at) {
        Pixel& pixel = bitmap.row(y)[at];
        if (cover[at - left] > pixel >> 24) pixel = toPixel(color, cover[at - left]);
      }
    }
  }

 private:
  struct Metrics {
    double advance;
    bool inked;
  };

  /// Measured once, very large, so that a layout is the same on every screen.
  const Metrics& metrics(char32_t character) {
    constexpr double kMeasuringSize = 1024;
    if (const auto known = metrics_.find(character); known != metrics_.end()) return known->second;
    setSize(kMeasuringSize);
    int left = 0;
    int right = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, &right, nullptr, nullptr, &advance);
    return metrics_[character] = {advance / kMeasuringSize, right > left};
  }

  /// SDL_ttf takes whole points only; 9 points at a chosen resolution give eighths of a pixel.
  void setSize(double pixels) {
    const int resolution = std::max(8, rounded(pixels * 8));
    if (resolution != resolution_) TTF_SetFontSizeDPI(font_.get(), 9, resolution, resolution);
    resolution_ = resolution;
  }

  Handle<TTF_Font> font_;
  int resolution_ = 0;
  std::map<char32_t, Metrics> metrics_;
};

SdlRasteriser::SdlRasteriser(const std::filesystem::path& fonts, unsigned threads)
    : threads_(threads) {
  if (TTF_Init() != 0) throwSdlError("cannot draw text");
  faces_[0] = std::make_unique<Face>(fonts / "Andika-Regular.ttf");
  faces_[1] = std::make_unique<Face>(fonts / "Andika-Bold.ttf");
}

SdlRasteriser::~SdlRasteriser() {
  faces_ = {};
  TTF_Quit();
}

Bitmap SdlRasteriser::draw(const Artwork& artwork, double scale) {
  const unsigned threads = std::clamp(threads_, 1U, kMostBands);
  return drawInBands(artwork, scale, threads, threads);
}

Bitmap SdlRasteriser::drawUnhurried(const Artwork& artwork, double scale) {
  return drawInBands(artwork, scale, kMostBands, kUnhurriedBands);
}

Bitmap SdlRasteriser::drawInBands(const Artwork& artwork, double scale, unsigned most,
                                  unsigned atOnce) const {
  const Rect& bounds = artwork.bounds();
  Bitmap bitmap = Bitmap::covering(bounds, scale);
  // Only the longer side is given: SDL_image keeps the proportions, and would round the other.
  const bool wide = bounds.width >= bounds.height;
  const unsigned bands =
      std::clamp(static_cast<unsigned>(bitmap.pixels.size() / kPixelsABand), 1U, most);
  if (bands <= 1) {
    drawInto(artwork.svg(), artwork.name(), wide ? bitmap.width : 0, wide ? 0 : bitmap.height, 0,
             bitmap.height, bitmap);
    return bitmap;
  }
  // Each band draws the picture moved up by its own rows, at the scale of the whole, so that the
  // bands meet without a seam. A tall picture's bands are given their height, which the whole
  // picture's scale gives them.
  const double perUnit = wide ? bitmap.width / bounds.width : bitmap.height / bounds.height;
  const SvgRows rows(artwork.svg());
  std::vector<std::exception_ptr> failures(bands);
  const auto drawBand = [&](unsigned band) {
    const int top = bitmap.height * static_cast<int>(band) / static_cast<int>(bands);
    const int bottom = bitmap.height * static_cast<int>(band + 1) / static_cast<int>(bands);
    try {
      const std::string shown = rows.within(bounds.y + top / perUnit, bounds.y + bottom / perUnit);
      drawInto(raised(shown, bounds, top / perUnit, (bottom - top) / perUnit), artwork.name(),
               wide ? bitmap.width : 0, wide ? 0 : bottom - top, top, bottom - top, bitmap);
    } catch (...) {
      failures[band] = std::current_exception();
    }
  };
  {
    std::atomic<unsigned> next = 0;
    std::vector<std::jthread> drawing;
    for (unsigned thread = 0; thread < std::min(bands, atOnce); ++thread) {
      drawing.emplace_back([&] {
        for (unsigned band = next++; band < bands; band = next++) drawBand(band);
      });
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return bitmap;
}

Bitmap SdlRasteriser::draw(const TextRun& run, const Rect& bounds, double scale) {
  Bitmap bitmap = Bitmap::covering(bounds, scale);
  Face& face = *faces_[run.bold ? 1 : 0];
  double pen = -bounds.x;
  for (const char32_t character : run.text) {
    face.draw(character, run.size * scale, run.color, rounded(pen * scale),
              rounded(-bounds.y * scale), bitmap);
    pen += face.advance(character) * run.size + run.letterSpacing;
  }
  return bitmap;
}

double SdlRasteriser::advance(char32_t character, bool bold) {
  return faces_[bold ? 1 : 0]->advance(character);
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::vector<Pixel> pixels(bitmap.pixels.begin(), bitmap.pixels.end());
  const auto surface =
      own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32,
                                             bitmap.width * 4, SDL_PIXELFORMAT_RGB888),
          SDL_FreeSurface, "cannot make a picture");
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throwSdlError("cannot save " + file.string());
}

}  // namespace pebblewick
