// SPDX-License-Identifier: GPL-2.0-or-later
// The window program: the emulated PC in an SDL window, running the program on it.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hosts/window/window_audio.h"
#include "hosts/window/window_clock.h"
#include "hosts/window/window_data_home.h"
#include "hosts/window/window_host.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_options.h"
#include "hosts/window/window_signals.h"
#include "hosts/window/window_video.h"
#include "pc/host.h"
#include "shell/startup.h"

namespace {

// Hands the status back so that a caller can report and leave main in one return: 2 for a
// directory that is not one, 1 for the other failures.
int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "veldran: %s\n", message.c_str());
  return status;
}

// A start from the desktop menu has no terminal to show a message on: a box shows it too.
int FailInBox(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VELDRAN", message.c_str(), nullptr);
  return Fail(1, message);
}

}  // namespace

int main(int argc, char** argv) {
  WindowCommandLine line = ParseWindowCommandLine(argc, argv);
  switch (line.command) {
    case WindowCommand::Help:
      std::fputs(WindowUsage().c_str(), stdout);
      // Output to a file or pipe is buffered, so a full disk may show only at the flush; ferror
      // also catches a write that failed before it.
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0
                                                              : Fail(1, "cannot write the help");
    case WindowCommand::Version:
      std::fputs(WindowVersion().c_str(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0
                                                              : Fail(1, "cannot write the version");
    case WindowCommand::Invalid:
      std::fprintf(stderr, "veldran: %s\nTry 'veldran --help' for more information.\n",
                   line.error.c_str());
      return 2;
    case WindowCommand::Run: break;
  }
  // This replaces the directory before the check below, so a directory just made passes through
  // the same test as one given by --dir.
  if (line.options.dataHome) {
    line.options.directory = DataHomeDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (line.options.directory.empty()) {
      return FailInBox("--data-home: neither XDG_DATA_HOME nor HOME names an absolute directory");
    }
    std::string reason;
    if (!MakeDataHome(line.options.directory, &reason)) return FailInBox("--data-home: " + reason);
  }
  std::error_code error;
  // With the error_code overload a path that cannot be examined counts as no directory instead of
  // throwing.
  if (!std::filesystem::is_directory(line.options.directory, error)) {
    return Fail(2, "--dir: '" + line.options.directory + "' is not a directory");
  }

  SDL_SetMainReady();
  // SIGHUP, SIGINT and SIGTERM have a thread of their own (window_signals), not SDL's handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  WatchSignals();
  // Flag 0 starts no subsystem; audio is started later, along with its device.
  if (SDL_Init(0) != 0) return Fail(1, std::string("cannot start SDL (") + SDL_GetError() + ")");
  std::string reason;
  if (!OpenWindowVideo(line.options.scale, line.options.fullscreen, &reason)) {
    SDL_Quit();
    return Fail(1, "no display available (" + reason + ")");
  }
  // No result is checked here: without a device the program runs on silently.
  OpenWindowAudio();
  // KeyDown leaves unmodified letters, digits and punctuation to the text events, so without this
  // they would never reach the program.
  SDL_StartTextInput();
  StartWindowClock();

  SetTemplateOptions(line.options.templates);
  // The host is passed by address and lives in main until after RunProgram returns.
  WindowHost host;
  PcConfig config;
  config.directory = line.options.directory;
  PcReset(config, &host);
  ResetProgram();
  int code = RunProgram();

  CloseWindowAudio();
  CloseWindowVideo();
  SDL_Quit();
  // A negative code becomes 1, others pass unchanged: -1 gives 1, 3 stays 3.
  return code < 0 ? 1 : code;
}
