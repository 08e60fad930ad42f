// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/tokens.h"

#include <cctype>

#include "pc/keyboard_layout.h"

namespace {

// *rest is written only on a match and may then be empty, so ParseToken can try prefix after
// prefix with the same string and must check for an empty remainder itself.
bool StartsWith(const std::string& text, const char* prefix, std::string* rest) {
  std::string p = prefix;
  if (text.compare(0, p.size(), p) != 0) return false;
  *rest = text.substr(p.size());
  return true;
}

// A name of letters, digits, '_', '-' and '.' that does not start with a dot (a hidden file,
// or "." and "..").
bool ValidOutputName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
      return false;
    }
  }
  return true;
}

// The tokens that write a file of the name they are given.
struct NamedOutput {
  const char* prefix;
  Token::Kind kind;
};
const NamedOutput NamedOutputs[] = {
    {"dump:", Token::Kind::Dump},
    {"template:", Token::Kind::Template},
    {"pattern:", Token::Kind::Pattern},
    {"nec:", Token::Kind::Nec},
};

}  // namespace

// Tries the prefixed forms first, then the two special names, then the key names. *tokens only
// grows on success: each failure returns before anything is appended, with *error set.
bool ParseToken(const std::string& text, std::vector<Token>* tokens, std::string* error) {
  Token token;
  token.name = text;
  std::string rest;
  if (StartsWith(text, "type:", &rest)) {
    if (rest.empty()) {
      *error = "type: needs the text to type";
      return false;
    }
    // The keys are gathered apart, so that a character without a key late in the text leaves
    // *tokens without the keys before it.
    std::vector<Token> keys;
    for (char c : rest) {
      Token key;
      key.name = std::string(1, c);
      // A space is refused before the layout is asked, whatever the layout has for it.
      if (c == ' ' || !PcKeyForCharacter(c, &key.character, &key.scan)) {
        *error = "no key types '" + key.name + "' in " + text;
        return false;
      }
      keys.push_back(key);
    }
    tokens->insert(tokens->end(), keys.begin(), keys.end());
    return true;
  }
  if (StartsWith(text, "wait:", &rest)) {
    const std::string limit = "wait: needs a number of ticks from 0 to " +
                              std::to_string(LongestWaitTicks) + " (a day): " + text;
    // Nine digits at most keep the sum below in range: 999999999 fits in 32 bits, so it cannot
    // wrap round to a small, accepted value before the limit is checked. Leading zeros count as
    // digits too.
    if (rest.empty() || rest.size() > 9) {
      *error = limit;
      return false;
    }
    for (char c : rest) {
      if (c < '0' || c > '9') {
        *error = limit;
        return false;
      }
      // For wait:182 the count goes 1, 18, 182.
      token.ticks = token.ticks * 10 + static_cast<uint32_t>(c - '0');
    }
    if (token.ticks > LongestWaitTicks) {
      *error = limit;
      return false;
    }
    token.kind = Token::Kind::Wait;
    tokens->push_back(token);
    return true;
  }
  for (const NamedOutput& output : NamedOutputs) {
    if (!StartsWith(text, output.prefix, &rest)) continue;
    if (!ValidOutputName(rest)) {
      *error = std::string(output.prefix) +
               " needs a name of letters, digits, '_', '-' and '.', not starting with '.': " + text;
      return false;
    }
    token.kind = output.kind;
    // The name becomes the bare output name: dump:menu leaves "menu". The other kinds keep the
    // token as written.
    token.name = rest;
    tokens->push_back(token);
    return true;
  }
  if (text == "RShift") {
    token.kind = Token::Kind::RightShift;
    tokens->push_back(token);
    return true;
  }
  if (text == "Ctrl+Break") {
    token.kind = Token::Kind::Break;
    tokens->push_back(token);
    return true;
  }
  // The kind is still the default Key here, so only the character and scan code need filling in.
  if (PcKeyByName(text, &token.character, &token.scan)) {
    tokens->push_back(token);
    return true;
  }
  *error = "unknown token: " + text;
  return false;
}

std::vector<std::string> SplitScript(const std::string& script) {
  std::vector<std::string> words;
  std::string word;
  bool comment = false;
  for (char c : script) {
    // The newline ends the comment before the skip below is decided, then goes on as white space,
    // which ends a word that stood right before the '#'.
    if (c == '\n') comment = false;
    if (comment) continue;
    // A '#' inside a word starts a comment too: type:a#b gives type:a.
    if (c == '#') {
      comment = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  // The last word has no white space after it when the script ends without a newline.
  if (!word.empty()) words.push_back(word);
  return words;
}
