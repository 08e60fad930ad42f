// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as the headless runner's command line, one argument per line;
// what follows the first NUL is the text of the script file that --script reads. The
// values of --dir, --out and --script become names inside a directory of its own, so
// that no input reaches beyond it. A refused command line must say why; one taken must
// hold a date the emulated PC can show, a DOS version it can report and no negative free
// space, and its tokens must be those of the script and then of the command line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "hosts/headless/options.h"

namespace {

std::string Directory;    // the fuzzing directory
std::string ScriptFile;   // the script file in it
std::string ScriptWritten;

[[noreturn]] void Fail(const std::vector<std::string>& args, const std::string& why) {
  std::string line;
  for (const std::string& a : args) line += " [" + a + "]";
  FuzzFailure(line + ": " + why);
}

// The value of --dir or --out becomes one of a few names in the current directory, that of
// --script the script file or a name that is never there.
std::string Confined(const std::string& option, const std::string& value) {
  const unsigned char pick = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
  if (option == "--script") return pick % 2 ? ScriptFile : Directory + "/missing";
  return Directory + "/" + static_cast<char>('a' + pick % 4);
}

std::vector<std::string> Tokens(const std::vector<std::string>& words) {
  std::vector<std::string> tokens;
  for (const std::string& w : words) {
    if (w.compare(0, 5, "type:") == 0) {
      for (size_t i = 5; i < w.size(); ++i) tokens.emplace_back(1, w[i]);
    } else {
      // A dump or a template is named by what follows its prefix.
      const size_t prefix = w.compare(0, 5, "dump:") == 0 ? 5 : w.compare(0, 9, "template:") == 0 ? 9 : 0;
      tokens.push_back(w.substr(prefix));
    }
  }
  return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Directory = FuzzDirectory();
  ScriptFile = Directory + "/script";
  std::ofstream(ScriptFile, std::ios::binary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string script = split == std::string::npos ? "" : input.substr(split + 1);
  std::vector<std::string> args;
  const std::string line = input.substr(0, split);
  for (size_t start = 0; start <= line.size();) {
    const size_t end = std::min(line.find('\n', start), line.size());
    args.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  // The options as the parser takes them, and the tokens their scripts give.
  std::vector<std::string> expected;
  bool scriptRead = false;
  size_t i = 0;
  for (; i < args.size() && args[i] != "--help" && args[i].compare(0, 2, "--") == 0 && i + 1 < args.size(); i += 2) {
    const std::string& option = args[i];
    if (option == "--dir" || option == "--out" || option == "--script") args[i + 1] = Confined(option, args[i + 1]);
    if (option == "--script" && args[i + 1] == ScriptFile) {
      scriptRead = true;
      for (const std::string& t : Tokens(SplitScript(script))) expected.push_back(t);
    }
  }
  for (const std::string& t : Tokens({args.begin() + static_cast<std::ptrdiff_t>(i), args.end()})) {
    expected.push_back(t);
  }

  // Writing the file is the dearest part of an input: it is written only when it changes.
  if (scriptRead && script != ScriptWritten) {
    std::ofstream file(ScriptFile, std::ios::binary | std::ios::trunc);
    file << script;
    ScriptWritten = script;
  }

  HeadlessOptions parsed;
  std::string error;
  if (!ParseOptions(args, &parsed, &error)) {
    if (error.empty()) Fail(args, "refused without a message");
    return 0;
  }
  if (parsed.help) return 0;
  const PcDateTime now = ClockNow(parsed.clock);
  if (!ValidDate(now.year, now.month, now.day)) Fail(args, "a clock outside the dates DOS holds");
  if (parsed.config.dosMajor < 0 || parsed.config.dosMajor > 255 || parsed.config.dosMinor < 0 ||
      parsed.config.dosMinor > 99) {
    Fail(args, "DOS version " + std::to_string(parsed.config.dosMajor) + "." +
                   std::to_string(parsed.config.dosMinor));
  }
  if (parsed.config.freeKiB < -1) Fail(args, "negative free space");
  std::vector<std::string> names;
  for (const Token& t : parsed.tokens) names.push_back(t.name);
  if (names != expected) Fail(args, "tokens not those of the scripts and then the command line");
  return 0;
}
