// SPDX-License-Identifier: GPL-2.0-or-later
// DOS file names: the 8.3 rule and the wildcard match of the directory search, both
// without regard to case.
#pragma once
#include <string>

// A name of 1..8 characters, optionally a point and 1..3 more, of characters DOS allows
// in names (letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~). No path, no wildcard.
bool DosValidName(const std::string& name);
// A search pattern: like a name, but '?' and '*' are allowed.
bool DosValidPattern(const std::string& pattern);
// DOS matching: name and pattern are split into 8 + 3 blank-padded fields, '*' fills the
// rest of its field with '?', and '?' matches any character, a blank included.
bool DosNameMatches(const std::string& pattern, const std::string& name);
// Equal as DOS names (case folded).
bool DosSameName(const std::string& a, const std::string& b);
