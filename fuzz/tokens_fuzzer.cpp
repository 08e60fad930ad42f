// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as a headless script, split into words and each word parsed as a
// token. Words are never empty and hold no white space; a comment runs to the end of its
// line; a word is either refused with a message or gives tokens: type:TEXT one key per
// character, every other token exactly one, and a key token's name gives the same key again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "hosts/headless/tokens.h"

namespace {

[[noreturn]] void Fail(const std::string& word, const std::string& why) {
  FuzzFailure("[" + word + "]: " + why);
}

// The script without its comments.
std::string Uncommented(const std::string& script) {
  std::string text;
  bool comment = false;
  for (char c : script) {
    if (c == '\n') comment = false;
    if (c == '#') comment = true;
    if (!comment) text += c;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = SplitScript(script);
  std::string joined;
  for (const std::string& word : words) {
    if (word.empty()) Fail(word, "an empty word");
    for (char c : word) {
      if (std::isspace(static_cast<unsigned char>(c)) || c == '#')
        Fail(word, "a word with a blank or a '#'");
    }
    joined += word;
  }
  std::string uncommented;
  for (char c : Uncommented(script)) {
    if (!std::isspace(static_cast<unsigned char>(c))) uncommented += c;
  }
  if (joined != uncommented) Fail(joined, "the words are not the script's text");

  for (const std::string& word : words) {
    std::vector<Token> tokens;
    std::string error;
    if (!ParseToken(word, &tokens, &error)) {
      if (error.empty() || !tokens.empty()) Fail(word, "refused without a message, or with tokens");
      continue;
    }
    const bool typed = word.compare(0, 5, "type:") == 0;
    if (tokens.size() != (typed ? word.size() - 5 : 1))
      Fail(word, std::to_string(tokens.size()) + " tokens");
    for (const Token& token : tokens) {
      if (token.kind != Token::Kind::Key) continue;
      std::vector<Token> again;
      if (!ParseToken(token.name, &again, &error) || again.size() != 1 ||
          again[0].kind != Token::Kind::Key || again[0].character != token.character ||
          again[0].scan != token.scan) {
        Fail(word, "the key named " + token.name + " is another key");
      }
      if (token.scan == 0) Fail(word, "a key without a scan code");
    }
  }
  return 0;
}
