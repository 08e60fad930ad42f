// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_canvas.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/render.h"
#include "pc/vga.h"

namespace {

// Draws a rectangle of RGBA pixels at (x, y) of a canvas of width x height.
// clang-format off
EM_JS(void, WebDrawRect, (const uint8_t* rgba, int x, int y, int w, int h, int width, int height), {
  VeldranPage.drawRect(HEAPU8.subarray(rgba, rgba + w * h * 4), x, y, w, h, width, height);
});
// clang-format on

// The screen's text, as the headless runner dumps it, for the page's screen readers.
// clang-format off
EM_JS(void, WebScreenText, (const char* text), { VeldranPage.screenText(UTF8ToString(text)); });
// clang-format on

// What the canvas shows: the adapter's state it was drawn from, and its pixels.
std::unique_ptr<VgaState> Shown;
std::vector<uint32_t> Frame;
std::vector<uint8_t> Rgba;
std::string ShownText;

// Lower than the smallest character cell (the 50-row text mode's 8 lines), a changed
// rectangle is the cursor's blink: the text is read again only after larger changes, since
// reading it costs more than drawing the blink.
constexpr int SmallestCharacterHeight = 8;

bool MayChangeText(const std::vector<RenderRect>& rects) {
  for (const RenderRect& rect : rects) {
    if (rect.h >= SmallestCharacterHeight) return true;
  }
  return false;
}

void Draw(const RenderRect& rect, int width, int height) {
  Rgba.resize(static_cast<size_t>(rect.w) * rect.h * 4);
  uint8_t* out = Rgba.data();
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    const uint32_t* row = &Frame[static_cast<size_t>(y) * width];
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      *out++ = static_cast<uint8_t>(row[x] >> 16);
      *out++ = static_cast<uint8_t>(row[x] >> 8);
      *out++ = static_cast<uint8_t>(row[x]);
      *out++ = 0xFF;
    }
  }
  WebDrawRect(Rgba.data(), rect.x, rect.y, rect.w, rect.h, width, height);
}

}  // namespace

// Only the rectangles in which the screen changed are converted and drawn.
void PresentWebFrame(const VgaState& screen, bool force) {
  int width = RenderWidth(screen), height = RenderHeight(screen);
  bool whole = force || !Shown || Frame.size() != static_cast<size_t>(width) * height;
  std::vector<RenderRect> rects;
  if (whole) {
    Frame.resize(static_cast<size_t>(width) * height);
    rects.push_back(RenderRect{0, 0, width, height});
  } else {
    rects = RenderChangedRects(*Shown, screen);
    if (rects.empty()) return;
  }
  for (const RenderRect& rect : rects) {
    RenderFrameRect(screen, rect, Frame.data());
    Draw(rect, width, height);
  }
  if (!Shown) Shown = std::make_unique<VgaState>();
  *Shown = screen;
  if (!MayChangeText(rects)) return;
  std::string text = RenderText(screen);
  if (text != ShownText) {
    ShownText = text;
    WebScreenText(ShownText.c_str());
  }
}
