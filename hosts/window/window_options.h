// SPDX-License-Identifier: GPL-2.0-or-later
// The window program's command line. The program itself takes no arguments; these options
// belong to the host.
#pragma once
#include <string>

#include "templates/paper.h"

struct WindowOptions {
  std::string directory = ".";  // the program's current directory
  int scale = 0;                // 0: the largest whole scale that fits the desktop
  bool fullscreen = false;
  TemplateOptions templates;  // the paper of their PDF pages, the sheet's thickness
  bool dataHome = false;      // --data-home without --dir: the files in the user's data directory
};

enum class WindowCommand { Run, Help, Version, Invalid };

struct WindowCommandLine {
  WindowCommand command = WindowCommand::Run;
  WindowOptions options;
  std::string error;  // for Invalid: what was wrong
};

constexpr int WindowMaxScale = 16;

WindowCommandLine ParseWindowCommandLine(int argc, const char* const* argv);
std::string WindowUsage();
std::string WindowVersion();
