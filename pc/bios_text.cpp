// SPDX-License-Identifier: GPL-2.0-or-later
// Video BIOS text services: write string, read character, clear window, in the text
// mode (cells of character and attribute) and in mode 12h (glyphs drawn into the planes).
#include <algorithm>
#include <array>
#include <cstring>

#include "pc/bios_video.h"
#include "pc/fault.h"
#include "pc/rom_font.h"
#include "pc/vga.h"

namespace {

constexpr int CellBytes = 16 * VgaBytesPerLine;  // one text row of mode 12h in a plane

int ScreenRows() { return Vga.mode == 0x12 ? 30 : Vga.textRows; }

// The shown lines of mode 12h end at a cell boundary, so a text row is shown whole or not.
bool CellRowShown(int row) { return VgaPlaneOffsetShown(row * CellBytes); }

// Sets count bytes (at most a line) to 0 or 0xFF; finds out whether one of them was
// different, unless *differs already says so.
void FillBytes(uint8_t* bytes, bool ones, int count, bool* differs) {
  static const std::array<uint8_t, VgaBytesPerLine> Zeros{};
  static const std::array<uint8_t, VgaBytesPerLine> Ones = [] {
    std::array<uint8_t, VgaBytesPerLine> line;
    line.fill(0xFF);
    return line;
  }();
  if (!*differs) *differs = std::memcmp(bytes, ones ? Ones.data() : Zeros.data(), count) != 0;
  std::memset(bytes, ones ? 0xFF : 0x00, count);
}

// Draws the ROM glyph of code into cell (col, row) of mode 12h: set pixels colour attr&15
// (XOR into the screen when bit 7 is set), clear pixels 0 (or left alone for XOR). True
// when a byte on screen changed: in XOR every set bit changes one; otherwise the cell is
// first compared with what it is to become, and left alone when it already is that.
// The cell's text after the write: a glyph in colour 0 shows nothing, and one XORed over the
// same glyph takes it away.
void NoteCellWrite(uint8_t code, uint8_t attr, int row, int col) {
  if (row >= VgaGraphicsTextRows) return;
  const uint16_t now = Vga.cellText[row * 80 + col];
  if ((attr & 15) == 0) {
    if ((attr & 0x80) == 0) VgaNoteCellText(row, col, 0);
  } else if ((attr & 0x80) != 0 && (now & VgaCellText) != 0 && (now & 0xFF) == code) {
    VgaNoteCellText(row, col, 0);
  } else {
    VgaNoteCellText(row, col, code);
  }
}

bool DrawCell(uint8_t code, uint8_t attr, int row, int col) {
  NoteCellWrite(code, attr, row, col);
  const uint8_t* glyph = &RomFont8x16[code * 16];
  const int start = row * CellBytes + col;
  const int lines = std::min(16, (VgaPlaneBytes - start + VgaBytesPerLine - 1) / VgaBytesPerLine);
  uint8_t ink[4];
  for (int p = 0; p < 4; ++p) ink[p] = (attr >> p & 1) ? 0xFF : 0x00;
  if (attr & 0x80) {
    uint8_t flipped = 0;
    for (int y = 0; y < lines; ++y) {
      for (int p = 0; p < 4; ++p) {
        uint8_t bits = glyph[y] & ink[p];
        Vga.planes[p][start + y * VgaBytesPerLine] ^= bits;
        flipped |= bits;
      }
    }
    return flipped != 0 && CellRowShown(row);
  }
  uint8_t differs = 0;
  for (int y = 0; y < lines && differs == 0; ++y) {
    for (int p = 0; p < 4; ++p)
      differs |= Vga.planes[p][start + y * VgaBytesPerLine] ^ (glyph[y] & ink[p]);
  }
  if (differs == 0) return false;
  for (int y = 0; y < lines; ++y) {
    for (int p = 0; p < 4; ++p) Vga.planes[p][start + y * VgaBytesPerLine] = glyph[y] & ink[p];
  }
  return CellRowShown(row);
}

bool PutCell(uint8_t code, uint8_t attr, int row, int col) {
  if (Vga.mode == 0x12) return DrawCell(code, attr, row, col);
  if (row >= 50) return false;
  uint16_t& cell = Vga.text[row * 80 + col];
  uint16_t now = static_cast<uint16_t>(code | attr << 8);
  bool differs = cell != now;
  cell = now;
  return differs && row < VgaShownTextRows(Vga);
}

// True when a cell on screen changed.
bool FillCells(uint8_t attr, int left, int top, int right, int bottom) {
  bool differs = false;
  for (int row = top; row <= bottom; ++row) {
    if (Vga.mode == 0x12) {
      for (int col = left; col <= right; ++col) VgaNoteCellText(row, col, 0);
      uint8_t colour = attr & 15;
      bool rowDiffers = false;
      for (int y = 0; y < 16; ++y) {
        int offset = row * CellBytes + y * VgaBytesPerLine + left;
        for (int p = 0; p < 4; ++p)
          FillBytes(&Vga.planes[p][offset], colour >> p & 1, right - left + 1, &rowDiffers);
      }
      differs |= rowDiffers && CellRowShown(row);
    } else {
      for (int col = left; col <= right; ++col) {
        uint16_t& cell = Vga.text[row * 80 + col];
        uint16_t now = static_cast<uint16_t>(0x20 | attr << 8);
        differs |= cell != now && row < VgaShownTextRows(Vga);
        cell = now;
      }
    }
  }
  return differs;
}

// The teletype scroll at the bottom row: everything moves up one row, the new bottom
// row is blank. True when what is shown changed.
bool ScrollUpOne() {
  int rows = ScreenRows();
  bool differs = false;
  if (Vga.mode == 0x12) {
    int moved = (rows - 1) * CellBytes;
    for (auto& plane : Vga.planes) {
      differs |= std::memcmp(plane, plane + CellBytes, moved) != 0;
      std::memmove(plane, plane + CellBytes, moved);
    }
    std::memmove(Vga.cellText, Vga.cellText + 80, (rows - 1) * 80 * sizeof Vga.cellText[0]);
    differs |= FillCells(0, 0, rows - 1, 79, rows - 1);
  } else {
    size_t moved = (rows - 1) * 80 * sizeof Vga.text[0];
    differs = std::memcmp(Vga.text, Vga.text + 80, moved) != 0;
    std::memmove(Vga.text, Vga.text + 80, moved);
    differs |= FillCells(0x07, 0, rows - 1, 79, rows - 1);
  }
  return differs;
}

bool NewLine(int* row) {
  if (*row == ScreenRows() - 1) return ScrollUpOne();
  if (*row < 50) ++*row;
  return false;
}

}  // namespace

void BiosWriteString(uint8_t page, uint8_t attr, uint8_t row, uint8_t col, const uint8_t* chars,
                     int count) {
  PcCheckFpu();
  if (page != 0) return;
  int r = row, c = col;
  bool differs = false;
  for (int i = 0; i < count; ++i) {
    switch (chars[i]) {
      case 7:  // the bell: the write-string service sounds it, the screen is untouched
        break;
      case 8:
        if (c > 0) --c;
        break;
      case 10: differs |= NewLine(&r); break;
      case 13: c = 0; break;
      default:
        if (c < 80) differs |= PutCell(chars[i], attr, r, c);
        if (++c >= 80) {
          c = 0;
          differs |= NewLine(&r);
        }
        break;
    }
  }
  Vga.cursorRow = static_cast<uint8_t>(r);
  Vga.cursorCol = static_cast<uint8_t>(c);
  if (differs) VgaShownChanged();
}

uint8_t BiosReadCharAtCursor(uint8_t page) {
  if (page != 0) return 0;
  int row = Vga.cursorRow, col = Vga.cursorCol;
  if (col >= 80) return 0;
  if (Vga.mode != 0x12) return row < 50 ? static_cast<uint8_t>(Vga.text[row * 80 + col]) : 0;
  uint8_t pattern[16];
  for (int y = 0; y < 16; ++y) {
    int offset = row * CellBytes + y * VgaBytesPerLine + col;
    if (offset >= VgaPlaneBytes) return 0;
    pattern[y] = Vga.planes[0][offset] | Vga.planes[1][offset] | Vga.planes[2][offset] |
                 Vga.planes[3][offset];
  }
  for (int code = 0; code < 256; ++code) {
    if (std::memcmp(pattern, &RomFont8x16[code * 16], 16) == 0) return static_cast<uint8_t>(code);
  }
  return 0;
}

void BiosClearWindow(uint8_t attr, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
  PcCheckFpu();
  int lastRow = ScreenRows() - 1;
  int r = right > 79 ? 79 : right;
  int b = bottom > lastRow ? lastRow : bottom;
  if (left > r || top > b) return;
  if (FillCells(attr, left, top, r, b)) VgaShownChanged();
}
