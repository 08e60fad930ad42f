// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/process_tree.h"

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

// A process killed leaves /proc once its parent has reaped it; one whose parent is itself
// being killed takes a moment to become this process's child.
constexpr std::chrono::milliseconds SettleStep{1};
constexpr int MostRounds = 5000;

// The parent of every process, from /proc.
std::map<pid_t, pid_t> Parents() {
  std::map<pid_t, pid_t> parents;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return parents;
  while (dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0') continue;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    std::FILE* stat = std::fopen(path, "r");
    if (stat == nullptr) continue;  // gone meanwhile
    char line[512];
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // "pid (name) state ppid ...": the name may hold anything, so the fields after the last
    // parenthesis are read.
    const char* close = read ? std::strrchr(line, ')') : nullptr;
    char state = 0;
    long parent = 0;
    if (close != nullptr && std::sscanf(close + 1, " %c %ld", &state, &parent) == 2)
      parents[static_cast<pid_t>(pid)] = static_cast<pid_t>(parent);
  }
  closedir(proc);
  return parents;
}

bool Contains(const std::vector<pid_t>& pids, pid_t pid) {
  return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

std::vector<pid_t> LiveRoots;   // the helpers running
std::vector<pid_t> KeptBefore;  // this process's children before them

}  // namespace

Result BecomeSubreaper() {
  static bool done = false;
  if (done) return Result::Ok();
  if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
    return Result::Failed(std::string("cannot adopt the helper's orphans: ") +
                          std::strerror(errno));
  done = true;
  return Result::Ok();
}

void NoteChildrenBeforeHelpers() {
  if (!LiveRoots.empty()) return;
  KeptBefore.clear();
  const pid_t self = getpid();
  for (const auto& [pid, parent] : Parents()) {
    if (parent == self) KeptBefore.push_back(pid);
  }
}

void AddProcessTree(pid_t root) { LiveRoots.push_back(root); }

void EndProcessTree(pid_t root, bool rootReaped) {
  const pid_t self = getpid();
  LiveRoots.erase(std::remove(LiveRoots.begin(), LiveRoots.end(), root), LiveRoots.end());
  const bool last = LiveRoots.empty();
  kill(-root, SIGKILL);
  if (!rootReaped) kill(root, SIGKILL);
  for (int round = 0; round < MostRounds; ++round) {
    const std::map<pid_t, pid_t> parents = Parents();
    // root's tree: root, what descends from it, and the orphans it left with this process.
    std::vector<pid_t> tree;
    if (!rootReaped) tree.push_back(root);
    for (const auto& [pid, parent] : parents) {
      if (last && parent == self && pid != root && !Contains(KeptBefore, pid)) tree.push_back(pid);
    }
    for (size_t i = 0; i < tree.size(); ++i) {
      for (const auto& [pid, parent] : parents) {
        if (parent == tree[i] && !Contains(tree, pid)) tree.push_back(pid);
      }
    }
    if (tree.empty()) return;
    bool reaped = false;
    for (pid_t pid : tree) {
      kill(pid, SIGKILL);
      const auto parent = parents.find(pid);
      const bool child = pid == root || (parent != parents.end() && parent->second == self);
      if (!child) continue;
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
      if (pid == root) rootReaped = true;
      reaped = true;
    }
    if (!reaped) std::this_thread::sleep_for(SettleStep);
  }
}
