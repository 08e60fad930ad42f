// SPDX-License-Identifier: GPL-2.0-or-later
// Files on the disc of the headless runs: reading, writing and listing them, and the
// texts of a run's design-data and configuration files.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The names in a directory, sorted.
inline std::vector<std::string> DirNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Lines as a DOS text file has them.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The lines of a DOS text file, each ended by CR LF; a last line without its end is not one.
inline std::vector<std::string> DosLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The first line of every design-data file for the runs' default clock, 7 July 2011.
inline const char* const DataHeader = "Design data from VELDRAN.EXE  Thr  7/07/2011";

// The configuration file as the program's defaults make it, before any dish result exists.
inline const std::vector<std::string> DefaultConfigLines = {
    " 2.000 ", " 0.000 ", " 15.00 ", " 2.000 ", " 11.00 ", " 0.000 ", " 0.000 ", " 0.000 ",
    " 0.000 ", " 0.000 ", " 1.296 ", " 10.00 ", " 5.000 ", " 0.500 ", " 1.250 ", " 250.0 ",
    " 0.550 ", " 1.296 ", " 1.540 ", " 23.10 ", " 10.00 ", " 20.00 ", " 22.86 ", " 10.16 ",
    " 20.00 ", " 10.00 ", " 20.00 ", " 0.435 ", " 12.00 ", " 10.00 ", " 14.55 ", " 300.0 ",
    " 10.00 ", " 10.00 ", " 20.00 ", " 0.000 ", " 17.00 ", " 3.000 ", " 0.144 ", " 0.432 ",
    // the offset dish's inputs after the forty
    " 10.37 ", " 600.0 ", " 650.0 ", " 57.00 ",
    // and the receive system's
    " 100.0 ", " 1.000 ", " 0.000 ", " 290.0 ", " 0.000 ", " 0.000 "};
