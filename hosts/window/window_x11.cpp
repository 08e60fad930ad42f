// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdint>
#include <vector>

namespace {

// Xlib's functions, taken from the library SDL has loaded.
struct Xlib {
  GC (*CreateGC)(Display*, Drawable, unsigned long, XGCValues*);
  int (*FreeGC)(Display*, GC);
  XImage* (*CreateImage)(Display*, Visual*, unsigned int, int, int, char*, unsigned int,
                         unsigned int, int, int);
  int (*PutImage)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int, unsigned int);
  int (*Flush)(Display*);
  Status (*GetWindowAttributes)(Display*, ::Window, XWindowAttributes*);
};

void* Library = nullptr;
Xlib X{};
Display* Connection = nullptr;
::Window Target = 0;
// Doubles as the open flag: it is set as the last step of a successful OpenX11Picture, and
// X11PictureOpen and X11PictureSurface test it.
GC Context = nullptr;
Visual* TargetVisual = nullptr;
int TargetDepth = 0;
XImage* Image = nullptr;
// Surface and Image are two views of the memory in Pixels, so what is drawn through the SDL
// surface is what PutImage reads. Neither may outlive a reallocation of Pixels.
SDL_Surface* Surface = nullptr;
std::vector<uint32_t> Pixels;

template <typename F>
bool Find(F* function, const char* name) {
  *function = reinterpret_cast<F>(dlsym(Library, name));
  return *function != nullptr;
}

bool LoadXlib() {
  Library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (Library == nullptr) return false;
  return Find(&X.CreateGC, "XCreateGC") && Find(&X.FreeGC, "XFreeGC") &&
         Find(&X.CreateImage, "XCreateImage") && Find(&X.PutImage, "XPutImage") &&
         Find(&X.Flush, "XFlush") && Find(&X.GetWindowAttributes, "XGetWindowAttributes");
}

// XDestroyImage would also free the data it points to, which belongs to the vector, hence the null
// pointer first. Pixels itself keeps its memory here.
void FreeImage() {
  if (Surface != nullptr) SDL_FreeSurface(Surface);
  Surface = nullptr;
  if (Image != nullptr) {
    Image->data = nullptr;  // the pixels are ours
    XDestroyImage(Image);
  }
  Image = nullptr;
}

}  // namespace

bool OpenX11Picture(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the structure to know its layout, so it must be filled in before
  // the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (!LoadXlib()) {
    CloseX11Picture();
    return false;
  }
  Connection = info.info.x11.display;
  Target = info.info.x11.window;
  XWindowAttributes attributes;
  // These masks put a pixel as 0x00RRGGBB, the layout of SDL_PIXELFORMAT_RGB888, so pixels need no
  // colour conversion: pure red is 0xFF0000 in both.
  if (X.GetWindowAttributes(Connection, Target, &attributes) == 0 ||
      attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
      attributes.visual->blue_mask != 0xFF) {
    CloseX11Picture();
    return false;
  }
  TargetVisual = attributes.visual;
  TargetDepth = attributes.depth;
  Context = X.CreateGC(Connection, Target, 0, nullptr);
  return true;
}

void CloseX11Picture() {
  // The image and the context go before dlclose, as freeing them runs code in the library. The
  // display and the window are SDL's and are only forgotten. This also cleans up after an open
  // that failed halfway, since null members are skipped.
  FreeImage();
  if (Context != nullptr) X.FreeGC(Connection, Context);
  Context = nullptr;
  if (Library != nullptr) dlclose(Library);
  Library = nullptr;
  Connection = nullptr;
  Target = 0;
  Pixels.clear();
}

bool X11PictureOpen() { return Context != nullptr; }

SDL_Surface* X11PictureSurface(int width, int height) {
  if (Context == nullptr || width <= 0 || height <= 0) return nullptr;
  // A surface handed out earlier stays valid only until a call with another size, which frees it.
  if (Surface != nullptr && Surface->w == width && Surface->h == height) return Surface;
  FreeImage();
  // For 640 x 400 this is 256000 pixels, with rows of 2560 bytes.
  Pixels.assign(static_cast<size_t>(width) * height, 0);
  char* data = reinterpret_cast<char*>(Pixels.data());
  Image = X.CreateImage(Connection, TargetVisual, static_cast<unsigned int>(TargetDepth), ZPixmap,
                        0, data, static_cast<unsigned int>(width),
                        static_cast<unsigned int>(height), 32, width * 4);
  // The server's format for this depth decides the bits per pixel; a packed 24 would not match the
  // four bytes per pixel of the buffer.
  if (Image == nullptr || Image->bits_per_pixel != 32) {
    FreeImage();
    return nullptr;
  }
  // The pixels are in this machine's byte order; Xlib reorders them for the server.
  const uint32_t one = 1;
  // The lowest byte of 1 comes first in memory only on a little-endian machine.
  Image->byte_order = *reinterpret_cast<const uint8_t*>(&one) == 1 ? LSBFirst : MSBFirst;
  Surface = SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4,
                                               SDL_PIXELFORMAT_RGB888);
  if (Surface == nullptr) FreeImage();
  return Surface;
}

void ShowX11Picture(const std::vector<SDL_Rect>& rects) {
  if (Image == nullptr) return;
  for (const SDL_Rect& r : rects) {
    if (r.w <= 0 || r.h <= 0) continue;
    // Source and destination corners are equal because the picture covers the window one to one.
    X.PutImage(Connection, Target, Context, Image, r.x, r.y, r.x, r.y,
               static_cast<unsigned int>(r.w), static_cast<unsigned int>(r.h));
  }
  // PutImage may leave requests in Xlib's buffer; one flush after the loop sends them together
  // without waiting for a reply.
  X.Flush(Connection);
}
