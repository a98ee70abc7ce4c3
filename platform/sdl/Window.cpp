#include "platform/sdl/Window.h"

#include <SDL_image.h>

#include <utility>

#include "platform/display/Contacts.h"
#include "platform/paint/Painter.h"
#include "platform/sdl/Handle.h"

namespace pebblewick {
namespace {

/// In milliseconds. Not for ever, because a signal to quit does not always wake SDL.
constexpr int kUntilInput = 1000;
constexpr int kIconSize = 128;
constexpr SDL_Color kLetterbox{0x3B, 0x2A, 0x4D, 0xFF};

Handle<SDL_Window> openWindow(const std::string& title, SDL_Point size) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) == 0 && (display.w <= size.x || display.h <= size.y)) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    size = {display.w, display.h};  // without a window manager, nobody else would see to it
  }
  return own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags),
             SDL_DestroyWindow, "cannot open a window");
}

Duration sinceStart() { return std::chrono::milliseconds(SDL_GetTicks64()); }

}  // namespace

Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#if defined(__linux__) && !defined(__ANDROID__)
  // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("there is no display");
  // X11 takes finished pixels as they are; going through OpenGL would only slow the start.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

struct Window::Parts {
  Parts(const std::string& title, Runtime& given, SDL_Point size)
      : runtime(given), window(openWindow(title, size)) {
    painter.rasteriseAside();
    fitCanvas();
  }

  /// Returns the window's pixels, which SDL makes anew whenever its size has changed.
  SDL_Surface& fitCanvas();
  /// Puts part of the canvas on `screen`, unless it was painted there, and returns where it went.
  SDL_Rect show(const PixelRect& area, SDL_Surface& screen) const;
  void showCursor(Cursor wanted);
  /// Takes a place in the window as shares of its width and height.
  Point toStage(double across, double down) const;
  Point mouseToStage(int x, int y) const;
  void handle(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void handleWindow(const SDL_WindowEvent& event);

  Runtime& runtime;
  Handle<SDL_Window> window;
  Handle<SDL_Cursor> handCursor{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
  Painter painter{runtime.devices.rasteriser};
  Contacts contacts{runtime};
  SDL_Point output{};
  /// Where the canvas lies in the output.
  SDL_Rect picture{};
  Cursor cursor = Cursor::Arrow;
  /// The window must be drawn whole, whether or not the stage has changed.
  bool stale = true;
  /// The canvas is part of the window's pixels.
  bool direct = false;
  bool closed = false;
};

SDL_Surface& Window::Parts::fitCanvas() {
  SDL_Surface* screen = SDL_GetWindowSurface(window.get());
  if (!screen) throwSdlError("cannot draw");
  output = {screen->w, screen->h};
  // Where the window keeps pixels as the canvas does, the painter paints straight into them.
  const Uint32 format = screen->format->format;
  direct = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
           screen->pitch % sizeof(Pixel) == 0 && !SDL_MUSTLOCK(screen);
  if (direct) {
    painter.fitInto(PixelGrid{static_cast<Pixel*>(screen->pixels), screen->w, screen->h,
                              screen->pitch / static_cast<int>(sizeof(Pixel))});
  } else {
    painter.fitInto(output.x, output.y);
  }
  const PixelRect place = painter.place();
  picture = {place.left, place.top, place.width(), place.height()};
  return *screen;
}

SDL_Rect Window::Parts::show(const PixelRect& area, SDL_Surface& screen) const {
  SDL_Rect place{picture.x + area.left, picture.y + area.top, area.width(), area.height()};
  if (direct) return place;
  const Bitmap& canvas = painter.canvas();
  // SDL only reads the pixels.
  auto* corner = const_cast<Pixel*>(canvas.row(area.top) + area.left);
  const auto part =
      own(SDL_CreateRGBSurfaceWithFormatFrom(corner, area.width(), area.height(), 32,
                                             canvas.width * 4, SDL_PIXELFORMAT_RGB888),
          SDL_FreeSurface, "cannot draw");
  SDL_BlitSurface(part.get(), nullptr, &screen, &place);
  return place;
}

void Window::Parts::showCursor(Cursor wanted) {
  if (wanted == cursor) return;
  cursor = wanted;
  SDL_SetCursor(cursor == Cursor::Arrow || !handCursor ? SDL_GetDefaultCursor() : handCursor.get());
  SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

Point Window::Parts::toStage(double across, double down) const {
  return Point{across * output.x - picture.x, down * output.y - picture.y} *
         (kStage.width / picture.w);
}

Point Window::Parts::mouseToStage(int x, int y) const {
  SDL_Point size{};
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return toStage((x + 0.5) / size.x, (y + 0.5) / size.y);
}

void Window::Parts::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_APP_WILLENTERBACKGROUND: runtime.setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: runtime.setActive(true); break;
    case SDL_RENDER_DEVICE_RESET: stale = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_MOUSEMOTION:
      contacts.moved(Contacts::kMouse, mouseToStage(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      contacts.down(Contacts::kMouse, mouseToStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      contacts.up(Contacts::kMouse, mouseToStage(event.button.x, event.button.y));
      break;
    default: break;
  }
}

void Window::Parts::handleFinger(const SDL_TouchFingerEvent& finger) {
  // A touch pad moves the mouse pointer; its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const Point at = toStage(finger.x, finger.y);
  if (finger.type == SDL_FINGERDOWN) contacts.down(finger.fingerId, at);
  if (finger.type == SDL_FINGERMOTION) contacts.moved(finger.fingerId, at);
  if (finger.type == SDL_FINGERUP) contacts.up(finger.fingerId, at);
}

void Window::Parts::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitCanvas(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: stale = true; break;
    case SDL_WINDOWEVENT_LEAVE: contacts.mouseLeft(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: runtime.setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.setActive(true); break;
    default: break;
  }
}

Window::Window(const Video& /*video*/, const std::string& title, Runtime& runtime, int width,
               int height)
    : parts_(std::make_unique<Parts>(title, runtime, SDL_Point{width, height})) {}

Window::~Window() = default;

void Window::setIcon(const std::filesystem::path& svg) {
  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  if (!file) return;
  const Handle<SDL_Surface> icon(IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize), SDL_FreeSurface);
  SDL_RWclose(file);
  if (icon) SDL_SetWindowIcon(parts_->window.get(), icon.get());
}

void Window::run() {
  Runtime& runtime = parts_->runtime;
  const Duration epoch = sinceStart() - runtime.scheduler.now();
  const auto now = [&] { return sinceStart() - epoch; };

  Duration lastFrame = now();
  draw();
  while (!parts_->closed) {
    const Duration due = lastFrame + runtime.scheduler.frameLength();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now());
    int timeout = std::max(0, static_cast<int>(wait.count()));
    if (timeout == 0) {
      // Frames keep their beat, unless a whole one has been missed.
      lastFrame = -wait < runtime.scheduler.frameLength() ? due : now();
      runtime.scheduler.advanceTo(now());
      runtime.runFrame();
      if (!draw() && runtime.idle()) timeout = kUntilInput;
    }
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) {
      runtime.scheduler.advanceTo(now());
      parts_->handle(event);
    }
    // In the background the next frame may be a second away.
    if (parts_->stale) draw();
  }
}

bool Window::draw() {
  Parts& parts = *parts_;
  parts.showCursor(parts.runtime.stage.currentCursor());
  SDL_Surface& screen = parts.fitCanvas();
  const bool whole = std::exchange(parts.stale, false);
  if (whole) {
    SDL_FillRect(&screen, nullptr,
                 SDL_MapRGB(screen.format, kLetterbox.r, kLetterbox.g, kLetterbox.b));
    parts.painter.forget();
  }
  std::vector<SDL_Rect> changed;
  for (const PixelRect& area : parts.painter.paint(parts.runtime.stage.drawList())) {
    changed.push_back(parts.show(area, screen));
  }
  if (whole) changed = {{0, 0, screen.w, screen.h}};
  if (changed.empty()) return false;
  SDL_UpdateWindowSurfaceRects(parts.window.get(), changed.data(),
                               static_cast<int>(changed.size()));
  return true;
}

std::filesystem::path programFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : ".";
}

}  // namespace pebblewick
