// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/option_reader.h"

#include <cstring>

OptionReader::OptionReader(const std::vector<std::string>& args, const char* shortOptions,
                           const option* longOptions)
    : words_(args), longOptions_(longOptions) {
  // '+': no reordering, the first argument ends the options; ':': a missing value is told
  // apart from an unknown option.
  shortOptions_ = std::string("+:") + shortOptions;
  words_.insert(words_.begin(), "program");
  for (std::string& w : words_) argv_.push_back(w.data());
  argv_.push_back(nullptr);
  optind = 0;  // glibc starts afresh, whatever an earlier reader left
  opterr = 0;  // the messages are the program's own
}

std::string OptionReader::NameOf(int val) const {
  for (const option* o = longOptions_; o->name != nullptr; ++o) {
    if (o->val == val) return std::string("--") + o->name;
  }
  return std::string("-") + static_cast<char>(val);
}

int OptionReader::Refuse(OptionProblem problem, std::string offender) {
  problem_ = problem;
  offender_ = std::move(offender);
  return '?';
}

int OptionReader::Next() {
  const int argc = static_cast<int>(words_.size());
  const int c = getopt_long(argc, argv_.data(), shortOptions_.c_str(), longOptions_, nullptr);
  value_ = optarg != nullptr ? optarg : "";
  if (c == ':') return Refuse(OptionProblem::NeedsValue, NameOf(optopt));
  if (c != '?') return c;
  if (optopt != 0) {
    // A long option given a value it does not take leaves its val, an unknown short option
    // its letter.
    bool longOption = false;
    for (const option* o = longOptions_; o->name != nullptr; ++o) longOption |= o->val == optopt;
    if (longOption && optind > 1 && std::strncmp(argv_[optind - 1], "--", 2) == 0) {
      return Refuse(OptionProblem::TakesNoValue, NameOf(optopt));
    }
    return Refuse(OptionProblem::Unknown, std::string("-") + static_cast<char>(optopt));
  }
  // An unknown or ambiguous long option, which glibc has stepped past.
  std::string given = argv_[optind - 1];
  given = given.substr(0, given.find('='));
  const std::string abbreviation = given.substr(2);
  int matches = 0;
  for (const option* o = longOptions_; o->name != nullptr; ++o) {
    matches += std::strncmp(o->name, abbreviation.c_str(), abbreviation.size()) == 0;
  }
  return Refuse(matches > 1 ? OptionProblem::Ambiguous : OptionProblem::Unknown, given);
}

std::vector<std::string> OptionReader::Rest() const {
  return std::vector<std::string>(words_.begin() + (optind > 0 ? optind : 1), words_.end());
}
