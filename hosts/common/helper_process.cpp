// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "hosts/common/process_tree.h"

// Runs one external program as a child in a fresh temporary directory and reports how it ended.
// Start writes the input, sets up the spawn and opens a pidfd; Poll then sleeps on that descriptor
// and the interruption's until the run ends, its time limit passes or the wait is over. A child
// that ends by itself goes through Finish, which reads its files before the directory goes; a run
// cut short goes through Stop. pid_, pidfd_ and directory_ tell what is still held: each is reset
// once released, so a second release does nothing.
extern char** environ;

namespace {

// More than any deck of this program makes it print; a child writing without end is cut off.
constexpr std::uintmax_t LargestOutputBytes = 64u << 20;
constexpr const char* ErrorsName = "errors.txt";

// The flush comes before the state is read, since a full disc may show only when the buffered
// bytes go out; a file that could not be opened gives false too.
bool WriteWhole(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

// The size is asked first, so that a file over 64 MiB is refused without being loaded. An empty
// file counts as read and gives empty text; a missing one gives false.
bool ReadWhole(const std::string& path, std::string* text) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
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

// What the child starts with: its private directory as the current one, no input, its
// errors in a file, the default signal handling (not the window's) and a process group of
// its own. Every step is checked: a child started without one of them would not be the
// run asked for.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  bool haveActions = false, haveAttributes = false;

  Result Prepare(const std::string& directory) {
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // The braced list makes its calls from top to bottom, so each init comes before the calls that
    // use its object. The child carries out the file actions in the order added: the directory is
    // changed first, which puts errors.txt inside it. Process group 0 means a group numbered like
    // the child's pid, and EndProcessTree counts on that when it signals -root.
    const struct {
      const char* what;
      int error;
    } steps[] = {
        {"file actions", (haveActions = posix_spawn_file_actions_init(&actions) == 0) ? 0 : ENOMEM},
        {"the directory", posix_spawn_file_actions_addchdir_np(&actions, directory.c_str())},
        {"the input",
         posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0)},
        {"the output",
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0)},
        {"the error file", posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorsName,
                                                            O_WRONLY | O_CREAT | O_TRUNC, 0600)},
        {"attributes", (haveAttributes = posix_spawnattr_init(&attributes) == 0) ? 0 : ENOMEM},
        {"the signals", posix_spawnattr_setsigdefault(&attributes, &all)},
        {"the signal mask", posix_spawnattr_setsigmask(&attributes, &none)},
        {"the process group", posix_spawnattr_setpgroup(&attributes, 0)},
        {"the flags",
         posix_spawnattr_setflags(
             &attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP)},
    };
    for (const auto& step : steps) {
      if (step.error != 0)
        return Result::Failed(std::string("cannot set up ") + step.what + ": " +
                              std::strerror(step.error));
    }
    return Result::Ok();
  }
  // Only what was initialised may be destroyed, hence the two flags.
  ~SpawnSetup() {
    if (haveAttributes) posix_spawnattr_destroy(&attributes);
    if (haveActions) posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

PcHelperResult HelperProcess::Start(const PcHelperRequest& request) {
  // The members hold one run: without this the earlier child's pid and directory name would be
  // overwritten and neither could be released.
  Stop();
  if (!PlainName(request.inputName) || !PlainName(request.outputName)) {
    return {PcHelperState::Failed, "", "bad file name"};
  }
  // mkdtemp fills in the six X in the string itself. directory_ is set only after it succeeded, so
  // it names nothing that this run did not create.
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
  // argv points into the strings of words, so it is filled once words has its final size, and
  // words must not change until the spawn is done.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const Result adopted = BecomeSubreaper();
  if (adopted.IsFailed()) {
    Clean();
    return {PcHelperState::Failed, "", adopted.Message()};
  }
  // Has to come before the spawn, or the helper could be noted as a child that was there earlier
  // and its leftovers would be spared.
  NoteChildrenBeforeHelpers();
  SpawnSetup setup;
  const Result ready = setup.Prepare(directory_);
  if (ready.IsFailed()) {
    Clean();
    return {PcHelperState::Failed, "", request.program + ": " + ready.Message()};
  }
  const int failed = posix_spawnp(&pid_, request.program.c_str(), &setup.actions, &setup.attributes,
                                  argv.data(), environ);
  // posix_spawnp returns the error number instead of setting errno. pid_ goes back to -1 because
  // Stop and Poll take any other value for a child that exists.
  if (failed != 0) {
    pid_ = -1;
    Clean();
    if (failed == ENOENT)
      return {PcHelperState::Missing, "", request.program + " is not installed"};
    return {PcHelperState::Failed, "", request.program + ": " + std::strerror(failed)};
  }
  // The run's end is a file descriptor that poll() waits on with the host's own.
  AddProcessTree(pid_);
  // The child has not been waited for yet, so its pid cannot have passed to another process.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) {
    // Kept before Stop, whose own calls may change errno.
    const std::string why = std::strerror(errno);
    Stop();
    return {PcHelperState::Failed, "", "cannot watch " + request.program + ": " + why};
  }
  started_ = std::chrono::steady_clock::now();
  return {PcHelperState::Running, "", ""};
}

PcHelperResult HelperProcess::Poll(std::chrono::milliseconds wait) {
  if (pid_ < 0) return {PcHelperState::Failed, "", "nothing is running"};
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    // The limit is tested before the end is looked for: a run first looked at after its limit
    // counts as timed out, even if the child has ended by then.
    if (now - started_ >= timeLimit_) {
      Stop();
      // Whole seconds, rounded down: a limit of 1500 ms reads as 1 s.
      const long long seconds =
          std::chrono::duration_cast<std::chrono::seconds>(timeLimit_).count();
      return {PcHelperState::TimedOut, "",
              program_ + " ran longer than " + std::to_string(seconds) + " s"};
    }
    const auto deadline = std::min(until, started_ + timeLimit_);
    // Rounded up, as 0.4 ms cut to 0 would make the loop spin until the deadline. With a wait of
    // zero the value is not above 0 and poll() only looks.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    // Without an interruption descriptor only the first entry is passed on; the second keeps
    // revents 0, so the test on it below is false.
    pollfd watched[2] = {{pidfd_, POLLIN, 0}, {interruptFd_, POLLIN, 0}};
    const int ready =
        poll(watched, interruptFd_ >= 0 ? 2 : 1, static_cast<int>(std::max<long long>(left, 0)));
    if (ready < 0 && errno != EINTR) {
      const std::string why = std::strerror(errno);
      Stop();
      return {PcHelperState::Failed, "", "lost the run: " + why};
    }
    // Looked at before the child's end: when both come at once the result is Stopped.
    if (ready > 0 && (watched[1].revents & POLLIN) != 0) {
      Stop();
      return {PcHelperState::Stopped, "", "stopped by a signal"};
    }
    if (ready > 0 && watched[0].revents != 0) {
      int status = 0;
      pid_t done;
      // WNOHANG keeps this from blocking: a result of 0 means there is nothing to reap yet, and
      // the outer loop goes round again.
      while ((done = waitpid(pid_, &status, WNOHANG)) < 0 && errno == EINTR) {
      }
      if (done == pid_) return Finish(status);
      if (done < 0) {
        const std::string why = std::strerror(errno);
        Stop();
        return {PcHelperState::Failed, "", "lost the run: " + why};
      }
    }
    if (std::chrono::steady_clock::now() >= until) return {PcHelperState::Running, "", ""};
  }
}

PcHelperResult HelperProcess::WaitForEnd() {
  PcHelperResult result;
  // Poll may return Running when its wait runs out just as the limit does; the next call then
  // reports the time limit, so the loop ends.
  do {
    result = Poll(timeLimit_);
  } while (result.state == PcHelperState::Running);
  return result;
}

PcHelperResult HelperProcess::Finish(int status) {
  // The child is already reaped, so pid_ is cleared first and the tree is ended with rootReaped
  // true: its pid must not be waited for again. The files are read after that and before Clean
  // removes them.
  const pid_t pid = pid_;
  pid_ = -1;
  Unwatch();
  EndProcessTree(pid, true);  // what it left running
  PcHelperResult result{PcHelperState::Failed, "", ""};
  std::string errors;
  // Without its first line the failure's message is only less precise.
  (void)ReadWhole(directory_ + "/" + ErrorsName, &errors);
  if (WIFSIGNALED(status)) {
    result.detail = program_ + " was ended by signal " + std::to_string(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0) {
    result.detail = program_ + " failed (status " + std::to_string(WEXITSTATUS(status)) + ")";
    // Status 2 with "bad card" as the first error line gives "... failed (status 2): bad card".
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

// Can be called at any time, also twice or with nothing running. The tree is ended before the
// directory is removed, so that the child is not still writing there.
void HelperProcess::Stop() {
  if (pid_ >= 0) {
    EndProcessTree(pid_, false);
    pid_ = -1;
  }
  Unwatch();
  Clean();
}

void HelperProcess::Unwatch() {
  if (pidfd_ >= 0) close(pidfd_);
  pidfd_ = -1;
}

void HelperProcess::Clean() {
  // Without a directory there is nothing to remove; clearing the name below brings later calls
  // back here.
  if (directory_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
  directory_.clear();
}
