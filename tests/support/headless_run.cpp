// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/headless_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "hosts/headless/runner.h"

namespace {

std::string LastDir;

struct TempDirs {
  std::vector<std::string> paths;
  ~TempDirs() {
    std::error_code ignored;
    for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
  }
};

TempDirs& Temporaries() {
  static TempDirs dirs;
  return dirs;
}

bool Names(const std::vector<std::string>& args, const std::string& option, std::string* value) {
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i].compare(0, 2, "--") != 0) return false;  // the tokens have begun
    if (args[i] == option) {
      *value = args[i + 1];
      return true;
    }
    ++i;
  }
  return false;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

uint32_t BigEndian(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3]));
}

uint32_t Crc32Of(const std::string& s, size_t from, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < from + size; ++i) {
    c ^= static_cast<uint8_t>(s[i]);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// The code points of a UTF-8 line, each kept as its own UTF-8 piece.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < line.size();) {
    auto lead = static_cast<uint8_t>(line[i]);
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.push_back(line.substr(i, n));
    i += n;
  }
  return chars;
}

// Deflate data, read least significant bit first.
class BitReader {
 public:
  BitReader(const std::string& data, size_t at) : data_(data), at_(at) {}
  bool Bits(int count, uint32_t* value) {
    *value = 0;
    for (int i = 0; i < count; ++i) {
      if (at_ >= data_.size()) return false;
      uint32_t bit = (static_cast<uint8_t>(data_[at_]) >> used_) & 1;
      *value |= bit << i;
      if (++used_ == 8) {
        used_ = 0;
        ++at_;
      }
    }
    return true;
  }
  // A Huffman code, most significant bit first, extended by `count` bits.
  bool More(int count, uint32_t* code) {
    for (int i = 0; i < count; ++i) {
      uint32_t bit;
      if (!Bits(1, &bit)) return false;
      *code = *code << 1 | bit;
    }
    return true;
  }
  void AlignToByte() {
    if (used_ != 0) {
      used_ = 0;
      ++at_;
    }
  }
  size_t& Position() { return at_; }

 private:
  const std::string& data_;
  size_t at_;
  int used_ = 0;
};

// The literal/length symbol of the fixed code.
bool FixedSymbol(BitReader* in, int* symbol) {
  uint32_t code = 0;
  if (!in->More(7, &code)) return false;
  if (code <= 0x17) {
    *symbol = 256 + static_cast<int>(code);
    return true;
  }
  if (!in->More(1, &code)) return false;
  if (code >= 0x30 && code <= 0xBF) {
    *symbol = static_cast<int>(code - 0x30);
    return true;
  }
  if (code >= 0xC0 && code <= 0xC7) {
    *symbol = 280 + static_cast<int>(code - 0xC0);
    return true;
  }
  if (!in->More(1, &code)) return false;
  *symbol = 144 + static_cast<int>(code - 0x190);
  return code >= 0x190 && code <= 0x1FF;
}

// Inflates stored and fixed-code blocks (what the runner writes); at ends after the stream.
bool Inflate(const std::string& zlib, size_t* at, std::string* raw, std::string* error) {
  static const int LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static const int DistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                       33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static const int DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  BitReader in(zlib, *at);
  for (uint32_t last = 0; last == 0;) {
    uint32_t type;
    if (!in.Bits(1, &last) || !in.Bits(2, &type)) {
      *error = "truncated deflate stream";
      return false;
    }
    if (type == 0) {
      in.AlignToByte();
      size_t& p = in.Position();
      if (p + 4 > zlib.size()) {
        *error = "truncated stored block";
        return false;
      }
      size_t len = static_cast<uint8_t>(zlib[p]) | static_cast<uint8_t>(zlib[p + 1]) << 8;
      size_t nlen = static_cast<uint8_t>(zlib[p + 2]) | static_cast<uint8_t>(zlib[p + 3]) << 8;
      if ((len ^ 0xFFFF) != nlen || p + 4 + len > zlib.size()) {
        *error = "bad stored block";
        return false;
      }
      *raw += zlib.substr(p + 4, len);
      p += 4 + len;
      continue;
    }
    if (type != 1) {
      *error = "a block type the runner does not write";
      return false;
    }
    for (;;) {
      int symbol;
      if (!FixedSymbol(&in, &symbol) || symbol > 285) {
        *error = "bad code in a fixed block";
        return false;
      }
      if (symbol < 256) {
        raw->push_back(static_cast<char>(symbol));
        continue;
      }
      if (symbol == 256) break;
      uint32_t extra, distanceCode = 0, distanceExtra;
      int l = symbol - 257;
      if (!in.Bits(LengthExtra[l], &extra) || !in.More(5, &distanceCode) || distanceCode > 29 ||
          !in.Bits(DistanceExtra[distanceCode], &distanceExtra)) {
        *error = "bad match in a fixed block";
        return false;
      }
      size_t length = LengthBase[l] + extra;
      size_t distance = DistanceBase[distanceCode] + distanceExtra;
      if (distance > raw->size()) {
        *error = "match before the start";
        return false;
      }
      for (size_t i = 0; i < length; ++i) raw->push_back((*raw)[raw->size() - distance]);
    }
  }
  in.AlignToByte();
  *at = in.Position();
  return true;
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veldran-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  Temporaries().paths.push_back(pattern);
  return pattern;
}

HeadlessResult RunHeadless(const std::vector<std::string>& args, int entryTextRows) {
  std::vector<std::string> full;
  std::string value;
  if (!Names(args, "--out", &value)) full.insert(full.end(), {"--out", MakeTempDir()});
  if (!Names(args, "--dir", &value)) full.insert(full.end(), {"--dir", MakeTempDir()});
  if (!Names(args, "--clock", &value)) full.insert(full.end(), {"--clock", "2011-07-07T12:00:00"});
  std::string speakerLog;
  if (!Names(args, "--speaker-log", &speakerLog)) {
    speakerLog = MakeTempDir() + "/speaker.log";
    full.insert(full.end(), {"--speaker-log", speakerLog});
  }
  full.insert(full.end(), args.begin(), args.end());

  std::ostringstream out, err;
  HeadlessExtras extras;
  extras.entryTextRows = entryTextRows;
  HeadlessOutcome outcome;
  HeadlessResult result;
  result.exitStatus = HeadlessMain(full, out, err, extras, &outcome);
  result.errors = err.str();
  result.outDir = outcome.outDir;
  for (const std::string& name : outcome.dumpNames) {
    result.dumps[name] = ReadFile(outcome.outDir + "/" + name + ".txt");
  }
  result.speakerLog = ReadFile(speakerLog);
  LastDir = outcome.directory;
  return result;
}

std::string LastRunDir() { return LastDir; }

std::string DumpRow(const std::string& dump, int row) {
  std::istringstream lines(dump);
  std::string line;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i == row) return line;
  }
  return "";
}

std::string DumpCells(const std::string& dump, int row, int col, int count) {
  std::vector<std::string> chars = Characters(DumpRow(dump, row));
  std::string cells;
  for (int i = col; i < col + count && i < static_cast<int>(chars.size()); ++i) {
    if (i >= 0) cells += chars[i];
  }
  return cells;
}

DecodedPng DecodePngFile(const std::string& path) {
  DecodedPng png;
  std::string file = ReadFile(path);
  if (file.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
    png.error = "no PNG signature";
    return png;
  }
  std::string zlib;
  int bitDepth = 0, colourType = 0;
  for (size_t at = 8; at + 12 <= file.size();) {
    uint32_t size = BigEndian(file, at);
    if (at + 12 + size > file.size()) {
      png.error = "chunk beyond the end";
      return png;
    }
    std::string type = file.substr(at + 4, 4);
    if (BigEndian(file, at + 8 + size) != Crc32Of(file, at + 4, size + 4)) {
      png.error = "bad CRC in " + type;
      return png;
    }
    if (type == "IHDR") {
      png.width = static_cast<int>(BigEndian(file, at + 8));
      png.height = static_cast<int>(BigEndian(file, at + 12));
      bitDepth = static_cast<uint8_t>(file[at + 16]);
      colourType = static_cast<uint8_t>(file[at + 17]);
    } else if (type == "IDAT") {
      zlib += file.substr(at + 8, size);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + size;
  }
  if (bitDepth != 8 || colourType != 2) {
    png.error = "not 8-bit RGB";
    return png;
  }
  if (zlib.size() < 6 || ((static_cast<uint8_t>(zlib[0]) << 8) | static_cast<uint8_t>(zlib[1])) % 31 != 0) {
    png.error = "bad zlib header";
    return png;
  }
  std::string raw;
  size_t at = 2;
  if (!Inflate(zlib, &at, &raw, &png.error)) return png;
  uint32_t a = 1, b = 0;
  for (char c : raw) {
    a = (a + static_cast<uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  if (at + 4 > zlib.size() || BigEndian(zlib, at) != (b << 16 | a)) {
    png.error = "bad Adler-32";
    return png;
  }
  size_t stride = 1 + 3 * static_cast<size_t>(png.width);
  if (raw.size() != stride * png.height) {
    png.error = "wrong amount of image data";
    return png;
  }
  for (int y = 0; y < png.height; ++y) {
    if (raw[y * stride] != 0) {
      png.error = "unexpected filter";
      png.pixels.clear();
      return png;
    }
    for (int x = 0; x < png.width; ++x) {
      size_t p = y * stride + 1 + 3 * x;
      png.pixels.push_back(static_cast<uint32_t>(static_cast<uint8_t>(raw[p])) << 16 |
                           static_cast<uint32_t>(static_cast<uint8_t>(raw[p + 1])) << 8 |
                           static_cast<uint8_t>(raw[p + 2]));
    }
  }
  return png;
}

uint32_t DumpPixelRgb(const HeadlessResult& r, const std::string& name, int x, int y) {
  DecodedPng png = DecodePngFile(r.outDir + "/" + name + ".png");
  if (!png.error.empty()) throw std::runtime_error(name + ".png: " + png.error);
  if (x < 0 || y < 0 || x >= png.width || y >= png.height) {
    throw std::out_of_range(name + ".png: pixel outside the picture");
  }
  return png.pixels[static_cast<size_t>(y) * png.width + x];
}
