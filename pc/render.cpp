// SPDX-License-Identifier: GPL-2.0-or-later
// What the monitor shows, and what can be read on it.
//
// The text of mode 12h is what the program wrote as text (the adapter's cellText), in the
// cells that still show something: pictures, the cursor's underline and the shading between
// the letters add nothing to it and take nothing away.
#include "pc/render.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "pc/cp437.h"
#include "pc/rom_font.h"
#include "pc/vga.h"

namespace {

// For each plane, a byte's eight bits spread to eight bytes of colour-number bits.
struct PlaneExpansion {
  uint64_t spread[4][256];
  PlaneExpansion() {
    for (int p = 0; p < 4; ++p) {
      for (int v = 0; v < 256; ++v) {
        uint64_t s = 0;
        for (int bit = 0; bit < 8; ++bit) {
          if (v & (0x80 >> bit)) s |= uint64_t{1} << (8 * bit + p);
        }
        spread[p][v] = s;
      }
    }
  }
};

const PlaneExpansion& Expansion() {
  static const PlaneExpansion table;
  return table;
}

void PaletteRgb(const VgaState& vga, uint32_t rgb[16]) {
  for (int i = 0; i < 16; ++i) rgb[i] = EgaToRgb(vga.palette[i]);
}

// The colour numbers as pixels: number n is n.
struct ColourNumbers {
  uint8_t operator[](int n) const { return static_cast<uint8_t>(n); }
};

// Eight pixels of a line from their colour numbers, one a byte, the leftmost lowest.
void PutGroup(uint64_t numbers, const uint32_t* rgb, uint32_t* out) {
  for (int bit = 0; bit < 8; ++bit) out[bit] = rgb[(numbers >> (8 * bit)) & 15];
}

void PutGroup(uint64_t numbers, ColourNumbers, uint8_t* out) {
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(out, &numbers, 8);
}

// Rectangles here are in whole 8-pixel groups across: x and w are multiples of 8. Their
// bounds are copied first, since the stores into the frame might alias them. A pixel is
// colour[n] for colour number n: its RGB or the number itself.
template <typename Colours, typename Pixel>
void RenderGraphics(const VgaState& vga, const RenderRect& rect, const Colours& colour,
                    Pixel* pixels) {
  const PlaneExpansion& e = Expansion();
  const int top = rect.y, bottom = rect.y + rect.h, left = rect.x / 8, groups = rect.w / 8;
  for (int y = top; y < bottom; ++y) {
    Pixel* out = pixels + y * 640 + left * 8;
    const int first = y * VgaBytesPerLine + left;
    for (int offset = first; offset < first + groups; ++offset) {
      uint64_t numbers = e.spread[0][vga.planes[0][offset]] | e.spread[1][vga.planes[1][offset]] |
                         e.spread[2][vga.planes[2][offset]] | e.spread[3][vga.planes[3][offset]];
      PutGroup(numbers, colour, out);
      out += 8;
    }
  }
}

// The glyph line of a text cell: 16-line cells for 25 rows; for 50 rows each pixel line
// of the 8-line cell joins two lines of the 8x16 glyph, which keeps the letters readable.
uint8_t TextGlyphLine(bool fullHeight, uint8_t code, int line) {
  const uint8_t* glyph = &RomFont8x16[code * 16];
  if (fullHeight) return glyph[line];
  return glyph[2 * line] | glyph[2 * line + 1];
}

int CellHeight(const VgaState& vga) { return 400 / VgaShownTextRows(vga); }

template <typename Colours, typename Pixel>
void RenderTextMode(const VgaState& vga, const RenderRect& rect, const Colours& colour,
                    Pixel* pixels) {
  const int height = CellHeight(vga);
  const bool fullHeight = height == 16;
  const int top = rect.y, bottom = rect.y + rect.h, left = rect.x / 8,
            right = (rect.x + rect.w) / 8;
  for (int y = top; y < bottom; ++y) {
    const int row = y / height, line = y % height;
    Pixel* out = pixels + y * 640 + left * 8;
    for (int col = left; col < right; ++col) {
      uint16_t cell = vga.text[row * 80 + col];
      uint8_t attr = static_cast<uint8_t>(cell >> 8);
      Pixel fg = colour[attr & 15], bg = colour[attr >> 4];
      uint8_t bits = TextGlyphLine(fullHeight, static_cast<uint8_t>(cell), line);
      for (int x = 0; x < 8; ++x) *out++ = (bits & (0x80 >> x)) ? fg : bg;
    }
  }
}

// The first and last index at which two runs of bytes differ; false when they do not.
bool DifferingSpan(const uint8_t* a, const uint8_t* b, int count, int* first, int* last) {
  if (std::memcmp(a, b, count) == 0) return false;
  int i = 0, j = count - 1;
  while (a[i] == b[i]) ++i;
  while (a[j] == b[j]) --j;
  *first = i;
  *last = j;
  return true;
}

// Collects the changed bands of the screen: consecutive bands that changed join into one
// rectangle across all their changed columns; a band that did not change ends it. Bands are
// lines of mode 12h or rows of cells of mode 3, columns groups of 8 pixels.
class Bands {
 public:
  Bands(int bandHeight, std::vector<RenderRect>* out) : height_(bandHeight), out_(out) {}
  void Changed(int band, int firstColumn, int lastColumn) {
    if (band != last_ + 1 || last_ < 0) {
      Close();
      first_ = band;
      from_ = firstColumn;
      to_ = lastColumn;
    }
    last_ = band;
    if (firstColumn < from_) from_ = firstColumn;
    if (lastColumn > to_) to_ = lastColumn;
  }
  void Close() {
    if (last_ < 0) return;
    out_->push_back(RenderRect{from_ * 8, first_ * height_, (to_ - from_ + 1) * 8,
                               (last_ - first_ + 1) * height_});
    last_ = -1;
  }

 private:
  int height_;
  std::vector<RenderRect>* out_;
  int first_ = 0, last_ = -1, from_ = 0, to_ = 0;
};

void ChangedGraphics(const VgaState& shown, const VgaState& now, std::vector<RenderRect>* out) {
  Bands bands(1, out);
  for (int y = 0; y < 480; ++y) {
    int offset = y * VgaBytesPerLine;
    int first = VgaBytesPerLine, last = -1;
    for (int p = 0; p < 4; ++p) {
      int from, to;
      if (!DifferingSpan(&shown.planes[p][offset], &now.planes[p][offset], VgaBytesPerLine, &from,
                         &to))
        continue;
      if (from < first) first = from;
      if (to > last) last = to;
    }
    if (last >= 0) {
      bands.Changed(y, first, last);
    } else {
      bands.Close();
    }
  }
  bands.Close();
}

void ChangedText(const VgaState& shown, const VgaState& now, std::vector<RenderRect>* out) {
  Bands bands(CellHeight(now), out);
  for (int row = 0; row < VgaShownTextRows(now); ++row) {
    const auto* a = reinterpret_cast<const uint8_t*>(&shown.text[row * 80]);
    const auto* b = reinterpret_cast<const uint8_t*>(&now.text[row * 80]);
    int from, to;
    if (DifferingSpan(a, b, 80 * sizeof now.text[0], &from, &to)) {
      bands.Changed(row, from / 2, to / 2);
    } else {
      bands.Close();
    }
  }
  bands.Close();
}

void AppendCode(std::string* out, uint8_t code) { AppendUtf8(out, Cp437ToUnicode(code)); }

// A text cell shows one colour when its glyph is blank or full, or fg equals bg.
std::string TextModeText(const VgaState& vga) {
  std::string out;
  int rows = VgaShownTextRows(vga);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 80; ++col) {
      uint16_t cell = vga.text[row * 80 + col];
      uint8_t code = static_cast<uint8_t>(cell);
      uint8_t attr = static_cast<uint8_t>(cell >> 8);
      bool blank = code == 0 || code == 0x20 || code == 0xFF || code == 0xDB;
      if (blank || (attr & 15) == (attr >> 4)) {
        out.push_back(' ');
      } else {
        AppendCode(&out, code);
      }
    }
    out.push_back('\n');
  }
  return out;
}

// A cell of one colour: in each plane its sixteen bytes are all 0x00 or all 0xFF.
bool CellOfOneColour(const VgaState& vga, int row, int col) {
  for (int p = 0; p < 4; ++p) {
    uint8_t any = 0, all = 0xFF;
    for (int y = 0; y < 16; ++y) {
      uint8_t bits = vga.planes[p][(row * 16 + y) * VgaBytesPerLine + col];
      any |= bits;
      all &= bits;
    }
    if (any != 0 && all != 0xFF) return false;
  }
  return true;
}

// A cell shows the character written into it as text unless it is of one colour now
// (painted over, or the text in the colour of its background); a big letter's cell shows
// its letter whatever its own pixels are.
void AppendGraphicsCell(const VgaState& vga, int row, int col, std::string* out) {
  const uint16_t cell = vga.cellText[row * 80 + col];
  const bool shown = (cell & VgaCellBigText) != 0 ||
                     ((cell & VgaCellText) != 0 && !CellOfOneColour(vga, row, col));
  const uint8_t code = static_cast<uint8_t>(cell);
  if (!shown || code == 0xFF) {
    out->push_back(' ');
  } else {
    AppendCode(out, code);
  }
}

std::string GraphicsText(const VgaState& vga) {
  std::string out;
  for (int row = 0; row < VgaGraphicsTextRows; ++row) {
    for (int col = 0; col < 80; ++col) AppendGraphicsCell(vga, row, col, &out);
    out.push_back('\n');
  }
  return out;
}

}  // namespace

uint32_t EgaToRgb(uint8_t sixBit) {
  auto level = [&](int twoThirds, int oneThird) {
    return ((sixBit >> twoThirds) & 1) * 0xAAu + ((sixBit >> oneThird) & 1) * 0x55u;
  };
  return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

int RenderWidth(const VgaState&) { return 640; }

int RenderHeight(const VgaState& vga) { return vga.mode == 0x12 ? 480 : 400; }

namespace {

RenderRect RenderWholeScreen(const VgaState& vga) {
  return RenderRect{0, 0, 640, RenderHeight(vga)};
}

template <typename Colours, typename Pixel>
void RenderRectIn(const VgaState& vga, const RenderRect& rect, const Colours& colour,
                  Pixel* pixels) {
  if (vga.mode == 0x12) {
    RenderGraphics(vga, rect, colour, pixels);
  } else {
    RenderTextMode(vga, rect, colour, pixels);
  }
}

}  // namespace

void RenderFrameRect(const VgaState& vga, const RenderRect& rect, uint32_t* pixels) {
  uint32_t rgb[16];
  PaletteRgb(vga, rgb);
  const uint32_t* colour = rgb;
  RenderRectIn(vga, rect, colour, pixels);
}

void RenderFrame(const VgaState& vga, uint32_t* pixels) {
  RenderFrameRect(vga, RenderWholeScreen(vga), pixels);
}

void RenderColourNumbers(const VgaState& vga, uint8_t* numbers) {
  RenderRectIn(vga, RenderWholeScreen(vga), ColourNumbers{}, numbers);
}

std::vector<RenderRect> RenderChangedRects(const VgaState& shown, const VgaState& now) {
  std::vector<RenderRect> rects;
  bool samePicture = shown.mode == now.mode && VgaShownTextRows(shown) == VgaShownTextRows(now) &&
                     std::memcmp(shown.palette, now.palette, sizeof now.palette) == 0;
  if (!samePicture) {
    rects.push_back(RenderWholeScreen(now));
  } else if (now.mode == 0x12) {
    ChangedGraphics(shown, now, &rects);
  } else {
    ChangedText(shown, now, &rects);
  }
  return rects;
}

std::string RenderText(const VgaState& vga) {
  return vga.mode == 0x12 ? GraphicsText(vga) : TextModeText(vga);
}

int RenderWidth() { return RenderWidth(Vga); }
int RenderHeight() { return RenderHeight(Vga); }
void RenderFrame(uint32_t* pixels) { RenderFrame(Vga, pixels); }
uint32_t RenderBorderRgb() { return EgaToRgb(Vga.border); }
std::string RenderText() { return RenderText(Vga); }
