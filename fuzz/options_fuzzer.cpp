// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as the headless runner's command line, one argument per line;
// what follows the first NUL is the text of the file "script", which --script can read.
// The command line is read inside a directory of its own, and no argument may hold a '/',
// so that no input reaches beyond it. A refused command line must say why; one taken must
// hold a date the emulated PC can show, a DOS version it can report and no negative free
// space, and every token it gives must be one that its own name gives again.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "hosts/headless/options.h"

namespace {

constexpr const char* ScriptFile = "script";

std::string Directory;  // where the command line is read
std::string Outside;    // the fuzzer's own current directory
std::string ScriptWritten;

[[noreturn]] void Fail(const std::vector<std::string>& args, const std::string& why) {
  std::string line;
  for (const std::string& a : args) line += " [" + a + "]";
  FuzzFailure(line + ": " + why);
}

void Enter(const std::string& directory) {
  if (chdir(directory.c_str()) != 0) FuzzFailure("cannot enter " + directory);
}

// --out makes its directory: what the last input made goes, the script file stays.
void RemoveMadeDirectories() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Directory, error)) {
    if (entry.path().filename() != ScriptFile) std::filesystem::remove_all(entry.path(), error);
  }
}

// A token's name, as the parser keeps it, gives the same token again.
bool Reparses(const Token& token) {
  std::string text = token.name, error;
  switch (token.kind) {
    case Token::Kind::Dump: text = "dump:" + token.name; break;
    case Token::Kind::Template: text = "template:" + token.name; break;
    case Token::Kind::Pattern: text = "pattern:" + token.name; break;
    case Token::Kind::Nec: text = "nec:" + token.name; break;
    default: break;
  }
  std::vector<Token> again;
  if (!ParseToken(text, &again, &error) || again.size() != 1) return false;
  return again[0].kind == token.kind && again[0].character == token.character &&
         again[0].scan == token.scan && again[0].ticks == token.ticks;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Directory = FuzzDirectory();
  Outside = std::filesystem::current_path().string();
  std::ofstream(Directory + "/" + ScriptFile, std::ios::binary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string script = split == std::string::npos ? "" : input.substr(split + 1);
  std::string line = input.substr(0, split);
  std::replace(line.begin(), line.end(), '/', '_');
  std::vector<std::string> args;
  for (size_t start = 0; start <= line.size();) {
    const size_t end = std::min(line.find('\n', start), line.size());
    args.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  // Writing the file is the dearest part of an input: it is written only when it changes.
  if (script != ScriptWritten) {
    std::ofstream file(Directory + "/" + ScriptFile, std::ios::binary | std::ios::trunc);
    file << script;
    ScriptWritten = script;
  }

  HeadlessOptions parsed;
  std::string error;
  Enter(Directory);
  const bool taken = ParseOptions(args, &parsed, &error);
  Enter(Outside);
  if (line.find("--o") != std::string::npos) RemoveMadeDirectories();
  if (!taken) {
    if (error.empty()) Fail(args, "refused without a message");
    return 0;
  }
  if (parsed.help || parsed.version) return 0;
  const PcDateTime now = ClockNow(parsed.clock);
  if (!ValidDate(now.year, now.month, now.day)) Fail(args, "a clock outside the dates DOS holds");
  if (parsed.config.dosMajor < 0 || parsed.config.dosMajor > 255 || parsed.config.dosMinor < 0 ||
      parsed.config.dosMinor > 99) {
    Fail(args, "DOS version " + std::to_string(parsed.config.dosMajor) + "." +
                   std::to_string(parsed.config.dosMinor));
  }
  if (parsed.config.freeKiB < -1) Fail(args, "negative free space");
  for (const Token& token : parsed.tokens) {
    if (!Reparses(token)) Fail(args, "the token " + token.name + " is another token by its name");
  }
  return 0;
}
