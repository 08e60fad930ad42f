// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hosts/window/window_icon.h"
#include "hosts/window/window_layout.h"
#include "hosts/window/window_quiet.h"
#include "hosts/window/window_x11.h"
#include "pc/render.h"
#include "pc/vga.h"

namespace {

constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;
// Room for a title bar and frame when the window's size is chosen.
constexpr int DecorationWidth = 16;
constexpr int DecorationHeight = 64;

SDL_Window* Window = nullptr;
std::vector<uint32_t> Frame(FrameWidth* FrameHeight);
SDL_Surface* FrameSurface = nullptr;  // Frame as a surface to blit from
// The adapter as it was last shown, to find what changed since.
VgaState Shown;
uint32_t ShownGeneration = 0;
bool WindowStale = true;  // the next present shows the whole window, border and all

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != 0;
}

// SDL falls back to drivers that draw into memory when no display can be reached; those
// count as no display unless the user asked for them by name.
bool DisplayReached(std::string* reason) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    *reason = "no video driver";
    return false;
  }
  bool virtualDriver = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                       std::strcmp(driver, "evdev") == 0;
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (!virtualDriver || (chosen != nullptr && std::strstr(chosen, driver) != nullptr)) return true;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  } else {
    *reason = "cannot connect to the display named by DISPLAY or WAYLAND_DISPLAY";
  }
  return false;
}

int DefaultScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  return ChooseWindowScale(usable.w, usable.h, DecorationWidth, DecorationHeight);
}

// A few small rectangles a second need no graphics card: should SDL's window surface be
// used on X11 (see window_x11 for when it is not), it goes straight to the server in shared
// memory. Without this SDL would put the surface into an OpenGL texture, which without a
// card means a rasteriser on the CPU with a thread per core. The environment variable
// SDL_FRAMEBUFFER_ACCELERATION still decides when set.
void ChooseFramebuffer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// Where the frame's rectangle goes in the window; the same scale across and down.
SDL_Rect Scaled(const RenderRect& r, const WindowRect& place, int width, int height) {
  auto across = [&](int x) {
    return place.x + static_cast<int>(static_cast<long long>(x) * place.w / width);
  };
  auto down = [&](int y) {
    return place.y + static_cast<int>(static_cast<long long>(y) * place.h / height);
  };
  return SDL_Rect{across(r.x), down(r.y), across(r.x + r.w) - across(r.x),
                  down(r.y + r.h) - down(r.y)};
}

// What the picture is drawn into: the X11 picture, or SDL's window surface.
SDL_Surface* Canvas() {
  if (!X11PictureOpen()) return SDL_GetWindowSurface(Window);
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(Window, &width, &height);
  return X11PictureSurface(width, height);
}

void Show(const std::vector<SDL_Rect>& rects, bool whole) {
  if (X11PictureOpen()) {
    ShowX11Picture(rects);
  } else if (whole) {
    SDL_UpdateWindowSurface(Window);
  } else {
    SDL_UpdateWindowSurfaceRects(Window, rects.data(), static_cast<int>(rects.size()));
  }
}

// Many changed places (a page drawn afresh) go as the one rectangle around them all.
std::vector<RenderRect> FewRects(std::vector<RenderRect> rects) {
  constexpr size_t MostRects = 8;
  if (rects.size() <= MostRects) return rects;
  int left = rects[0].x, right = rects[0].x + rects[0].w;
  for (const RenderRect& r : rects) {
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.w);
  }
  const RenderRect& last = rects.back();
  return {RenderRect{left, rects[0].y, right - left, last.y + last.h - rects[0].y}};
}

void SetIcon(SDL_Window* window) {
  std::vector<uint32_t> pixels = WindowIconPixels();
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), WindowIconSize, WindowIconSize, 32,
      WindowIconSize * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;  // the window works without one
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

bool OpenWindowVideo(int scale, bool fullscreen, std::string* reason) {
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      *reason = SDL_GetError();
      return false;
    }
  }
  if (!DisplayReached(reason)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  ChooseFramebuffer();
  if (scale == 0) scale = DefaultScale();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Window = SDL_CreateWindow("VELDRAN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            WindowFrameWidth * scale, WindowFrameHeight * scale, flags);
  if (Window != nullptr) {
    SetIcon(Window);
    FrameSurface = SDL_CreateRGBSurfaceWithFormatFrom(
        Frame.data(), FrameWidth, FrameHeight, 32, FrameWidth * static_cast<int>(sizeof(uint32_t)),
        SDL_PIXELFORMAT_RGB888);
  }
  // Without the X11 picture (another window system or visual) the window's SDL surface
  // serves instead, so either way is fine here.
  if (FrameSurface != nullptr) (void)OpenX11Picture(Window);
  if (FrameSurface == nullptr || Canvas() == nullptr) {
    *reason = SDL_GetError();
    CloseWindowVideo();
    return false;
  }
  SDL_SetWindowMinimumSize(Window, WindowFrameWidth / 2, WindowFrameHeight / 2);
  RepaintWindowVideo();
  return true;
}

void CloseWindowVideo() {
  CloseX11Picture();
  if (FrameSurface != nullptr) SDL_FreeSurface(FrameSurface);
  if (Window != nullptr) SDL_DestroyWindow(Window);
  FrameSurface = nullptr;
  Window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RepaintWindowVideo() { WindowStale = true; }

void SetWindowVideoTitle(const std::string& title) {
  if (Window != nullptr) SDL_SetWindowTitle(Window, title.c_str());
}

void PresentWindowVideo() {
  if (Window == nullptr) return;
  if (!WindowStale && Vga.generation == ShownGeneration) return;
  int width = RenderWidth(), height = RenderHeight();
  bool whole = WindowStale || Vga.border != Shown.border;
  std::vector<RenderRect> changed = whole ? std::vector<RenderRect>{RenderRect{0, 0, width, height}}
                                          : FewRects(RenderChangedRects(Shown, Vga));
  if (changed.empty()) {
    ShownGeneration = Vga.generation;
    return;
  }
  SDL_Surface* canvas = Canvas();
  if (canvas == nullptr) return;
  ShownGeneration = Vga.generation;
  WindowStale = false;
  for (const RenderRect& r : changed) RenderFrameRect(Vga, r, Frame.data());
  Shown = Vga;

  WindowRect place = PlaceScreen(canvas->w, canvas->h, width, height);
  // Shrunk below one pixel per screen pixel, a rectangle's edges would fall between window
  // pixels: the whole screen is scaled then.
  if (place.w < width) changed = {RenderRect{0, 0, width, height}};
  if (whole) {
    uint32_t border = RenderBorderRgb();
    SDL_FillRect(
        canvas, nullptr,
        SDL_MapRGB(canvas->format, (border >> 16) & 0xFF, (border >> 8) & 0xFF, border & 0xFF));
  }
  std::vector<SDL_Rect> targets;
  for (const RenderRect& r : changed) {
    SDL_Rect source{r.x, r.y, r.w, r.h};
    SDL_Rect target = Scaled(r, place, width, height);
    SDL_BlitScaled(FrameSurface, &source, canvas, &target);
    targets.push_back(target);
  }
  if (whole) targets = {SDL_Rect{0, 0, canvas->w, canvas->h}};
  Show(targets, whole);
}

void ToggleWindowFullscreen() {
  if (Window == nullptr) return;
  bool full =
      (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RepaintWindowVideo();
  PresentWindowVideo();
}

void HideWindowVideo() {
  if (Window != nullptr) SDL_HideWindow(Window);
}
