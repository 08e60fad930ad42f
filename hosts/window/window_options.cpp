// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_options.h"

#include <string_view>
#include <vector>

#include "hosts/common/option_reader.h"
#include "hosts/common/template_writer.h"
#include "hosts/common/version_text.h"

namespace {

// Accepts one or two decimal digits and nothing else, so a sign, a space or an empty text fails.
// The length check comes first and keeps value at 99 or less, so the multiplication below cannot
// overflow. *scale is written only on success: "08" stores 8, while "0" and "17" return false and
// leave the caller's value as it was.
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

// Turns the reader's last failure into a message, so it must be called before the reader moves on
// to another option. Any problem without a case of its own is worded as an unknown option.
std::string OptionError(const OptionReader& reader) {
  switch (reader.Problem()) {
    case OptionProblem::NeedsValue: return "option " + reader.Offender() + " needs a value";
    case OptionProblem::TakesNoValue: return "option " + reader.Offender() + " takes no value";
    case OptionProblem::Ambiguous: return "option '" + reader.Offender() + "' is ambiguous";
    default: return "unknown option '" + reader.Offender() + "'";
  }
}

// Starts from a fresh WindowCommandLine, so options accepted before the error are dropped and the
// result carries defaults beside the error text.
WindowCommandLine Invalid(std::string error) {
  WindowCommandLine line;
  line.command = WindowCommand::Invalid;
  line.error = std::move(error);
  return line;
}

}  // namespace

// Walks the options in order and returns at the first bad one. Help and version requests are only
// noted, so an error later on the line still turns the result into Invalid. When an option with a
// value is repeated, the last one wins. argc must be at least 1, since the program's name is
// skipped.
WindowCommandLine ParseWindowCommandLine(int argc, const char* const* argv) {
  // Numbering from 256 keeps these codes apart from the characters 'h' and 'V', which go through
  // the same switch.
  enum : int { Dir = 256, DataHome, Scale, Fullscreen, PaperSize, SheetThickness };
  // The null flag pointers make each match yield the code in the last column; the all-zero row
  // ends the table and must stay last.
  static const option Options[] = {{"dir", required_argument, nullptr, Dir},
                                   {"data-home", no_argument, nullptr, DataHome},
                                   {"scale", required_argument, nullptr, Scale},
                                   {"fullscreen", no_argument, nullptr, Fullscreen},
                                   {"paper", required_argument, nullptr, PaperSize},
                                   {"sheet-thickness", required_argument, nullptr, SheetThickness},
                                   {"help", no_argument, nullptr, 'h'},
                                   {"version", no_argument, nullptr, 'V'},
                                   {nullptr, 0, nullptr, 0}};
  WindowCommandLine line;
  bool directoryGiven = false;
  OptionReader reader(std::vector<std::string>(argv + 1, argv + argc), "hV", Options);
  for (int c; (c = reader.Next()) != -1;) {
    const std::string& value = reader.Value();
    switch (c) {
      case 'h': line.command = WindowCommand::Help; break;
      case 'V':
        // Help outranks version in either order: -h -V keeps Help here, and -V -h overwrites
        // Version above.
        if (line.command != WindowCommand::Help) line.command = WindowCommand::Version;
        break;
      case Fullscreen: line.options.fullscreen = true; break;
      case Dir:
        // Catches --dir= with nothing after the sign, which does supply a value, but an empty one.
        if (value.empty()) return Invalid("option --dir needs a directory");
        line.options.directory = value;
        // Recorded separately because --dir=. leaves the directory equal to its default, so the
        // string alone cannot tell whether the option was given.
        directoryGiven = true;
        break;
      case DataHome: line.options.dataHome = true; break;
      case Scale:
        if (!ParseScale(value, &line.options.scale)) {
          return Invalid("option --scale needs a whole number from 1 to " +
                         std::to_string(WindowMaxScale) + ", not '" + value + "'");
        }
        break;
      case PaperSize:
        if (!ParsePaper(value, &line.options.templates.paper)) {
          return Invalid("option --paper needs a4 or letter, not '" + value + "'");
        }
        break;
      case SheetThickness:
        if (!ParseSheetThickness(value, &line.options.templates.sheetMm)) {
          return Invalid("option --sheet-thickness needs a thickness in mm from 0 to 10, not '" +
                         value + "'");
        }
        break;
      default: return Invalid(OptionError(reader));
    }
  }
  // Leftover arguments are refused even beside --help or --version, and only the first is named.
  std::vector<std::string> rest = reader.Rest();
  if (!rest.empty())
    return Invalid("unexpected argument '" + rest[0] + "' (the program takes no arguments)");
  // Done after the loop so that --dir overrides --data-home whichever comes first.
  if (directoryGiven) line.options.dataHome = false;
  return line;
}

// The upper scale limit is spliced in from WindowMaxScale, so the help follows the limit
// ParseScale enforces. The defaults and the sheet's range are plain text and must be edited by
// hand when they change.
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
         "  --sheet-thickness=MM  the sheet metal the templates' rolled parts are developed\n"
         "                 for, 0 to 10 mm (default: 0)\n"
         "  -h, --help     display this help and exit\n"
         "  -V, --version  output version information and exit\n"
         "\n"
         "A value may also follow as the next argument (--scale 3), and a long option may be\n"
         "shortened while it stays unambiguous (--full).\n"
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
         "  Ctrl+F4        on a page with an antenna (dish, W2IMU, horns), save its radiation\n"
         "                 pattern as veldran_pattern_NNN.json where Ctrl+F5 puts its pictures\n"
         "  Ctrl+Pause     a user break (Ctrl+Break); so is Ctrl+C in the terminal\n"
         "\n"
         "Closing the window, or the signal SIGTERM or SIGHUP, ends the program as Alt+X does,\n"
         "a simulation running stopped with it.\n";
}

std::string WindowVersion() { return VersionText("veldran"); }
