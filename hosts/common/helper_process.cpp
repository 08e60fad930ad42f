// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/helper_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

// Runs one child process at a time in a temporary directory of its own. Start writes the input
// there and spawns the program, Poll looks for its end without blocking, and Finish turns the exit
// status and the output file into the result. pid_ is -1 while there is no child to reap and
// directory_ is empty while there is nothing to remove, so Stop and Clean do no harm when called
// again. The time limit is checked only inside Poll, so a run nobody polls goes on past it.
extern char** environ;

namespace {

// More than any deck of this program makes it print; a child writing without end is cut off.
constexpr std::uintmax_t LargestOutputBytes = 64u << 20;
constexpr const char* ErrorsName = "errors.txt";
constexpr std::chrono::milliseconds PollStep{2};

bool WriteWhole(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing here brings out a failed write, such as on a full disc, while it can still be
  // reported.
  return static_cast<bool>(out.flush());
}

bool ReadWhole(const std::string& path, std::string* text) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Checked before reading, so a huge file is refused before any of it is loaded; a missing one
  // sets error and ends here too.
  if (error || size > LargestOutputBytes) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *text = bytes.str();
  return static_cast<bool>(in);
}

// A name of the private directory alone: no separator, not "." or "..".
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string FirstLine(const std::string& text) {
  const size_t end = text.find('\n');
  return text.substr(0, end == std::string::npos ? text.size() : end);
}

}  // namespace

PcHelperResult HelperProcess::Start(const PcHelperRequest& request) {
  // Ends the earlier run and removes its directory before the members are overwritten.
  Stop();
  if (!PlainName(request.inputName) || !PlainName(request.outputName)) {
    return {PcHelperState::Failed, "", "bad file name"};
  }
  // A modifiable string, because mkdtemp writes the name it chose over the X's.
  std::string pattern = (std::filesystem::temp_directory_path() / "veldran-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    return {PcHelperState::Failed, "",
            std::string("no temporary directory: ") + std::strerror(errno)};
  }
  directory_ = pattern;
  program_ = request.program;
  outputName_ = request.outputName;
  if (!WriteWhole(directory_ + "/" + request.inputName, request.inputText)) {
    Clean();
    return {PcHelperState::Failed, "", "the input file could not be written"};
  }

  std::vector<std::string> words = {request.program};
  words.insert(words.end(), request.arguments.begin(), request.arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order added: the change of directory comes first, so the relative
  // errors.txt lands in the private directory.
  posix_spawn_file_actions_addchdir_np(&actions, directory_.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorsName,
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The child gets the default signal handling, not the window's.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  // A group of its own, so that stopping it stops whatever it started too.
  posix_spawnattr_setpgroup(&attributes, 0);
  // Without its flag each attribute set above would be ignored.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  const int failed =
      posix_spawnp(&pid_, request.program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    // After a failed spawn pid_ holds nothing reliable, and Stop would signal whatever it named.
    pid_ = -1;
    Clean();
    if (failed == ENOENT)
      return {PcHelperState::Missing, "", request.program + " is not installed"};
    return {PcHelperState::Failed, "", request.program + ": " + std::strerror(failed)};
  }
  started_ = std::chrono::steady_clock::now();
  return {PcHelperState::Running, "", ""};
}

PcHelperResult HelperProcess::Poll(std::chrono::milliseconds wait) {
  if (pid_ < 0) return {PcHelperState::Failed, "", "nothing is running"};
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    int status = 0;
    // Asked before the time limit is looked at, so a child that has ended counts as ended even
    // when the limit has passed. An interrupted call just goes round again.
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) return Finish(status);
    if (done < 0 && errno != EINTR) {
      pid_ = -1;
      Clean();
      return {PcHelperState::Failed, "", std::string("lost the run: ") + std::strerror(errno)};
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - started_ >= timeLimit_) {
      Stop();
      const long long seconds =
          std::chrono::duration_cast<std::chrono::seconds>(timeLimit_).count();
      return {PcHelperState::TimedOut, "",
              program_ + " ran longer than " + std::to_string(seconds) + " s"};
    }
    // With a wait of zero this returns after a single look.
    if (now >= until) return {PcHelperState::Running, "", ""};
    std::this_thread::sleep_for(PollStep);
  }
}

PcHelperResult HelperProcess::WaitForEnd() {
  PcHelperResult result;
  do {
    // The run began before this call, so Poll meets the time limit no later than the end of this
    // wait.
    result = Poll(timeLimit_);
  } while (result.state == PcHelperState::Running);
  return result;
}

PcHelperResult HelperProcess::Finish(int status) {
  const pid_t pid = pid_;
  // The child has been reaped and its id may be given out again, so Stop must no longer see it.
  pid_ = -1;
  PcHelperResult result{PcHelperState::Failed, "", ""};
  std::string errors;
  ReadWhole(directory_ + "/" + ErrorsName, &errors);
  // The negative id addresses the whole group, which can outlive its leader.
  kill(-pid, SIGKILL);  // what it left running
  if (WIFSIGNALED(status)) {
    result.detail = program_ + " was ended by signal " + std::to_string(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0) {
    result.detail = program_ + " failed (status " + std::to_string(WEXITSTATUS(status)) + ")";
    if (!errors.empty()) result.detail += ": " + FirstLine(errors);
  } else if (!ReadWhole(directory_ + "/" + outputName_, &result.output)) {
    result.output.clear();
    result.detail = program_ + " wrote no output";
  } else {
    result.state = PcHelperState::Finished;
  }
  Clean();
  return result;
}

void HelperProcess::Stop() {
  if (pid_ >= 0) {
    kill(-pid_, SIGKILL);
    // Reaps the killed child, so that no zombie stays and it has stopped writing before Clean
    // removes the directory.
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  Clean();
}

void HelperProcess::Clean() {
  if (directory_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
  directory_.clear();
}
