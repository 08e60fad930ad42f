// SPDX-License-Identifier: GPL-2.0-or-later
// Command lines the GNU way, read with getopt_long: "--opt VALUE" and "--opt=VALUE",
// unambiguous abbreviations of long options, clusters of short ones ("-hV"). The options
// end at "--" or at the first argument that is not an option; what follows are arguments,
// even where they look like options. One reader at a time (getopt keeps its state in
// globals); each new reader starts afresh.
#pragma once
#include <getopt.h>

#include <string>
#include <vector>

enum class OptionProblem { None, Unknown, Ambiguous, NeedsValue, TakesNoValue };

class OptionReader {
 public:
  // shortOptions: getopt's letters ("hV"); longOptions: ends with a zeroed entry.
  OptionReader(const std::vector<std::string>& args, const char* shortOptions,
               const option* longOptions);
  // The next option's val; -1 after the last option; '?' for one not understood.
  int Next();
  const std::string& Value() const { return value_; }
  OptionProblem Problem() const { return problem_; }
  // What was not understood: the argument as given ("--bogus", "-x"), or the option's name
  // ("--dos") when only its value is wrong.
  const std::string& Offender() const { return offender_; }
  // The arguments after the options.
  std::vector<std::string> Rest() const;

 private:
  std::string NameOf(int val) const;
  int Refuse(OptionProblem problem, std::string offender);

  std::vector<std::string> words_;
  std::vector<char*> argv_;
  std::string shortOptions_;
  const option* longOptions_;
  std::string value_, offender_;
  OptionProblem problem_ = OptionProblem::None;
};
