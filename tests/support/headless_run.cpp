// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/headless_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "hosts/headless/runner.h"

namespace {

// Set by RunHeadless once the run has returned and read through LastRunDir; empty before the first
// run.
std::string LastDir;

// Owns the directories made by MakeTempDir. The error_code form of remove_all is used so that a
// directory that is already gone or can't be removed doesn't throw from the destructor.
struct TempDirs {
  std::vector<std::string> paths;
  ~TempDirs() {
    std::error_code ignored;
    for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
  }
};

// A local static is built on first use and destroyed at normal exit, which is when the directories
// go.
TempDirs& Temporaries() {
  static TempDirs dirs;
  return dirs;
}

// Looks only at the options before the first token and leaves value untouched when it returns
// false. With {"--dir", "d", "2"}, "--dir" gives "d", while "--out" runs out of pairs and gives
// false.
bool Names(const std::vector<std::string>& args, const std::string& option, std::string* value) {
  // Each option is followed by its value.
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i].compare(0, 2, "--") != 0) return false;  // the tokens have begun
    if (args[i] == option) {
      *value = args[i + 1];
      return true;
    }
  }
  return false;
}

// A file that can't be opened reads as an empty string, with no error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The code points of a UTF-8 line, each kept as its own UTF-8 piece.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < line.size();) {
    auto lead = static_cast<uint8_t>(line[i]);
    // The lead byte gives the length: 0x41 is one byte, 0xC3 two, 0xE2 three, 0xF0 four. The line
    // must be valid UTF-8 and start on a lead byte.
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.push_back(line.substr(i, n));
    i += n;
  }
  return chars;
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veldran-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so pattern holds the finished path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  Temporaries().paths.push_back(pattern);
  return pattern;
}

HeadlessResult RunHeadless(const std::vector<std::string>& args, int entryTextRows) {
  std::vector<std::string> full;
  std::string value;
  // Only whether the option is named matters here; the value found is not used.
  if (!Names(args, "--out", &value)) full.insert(full.end(), {"--out", MakeTempDir()});
  if (!Names(args, "--dir", &value)) full.insert(full.end(), {"--dir", MakeTempDir()});
  if (!Names(args, "--clock", &value)) full.insert(full.end(), {"--clock", "2011-07-07T12:00:00"});
  std::string speakerLog;
  // When the caller names the log, speakerLog receives that path, so the file read back below is
  // the right one either way.
  if (!Names(args, "--speaker-log", &speakerLog)) {
    speakerLog = MakeTempDir() + "/speaker.log";
    full.insert(full.end(), {"--speaker-log", speakerLog});
  }
  // The defaults go in front because the caller's arguments may end in tokens, and options are
  // recognised only before those.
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
    // A row that is negative or past the end matches no line and gives an empty string.
    if (i == row) return line;
  }
  return "";
}

std::string DumpCells(const std::string& dump, int row, int col, int count) {
  std::vector<std::string> chars = Characters(DumpRow(dump, row));
  std::string cells;
  // Columns count characters, not bytes. Those outside the row are dropped, so column 78 with
  // count 5 in an 80-character row gives two characters.
  for (int i = col; i < col + count && i < static_cast<int>(chars.size()); ++i) {
    if (i >= 0) cells += chars[i];
  }
  return cells;
}

uint32_t DumpPixelRgb(const HeadlessResult& r, const std::string& name, int x, int y) {
  DecodedPng png = DecodePngFile(r.outDir + "/" + name + ".png");
  if (!png.error.empty()) throw std::runtime_error(name + ".png: " + png.error);
  if (x < 0 || y < 0 || x >= png.width || y >= png.height) {
    throw std::out_of_range(name + ".png: pixel outside the picture");
  }
  // Pixels lie row by row: in a picture 640 wide, x 3 and y 2 is index 1283.
  return png.pixels[static_cast<size_t>(y) * png.width + x];
}
