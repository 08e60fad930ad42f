// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_options.h"

#include <string_view>

#include "hosts/common/template_writer.h"

namespace {

bool ParseScale(std::string_view text, int* scale) {
  if (text.empty() || text.size() > 2) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > WindowMaxScale) return false;
  *scale = value;
  return true;
}

WindowCommandLine Invalid(std::string error) {
  WindowCommandLine line;
  line.command = WindowCommand::Invalid;
  line.error = std::move(error);
  return line;
}

}  // namespace

WindowCommandLine ParseWindowCommandLine(int argc, const char* const* argv) {
  WindowCommandLine line;
  bool directoryGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool inlineValue = false;
    if (arg.starts_with("--")) {
      size_t equals = arg.find('=');
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
        arg = arg.substr(0, equals);
        inlineValue = true;
      }
    }
    bool takesValue = arg == "--dir" || arg == "--scale" || arg == "--paper";
    if (!takesValue && inlineValue) return Invalid("option " + std::string(arg) + " takes no value");
    if (takesValue && !inlineValue) {
      if (i + 1 >= argc) return Invalid("option " + std::string(arg) + " needs a value");
      value = argv[++i];
    }

    if (arg == "--help" || arg == "-h") {
      line.command = WindowCommand::Help;
    } else if (arg == "--version") {
      if (line.command != WindowCommand::Help) line.command = WindowCommand::Version;
    } else if (arg == "--fullscreen") {
      line.options.fullscreen = true;
    } else if (arg == "--dir") {
      if (value.empty()) return Invalid("option --dir needs a directory");
      line.options.directory = value;
      directoryGiven = true;
    } else if (arg == "--data-home") {
      line.options.dataHome = true;
    } else if (arg == "--scale") {
      if (!ParseScale(value, &line.options.scale)) {
        return Invalid("option --scale needs a whole number from 1 to " + std::to_string(WindowMaxScale) +
                       ", not '" + std::string(value) + "'");
      }
    } else if (arg == "--paper") {
      if (!ParsePaper(std::string(value), &line.options.paper)) {
        return Invalid("option --paper needs a4 or letter, not '" + std::string(value) + "'");
      }
    } else if (arg.starts_with("-")) {
      return Invalid("unknown option '" + std::string(argv[i]) + "'");
    } else {
      return Invalid("unexpected argument '" + std::string(argv[i]) + "' (the program takes no arguments)");
    }
  }
  if (directoryGiven) line.options.dataHome = false;
  return line;
}

std::string WindowUsage() {
  return "Usage: veldran [OPTION]...\n"
         "A design calculator for amateur-radio microwave antennas, in a window that shows\n"
         "the 640x480 VGA screen of the emulated PC it runs on.\n"
         "\n"
         "  --dir=DIR      the program's current directory: its configuration, design-data\n"
         "                 and help files are read and written there (default: .)\n"
         "  --data-home    without --dir: keep the files in $XDG_DATA_HOME/veldran\n"
         "                 (~/.local/share/veldran), made on first use; the desktop\n"
         "                 menu's entry starts the program with it\n"
         "  --scale=N      show every screen pixel as N x N window pixels (1 to " +
         std::to_string(WindowMaxScale) +
         ";\n"
         "                 default: the largest that fits the desktop, at least 2)\n"
         "  --fullscreen   start on the whole desktop\n"
         "  --paper=PAPER  a4 or letter: the pages of the templates' PDF files (default: a4)\n"
         "  -h, --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n"
         "Keys the window takes for itself:\n"
         "  Alt+Enter      switch between the window and the whole desktop\n"
         "  Ctrl+F5        save a picture of the screen as veldran_NNN.png (the first free\n"
         "                 number) in the directory veldran was started from, which is not\n"
         "                 the --dir directory unless they are the same\n"
         "  Ctrl+F3        on a calculator page, save the design's construction template,\n"
         "                 full size, as veldran_template_NNN.pdf (pages to print and tape\n"
         "                 together) and veldran_template_NNN.svg (the whole drawing), where\n"
         "                 Ctrl+F5 puts its pictures; the window's title says what was saved\n"
         "  Ctrl+Pause     a user break (Ctrl+Break); so is Ctrl+C in the terminal\n"
         "\n"
         "Closing the window, or the signal SIGTERM, ends the program as Alt+X does.\n";
}

std::string WindowVersion() {
  return "veldran (VELDRAN) 1.2\n"
         "Copyright (C) 2026 the VELDRAN developers\n"
         "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
