#include "hosts/window/window_video.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "hosts/window/window_layout.h"
#include "hosts/window/window_quiet.h"
#include "pc/render.h"
#include "pc/vga.h"

namespace {

constexpr int TextureWidth = 640;
constexpr int TextureHeight = 480;
// Room for a title bar and frame when the window's size is chosen.
constexpr int DecorationWidth = 16;
constexpr int DecorationHeight = 64;

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;
std::vector<uint32_t> Frame(TextureWidth * TextureHeight);
uint32_t PresentedGeneration = 0;
bool PresentedOnce = false;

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

// An OpenGL that rasterises on the CPU (as on a machine without a graphics driver).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int GlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(GlRenderer));
  return name != nullptr && (std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
                             std::strstr(name, "Software Rasterizer") != nullptr);
}

// Without a graphics card's device node OpenGL could only rasterise on the CPU; the probe is
// skipped then, since even a probing context leaves the rasteriser's threads behind.
bool GraphicsCardPresent() {
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
}

// The graphics card's renderer; but where OpenGL rasterises on the CPU, SDL's own software
// renderer, which copies straight into the window, costs a fraction of the time for each
// frame. A renderer the user names in SDL_RENDER_DRIVER is taken as it is.
SDL_Renderer* CreateRenderer() {
  if (!Set("SDL_RENDER_DRIVER")) {
    SDL_Renderer* card = GraphicsCardPresent() ? SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (card != nullptr && !RasterisesInSoftware(card)) return card;
    if (card != nullptr) SDL_DestroyRenderer(card);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* software = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE)) return software;
  }
  return SDL_CreateRenderer(Window, -1, 0);
}

int DefaultScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  return ChooseWindowScale(usable.w, usable.h, DecorationWidth, DecorationHeight);
}

}  // namespace

bool OpenWindowVideo(int scale, bool fullscreen, std::string* reason) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
  if (scale == 0) scale = DefaultScale();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Window = SDL_CreateWindow("VELDRAN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            WindowFrameWidth * scale, WindowFrameHeight * scale, flags);
  if (Window != nullptr) Renderer = CreateRenderer();
  if (Renderer != nullptr) {
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                TextureWidth, TextureHeight);
  }
  if (Texture == nullptr) {
    *reason = SDL_GetError();
    CloseWindowVideo();
    return false;
  }
  SDL_SetTextureScaleMode(Texture, SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(Window, WindowFrameWidth / 2, WindowFrameHeight / 2);
  return true;
}

void CloseWindowVideo() {
  if (Texture != nullptr) SDL_DestroyTexture(Texture);
  if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
  if (Window != nullptr) SDL_DestroyWindow(Window);
  Texture = nullptr;
  Renderer = nullptr;
  Window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void PresentWindowVideo() {
  if (Renderer == nullptr) return;
  PresentedGeneration = Vga.generation;
  PresentedOnce = true;
  int width = RenderWidth();
  int height = RenderHeight();
  RenderFrame(Frame.data());
  SDL_Rect source{0, 0, width, height};
  SDL_UpdateTexture(Texture, &source, Frame.data(), width * static_cast<int>(sizeof(uint32_t)));

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(Renderer, &outputWidth, &outputHeight);
  WindowRect place = PlaceScreen(outputWidth, outputHeight, width, height);
  SDL_Rect target{place.x, place.y, place.w, place.h};

  uint32_t border = RenderBorderRgb();
  SDL_SetRenderDrawColor(Renderer, (border >> 16) & 0xFF, (border >> 8) & 0xFF, border & 0xFF, 0xFF);
  SDL_RenderClear(Renderer);
  SDL_RenderCopy(Renderer, Texture, &source, &target);
  SDL_RenderPresent(Renderer);
}

void PresentWindowVideoIfChanged() {
  if (!PresentedOnce || Vga.generation != PresentedGeneration) PresentWindowVideo();
}

void ToggleWindowFullscreen() {
  if (Window == nullptr) return;
  bool full = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  PresentWindowVideo();
}

void HideWindowVideo() {
  if (Window != nullptr) SDL_HideWindow(Window);
}
