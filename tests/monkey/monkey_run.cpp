// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/monkey/monkey_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/monkey/monkey_host.h"
#include "tests/monkey/monkey_keys.h"

namespace {

std::string MakeRunDirectory() {
  // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
  // the name of the created directory.
  std::string pattern = (std::filesystem::temp_directory_path() / "veldran-monkey-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void ParseReport(const std::string& line, MonkeyResult* result) {
  if (line.size() < 2) return;
  const std::string rest = line.substr(2);
  switch (line[0]) {
    case 'K': result->keys.push_back(rest); break;
    case 'F': {
      MonkeyFailure f;
      // Without a tab, a is npos and a + 1 wraps to 0, so b is npos too and the whole rest becomes
      // the check. With a single tab, b - a - 1 exceeds the text that is left and substr stops at
      // its end.
      const size_t a = rest.find('\t'), b = rest.find('\t', a + 1);
      f.check = rest.substr(0, a);
      if (a != std::string::npos) f.where = rest.substr(a + 1, b - a - 1);
      if (b != std::string::npos) f.detail = rest.substr(b + 1);
      result->failure = f;
      break;
    }
    case 'S': result->screen += rest + "\n"; break;
    default: break;
  }
}

// The session in a child process; its report read back through a pipe.
MonkeyResult RunInChild(const MonkeyKeySource& next, long count) {
  const std::string directory = MakeRunDirectory();
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    close(fds[0]);
    RunMonkeySession(directory, next, count, fds[1]);
    close(fds[1]);
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // process.
    _exit(0);
  }
  // The parent must give up its own write end: read returns 0 only once no process holds one, and
  // that is what ends the loop below.
  close(fds[1]);
  MonkeyResult result;
  std::string pending;
  char buffer[65536];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) continue;
    // A read can stop in the middle of a line, so only text up to a newline is parsed and the
    // remainder waits in pending for the next read.
    pending.append(buffer, static_cast<size_t>(n));
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      ParseReport(pending.substr(start, end - start), &result);
    }
    pending.erase(0, start);
  }
  close(fds[0]);
  int status = 0;
  // The wait comes after the pipe is drained: a child with more to report than the pipe holds
  // would block in write and never exit.
  waitpid(child, &status, 0);
  // A failure the child reported itself takes precedence over how it ended. The signal number goes
  // into where, so SameFailure tells a crash by signal 6 from one by signal 11.
  if (!result.failure && WIFSIGNALED(status)) {
    result.failure = MonkeyFailure{"crash", "signal " + std::to_string(WTERMSIG(status)), ""};
  } else if (!result.failure && WEXITSTATUS(status) != 0) {
    result.failure =
        MonkeyFailure{"crash", "exit status " + std::to_string(WEXITSTATUS(status)), ""};
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return result;
}

bool SameFailure(const std::optional<MonkeyFailure>& a, const MonkeyFailure& b) {
  // The detail is not compared, so a shorter sequence that trips the same check in the same place
  // with other values still counts.
  return a && a->check == b.check && a->where == b.where;
}

bool TypedAsText(const std::string& token) {
  return token.size() == 1 && token[0] != ' ' && token[0] != '#';
}

}  // namespace

MonkeyResult RunRandomKeys(uint32_t seed, long count) {
  // Copies of the key source share this one chooser, so they continue a single random sequence
  // instead of each starting it again.
  auto chooser = std::make_shared<MonkeyKeyChooser>(seed);
  return RunInChild([chooser](const MonkeyScreen& screen) { return chooser->Next(screen); }, count);
}

MonkeyResult ReplayKeys(const std::vector<std::string>& keys) {
  size_t next = 0;
  return RunInChild(
      [&keys, next](const MonkeyScreen&) mutable { return std::vector<std::string>{keys[next++]}; },
      static_cast<long>(keys.size()));
}

std::vector<std::string> ShrinkKeys(std::vector<std::string> keys, const KeysFail& stillFails,
                                    int maxTries) {
  int tries = 0;
  auto fails = [&](const std::vector<std::string>& candidate) {
    ++tries;
    return stillFails(candidate);
  };
  auto without = [&keys](size_t from, size_t to) {
    std::vector<std::string> candidate(keys.begin(), keys.begin() + static_cast<long>(from));
    candidate.insert(candidate.end(), keys.begin() + static_cast<long>(to), keys.end());
    return candidate;
  };
  // A failure usually needs only the keys shortly before it: the shortest tail of twice
  // the length that fails, found at the cost of about twice its length.
  for (size_t tail = 1; tail < keys.size() && tries < maxTries; tail *= 2) {
    const std::vector<std::string> candidate = without(0, keys.size() - tail);
    if (fails(candidate)) {
      keys = candidate;
      break;
    }
  }
  // Leave out ever smaller parts, from the end, where the keys after the failure's cause
  // tend to be.
  size_t parts = 2;
  while (keys.size() >= 2 && tries < maxTries) {
    // Rounded up so that the parts cover every key: 5 keys in 2 parts give chunks of 3 and 2. In 4
    // parts the chunk is 2 and the last part would start at 6, past the end, so it is skipped
    // below.
    const size_t chunk = (keys.size() + parts - 1) / parts;
    bool reduced = false;
    for (size_t i = parts; i-- > 0 && tries < maxTries;) {
      const size_t from = i * chunk;
      if (from >= keys.size()) continue;
      const std::vector<std::string> candidate = without(from, std::min(keys.size(), from + chunk));
      if (fails(candidate)) {
        keys = candidate;
        // One part fewer keeps the chunk at about its present size, now that one part is gone.
        parts = std::max<size_t>(parts - 1, 2);
        reduced = true;
        break;
      }
    }
    if (reduced) continue;
    // With as many parts as keys the chunk is 1, so unless the tries ran out, leaving out each
    // single key has just been tried in vain.
    if (parts >= keys.size()) break;
    parts = std::min(parts * 2, keys.size());
  }
  // Pairs of keys that undo each other (Ins Ins, Up Down) can only go together.
  for (size_t i = 0; i + 1 < keys.size() && tries < maxTries;) {
    const std::vector<std::string> candidate = without(i, i + 2);
    if (fails(candidate)) {
      // i stays put, since the keys after the removed pair have moved up to it.
      keys = candidate;
    } else {
      ++i;
    }
  }
  return keys;
}

std::vector<std::string> ShrinkFailure(const MonkeyResult& run) {
  if (!run.failure) return run.keys;
  const MonkeyFailure wanted = *run.failure;
  // Each try runs the program from start-up in a new child and directory, so files left by one
  // candidate cannot affect the next.
  return ShrinkKeys(run.keys, [&wanted](const std::vector<std::string>& keys) {
    return SameFailure(ReplayKeys(keys).failure, wanted);
  });
}

std::string ReplayCommands(const std::vector<std::string>& keys) {
  std::ostringstream out;
  // The directory is made once for all the command lines, so what one run saves is there for the
  // run after Alt+X.
  out << "cd \"$(mktemp -d)\"\n";
  bool startRun = true;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (startRun) {
      out << VELDRAN_HEADLESS_BIN << " --dir . --clock " << MonkeyClock << " --free-kb "
          << MonkeyFreeKiB;
      startRun = false;
    }
    if (TypedAsText(keys[i]) && i + 1 < keys.size() && TypedAsText(keys[i + 1])) {
      out << " type:";
      while (i < keys.size() && TypedAsText(keys[i])) out << keys[i++];
      // The inner loop stops one past the run of characters. Stepping back leaves i on the last
      // one typed, for the test below and the loop's own increment.
      --i;
    } else {
      out << " " << keys[i];
    }
    if (keys[i] == "Alt+X") {
      out << "\n";
      startRun = true;
    }
  }
  // After a final Alt+X no command line is open, so there is nothing to append the dump to.
  if (!startRun) out << " dump:failed\n";
  return out.str();
}

std::string DescribeFailure(const MonkeyResult& run, const std::vector<std::string>& shrunk) {
  std::ostringstream out;
  if (!run.failure) return "no failure";
  out << run.failure->check << " (" << run.failure->where << "): " << run.failure->detail << "\n"
      << "after key " << run.keys.size() << "; the screen then:\n"
      << run.screen << "shortest key sequence found (" << shrunk.size() << " keys):\n"
      << ReplayCommands(shrunk);
  return out.str();
}
