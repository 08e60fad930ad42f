// What the monitor shows, and what can be read on it.
//
// Reading a cell of mode 12h: for each colour present in the cell, the pixels of that
// colour form a pattern that is looked up among the ROM glyphs. A cell of one colour is a
// space. When the patterns of several colours are glyphs (the half blocks and the
// bullet/inverse-bullet pairs are each other's inverse), the glyph of the highest colour
// number is taken: the program draws its text in a colour numbered above the cell's
// background. A cell whose patterns match no glyph reads as U+FFFD.
#include "pc/render.h"

#include <array>
#include <cstring>
#include <unordered_map>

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

struct PatternKey {
  std::array<uint8_t, 16> bytes;
  bool operator==(const PatternKey&) const = default;
};

struct PatternHash {
  size_t operator()(const PatternKey& k) const {
    uint64_t a, b;
    std::memcpy(&a, k.bytes.data(), 8);
    std::memcpy(&b, k.bytes.data() + 8, 8);
    return std::hash<uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};

// Glyph pattern -> character; of glyphs with the same pattern the printable one is kept.
const std::unordered_map<PatternKey, uint8_t, PatternHash>& GlyphCodes() {
  static const auto table = [] {
    std::unordered_map<PatternKey, uint8_t, PatternHash> codes;
    auto add = [&](int code) {
      PatternKey key;
      std::memcpy(key.bytes.data(), &RomFont8x16[code * 16], 16);
      codes.emplace(key, static_cast<uint8_t>(code));
    };
    for (int code = 0x20; code < 0x100; ++code) add(code);
    for (int code = 0x01; code < 0x20; ++code) add(code);
    return codes;
  }();
  return table;
}

void PaletteRgb(const VgaState& vga, uint32_t rgb[16]) {
  for (int i = 0; i < 16; ++i) rgb[i] = EgaToRgb(vga.palette[i]);
}

void RenderGraphics(const VgaState& vga, uint32_t* pixels) {
  uint32_t rgb[16];
  PaletteRgb(vga, rgb);
  const PlaneExpansion& e = Expansion();
  for (int offset = 0; offset < 480 * VgaBytesPerLine; ++offset) {
    uint64_t colours = e.spread[0][vga.planes[0][offset]] | e.spread[1][vga.planes[1][offset]] |
                       e.spread[2][vga.planes[2][offset]] | e.spread[3][vga.planes[3][offset]];
    for (int bit = 0; bit < 8; ++bit) pixels[bit] = rgb[(colours >> (8 * bit)) & 15];
    pixels += 8;
  }
}

// The glyph line of a text cell: 16-line cells for 25 rows; for 50 rows each pixel line
// of the 8-line cell joins two lines of the 8x16 glyph, which keeps the letters readable.
uint8_t TextGlyphLine(const VgaState& vga, uint8_t code, int line) {
  const uint8_t* glyph = &RomFont8x16[code * 16];
  if (vga.textRows <= 25) return glyph[line];
  return glyph[2 * line] | glyph[2 * line + 1];
}

int CellHeight(const VgaState& vga) { return vga.textRows <= 25 ? 16 : 8; }

void RenderTextMode(const VgaState& vga, uint32_t* pixels) {
  uint32_t rgb[16];
  PaletteRgb(vga, rgb);
  int height = CellHeight(vga);
  int rows = 400 / height;
  for (int row = 0; row < rows; ++row) {
    for (int line = 0; line < height; ++line) {
      uint32_t* out = pixels + (row * height + line) * 640;
      for (int col = 0; col < 80; ++col) {
        uint16_t cell = vga.text[row * 80 + col];
        uint8_t attr = static_cast<uint8_t>(cell >> 8);
        uint32_t fg = rgb[attr & 15], bg = rgb[attr >> 4];
        uint8_t bits = TextGlyphLine(vga, static_cast<uint8_t>(cell), line);
        for (int x = 0; x < 8; ++x) *out++ = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

void AppendCode(std::string* out, uint8_t code) { AppendUtf8(out, Cp437ToUnicode(code)); }

// A text cell shows one colour when its glyph is blank or full, or fg equals bg.
std::string TextModeText(const VgaState& vga) {
  std::string out;
  int rows = vga.textRows <= 25 ? 25 : 50;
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

void AppendGraphicsCell(const VgaState& vga, int row, int col, std::string* out) {
  uint8_t colours[16][8];
  uint16_t present = 0;
  const PlaneExpansion& e = Expansion();
  for (int y = 0; y < 16; ++y) {
    int offset = (row * 16 + y) * VgaBytesPerLine + col;
    uint64_t c = e.spread[0][vga.planes[0][offset]] | e.spread[1][vga.planes[1][offset]] |
                 e.spread[2][vga.planes[2][offset]] | e.spread[3][vga.planes[3][offset]];
    for (int x = 0; x < 8; ++x) {
      colours[y][x] = static_cast<uint8_t>(c >> (8 * x)) & 15;
      present |= static_cast<uint16_t>(1u << colours[y][x]);
    }
  }
  if ((present & (present - 1)) == 0) {
    out->push_back(' ');
    return;
  }
  const auto& glyphs = GlyphCodes();
  for (int colour = 15; colour >= 0; --colour) {
    if ((present & (1u << colour)) == 0) continue;
    PatternKey key;
    for (int y = 0; y < 16; ++y) {
      uint8_t bits = 0;
      for (int x = 0; x < 8; ++x) {
        if (colours[y][x] == colour) bits |= static_cast<uint8_t>(0x80 >> x);
      }
      key.bytes[y] = bits;
    }
    auto found = glyphs.find(key);
    if (found == glyphs.end()) continue;
    AppendCode(out, found->second);
    return;
  }
  AppendUtf8(out, U'\uFFFD');
}

std::string GraphicsText(const VgaState& vga) {
  std::string out;
  for (int row = 0; row < 30; ++row) {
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

void RenderFrame(const VgaState& vga, uint32_t* pixels) {
  if (vga.mode == 0x12) {
    RenderGraphics(vga, pixels);
  } else {
    RenderTextMode(vga, pixels);
  }
}

std::string RenderText(const VgaState& vga) {
  return vga.mode == 0x12 ? GraphicsText(vga) : TextModeText(vga);
}

int RenderWidth() { return RenderWidth(Vga); }
int RenderHeight() { return RenderHeight(Vga); }
void RenderFrame(uint32_t* pixels) { RenderFrame(Vga, pixels); }
uint32_t RenderBorderRgb() { return EgaToRgb(Vga.border); }
std::string RenderText() { return RenderText(Vga); }
