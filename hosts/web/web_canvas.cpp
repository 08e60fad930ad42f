// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_canvas.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "pc/render.h"
#include "pc/vga.h"

namespace {

EM_JS(void, WebDrawFrame, (const uint8_t* rgba, int width, int height), {
  VeldranPage.drawFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

bool Drawn = false;
uint32_t DrawnGeneration = 0;
const VgaState* DrawnScreen = nullptr;

}  // namespace

void PresentWebFrame(const VgaState& screen, bool force) {
  if (!force && Drawn && DrawnScreen == &screen && DrawnGeneration == screen.generation) return;
  int width = RenderWidth(screen), height = RenderHeight(screen);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  RenderFrame(screen, pixels.data());
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgba[4 * i] = static_cast<uint8_t>(pixels[i] >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(pixels[i] >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(pixels[i]);
    rgba[4 * i + 3] = 0xFF;
  }
  WebDrawFrame(rgba.data(), width, height);
  Drawn = true;
  DrawnScreen = &screen;
  DrawnGeneration = screen.generation;
}
