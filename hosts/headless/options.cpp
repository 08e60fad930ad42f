// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/options.h"

#include "hosts/common/digits.h"
#include "hosts/common/option_reader.h"
#include "hosts/common/template_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "pc/result.h"

// Turns the command line into a HeadlessOptions, or into one error message at the first thing it
// cannot accept. ParseOptions draws options one by one from an OptionReader and passes each value
// to Apply, which checks it and stores it through a small parser. Words from scripts are set aside
// meanwhile; they become tokens only after the last option, ahead of the words left on the command
// line. The start of the clock is filled in last, from the real time, if no option gave it.
const char* const HeadlessUsage =
    "usage: veldran-headless [OPTION ...] [--] [TOKEN ...]\n"
    "  --dir DIR          the program's current directory (default: here)\n"
    "  --script FILE      read tokens from FILE ('#' starts a comment), an ordinary file\n"
    "                     of at most 1 MiB\n"
    "  --out DIR          where dumps are written (default: here)\n"
    "  --clock YYYY-MM-DDTHH:MM:SS   start of the virtual clock (default: now)\n"
    "  --dos MAJOR.MINOR  DOS version reported (default 7.10)\n"
    "  --display vga|vga-mono|ega|mda   display reported (default vga)\n"
    "  --free-kb N        free space of the drive in KiB (default: the real one)\n"
    "  --speaker-log FILE append 'on TICK' / 'off TICK' per speaker switch\n"
    "  --paper a4|letter  paper of the templates' PDF pages (default a4)\n"
    "  --sheet-thickness MM   the sheet the templates' rolled parts are developed for\n"
    "                     (0 to 10 mm, default 0)\n"
    "  --sim-limit S      seconds a simulation (nec2c) may run (default 60)\n"
    "  -h, --help         show this summary and exit\n"
    "  -V, --version      show the version and exit\n"
    "A value may also follow an equals sign (--dos=6.22), and a long option may be shortened\n"
    "while it stays unambiguous. The first argument that is not an option, or --, ends them.\n"
    "tokens: key names (Enter, Esc, F1, Alt+X, ...), single characters, type:TEXT,\n"
    "  RShift, Ctrl+Break, wait:N (N ticks, at most 1573040, a day), dump:NAME,\n"
    "  template:NAME, pattern:NAME, nec:NAME (a NAME does not start with '.')\n"
    "exit status: the program's return code; 1 when a dump:, template:, pattern: or nec:\n"
    "  token failed; 2 for a usage error; 128 + N when signal N (SIGHUP, SIGINT, SIGTERM)\n"
    "  ended the run\n";

namespace {

VirtualClock LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  int year = local.tm_year + 1900;
  // ValidDate is asked about 1 January, so only the year is tested here: 1979 becomes 1980 and
  // 2100 becomes 2099, while month, day and time are kept.
  if (!ValidDate(year, 1, 1)) year = year < 1980 ? 1980 : 2099;
  // tm_sec can be 60 in a leap second, which is taken as 59.
  return ClockAt(year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                 local.tm_sec > 59 ? 59 : local.tm_sec);
}

// "7.10" is 7 and 10, "5.00" 5 and 0; a single minor digit is tenths ("7.1" is 7.10).
bool ParseDos(const std::string& s, PcConfig* config) {
  size_t point = s.find('.');
  if (point == std::string::npos || point == 0 || point > 3) return false;
  size_t minorDigits = s.size() - point - 1;
  int major, minor;
  if (minorDigits < 1 || minorDigits > 2 || !ReadDigits(s, 0, point, &major) ||
      !ReadDigits(s, point + 1, minorDigits, &minor) || major > 255) {
    return false;
  }
  // Stored only after both parts passed, so a refused text leaves config alone. "6.22" gives 6 and
  // 22; "6.2" has one minor digit and gives 2 * 10 = 20.
  config->dosMajor = major;
  config->dosMinor = minorDigits == 1 ? minor * 10 : minor;
  return true;
}

bool ParseDisplay(const std::string& s, PcConfig* config) {
  if (s == "vga")
    config->display = PcDisplay::Vga;
  else if (s == "vga-mono")
    config->display = PcDisplay::VgaMono;
  else if (s == "ega")
    config->display = PcDisplay::Ega;
  else if (s == "mda")
    config->display = PcDisplay::Mda;
  else
    return false;
  return true;
}

// Takes decimal digits only, with no sign or space. *value counts only when the result is true:
// "12x" is refused but leaves 12 in it. The seconds of --sim-limit are read with it too.
bool ParseKiB(const std::string& s, long long* value) {
  // Fifteen digits stay below 10^15, well inside a long long, so the loop below cannot overflow.
  if (s.empty() || s.size() > 15) return false;
  *value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    *value = *value * 10 + (c - '0');
  }
  return true;
}

std::string OptionError(const OptionReader& reader) {
  switch (reader.Problem()) {
    case OptionProblem::NeedsValue: return reader.Offender() + " needs a value";
    case OptionProblem::TakesNoValue: return reader.Offender() + " takes no value";
    case OptionProblem::Ambiguous: return "ambiguous option: " + reader.Offender();
    default: return "unknown option: " + reader.Offender();
  }
}

// A script is an ordinary file of at most LargestScriptBytes: a device or a pipe could
// give bytes without end, and a directory none.
Expected<std::string> ReadScript(const std::string& path) {
  // O_NONBLOCK keeps the open from hanging on a pipe that has no writer, before its type can be
  // tested.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Result::Failed("cannot read " + path + ": " + std::strerror(errno));
  struct stat info;
  std::string text;
  Result read = Result::Ok();
  // Asks the open descriptor rather than the path, so the file tested is the file read even if the
  // path is replaced meanwhile.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    read = Result::Failed(path + " is not an ordinary file");
  } else if (info.st_size > LargestScriptBytes) {
    read =
        Result::Failed(path + " is larger than " + std::to_string(LargestScriptBytes) + " bytes");
  } else {
    // One byte more than the limit tells a file that grew meanwhile.
    text.resize(static_cast<size_t>(LargestScriptBytes) + 1);
    size_t done = 0;
    // One read may give fewer bytes than asked for, so this goes on until the end of the file (0),
    // an error or a full buffer. A read interrupted by a signal is tried again.
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) read = Result::Failed("cannot read " + path + ": " + std::strerror(errno));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    text.resize(done);
    // A full buffer of 1048577 bytes means the file outgrew the limit after fstat. A read error
    // found before keeps its own message.
    if (read.IsOk() && done > static_cast<size_t>(LargestScriptBytes))
      read =
          Result::Failed(path + " is larger than " + std::to_string(LargestScriptBytes) + " bytes");
  }
  // Refused and failed files come through here as well, so the descriptor is closed whatever the
  // result.
  close(fd);
  if (read.IsFailed()) return read;
  return text;
}

// stat follows symbolic links, so a link to a directory counts as one; a path that cannot be
// examined does not.
bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Starting at 256 keeps these codes apart from the characters 'h', 'V' and '?', which
// reader.Next() can also return.
enum : int {
  Dir = 256,
  Out,
  Script,
  Clock,
  Dos,
  Display,
  FreeKiB,
  SpeakerLog,
  PaperSize,
  SheetThickness,
  HelperLimit
};

// Each row ties a long name to the code that ParseOptions and Apply act on; help and version share
// the codes of -h and -V. A new option needs an enum value, a row here, a case in Apply and a line
// in HeadlessUsage. The row of nulls ends the table, as getopt_long expects.
const option Options[] = {{"dir", required_argument, nullptr, Dir},
                          {"out", required_argument, nullptr, Out},
                          {"script", required_argument, nullptr, Script},
                          {"clock", required_argument, nullptr, Clock},
                          {"dos", required_argument, nullptr, Dos},
                          {"display", required_argument, nullptr, Display},
                          {"free-kb", required_argument, nullptr, FreeKiB},
                          {"speaker-log", required_argument, nullptr, SpeakerLog},
                          {"paper", required_argument, nullptr, PaperSize},
                          {"sheet-thickness", required_argument, nullptr, SheetThickness},
                          {"sim-limit", required_argument, nullptr, HelperLimit},
                          {"help", no_argument, nullptr, 'h'},
                          {"version", no_argument, nullptr, 'V'},
                          {nullptr, 0, nullptr, 0}};

// One option with a value.
bool Apply(int which, const std::string& value, HeadlessOptions* options,
           std::vector<std::string>* scriptWords, bool* clockGiven, std::string* error) {
  switch (which) {
    case Dir:
      if (!IsDirectory(value)) {
        *error = "--dir: no such directory: " + value;
        return false;
      }
      options->config.directory = value;
      return true;
    case Out:
      // mkdir makes one level only, so the parent must exist. It runs while the options are still
      // being read, so the directory stays even if a later option is refused.
      if (!IsDirectory(value) && mkdir(value.c_str(), 0777) != 0) {
        *error = "--out: cannot make the directory " + value;
        return false;
      }
      options->outDir = value;
      return true;
    case Script: {
      Expected<std::string> script = ReadScript(value);
      if (script.IsFailed()) {
        *error = "--script: " + script.Message();
        return false;
      }
      // The words are only collected here; a second --script adds its words after those of the
      // first.
      for (std::string& w : SplitScript(script.Value())) scriptWords->push_back(std::move(w));
      return true;
    }
    case Clock:
      *clockGiven = true;
      if (ParseClockText(value, &options->clock)) return true;
      *error = std::string("--clock: not ") + ClockTextForm + ": " + value;
      return false;
    case Dos:
      if (ParseDos(value, &options->config)) return true;
      *error = "--dos: not a version MAJOR.MINOR: " + value;
      return false;
    case Display:
      if (ParseDisplay(value, &options->config)) return true;
      *error = "--display: one of vga, vga-mono, ega, mda: " + value;
      return false;
    case FreeKiB:
      if (ParseKiB(value, &options->config.freeKiB)) return true;
      *error = "--free-kb: not a number of KiB: " + value;
      return false;
    case PaperSize:
      if (ParsePaper(value, &options->templates.paper)) return true;
      *error = "--paper: one of a4, letter: " + value;
      return false;
    case SheetThickness:
      if (ParseSheetThickness(value, &options->templates.sheetMm)) return true;
      *error = "--sheet-thickness: not a thickness in mm from 0 to 10: " + value;
      return false;
    case HelperLimit: {
      long long seconds;
      if (ParseKiB(value, &seconds) && seconds >= 1 && seconds <= 3600) {
        options->helperLimit = std::chrono::seconds(seconds);
        return true;
      }
      *error = "--sim-limit: not a number of seconds from 1 to 3600: " + value;
      return false;
    }
    // Only SpeakerLog comes here. An option added to the table without a case above would have its
    // value taken as the name of the log.
    default: options->speakerLog = value; return true;
  }
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, HeadlessOptions* options,
                  std::string* error) {
  bool clockGiven = false;
  std::vector<std::string> scriptWords;
  OptionReader reader(args, "hV", Options);
  for (int c; (c = reader.Next()) != -1;) {
    if (c == 'h' || c == 'V') {
      // What follows on the command line is not looked at, and tokens and the default clock are
      // not filled in. An invalid option further left has already ended the reading with an error.
      options->help = c == 'h';
      options->version = c == 'V';
      return true;
    }
    if (c == '?') {
      *error = OptionError(reader);
      return false;
    }
    if (!Apply(c, reader.Value(), options, &scriptWords, &clockGiven, error)) return false;
  }
  // Words become tokens only once the options are all accepted, so a bad option is reported before
  // a bad token.
  for (const auto& words : {scriptWords, reader.Rest()}) {
    for (const std::string& w : words) {
      if (!ParseToken(w, &options->tokens, error)) return false;
    }
  }
  // The real time is read only when --clock was not given, so a run with a set clock starts at the
  // same moment whenever it is launched.
  if (!clockGiven) options->clock = LocalNow();
  return true;
}
