// SPDX-License-Identifier: GPL-2.0-or-later
// Every process a helper program started, however it tried to leave: its own process group
// is not enough, as a child that calls setsid() leaves the group and the session. This
// process is made a subreaper, so that a descendant whose parent ends becomes its child
// rather than init's and can still be found and ended.
#pragma once
#include <sys/types.h>

#include <vector>

#include "pc/result.h"

// Makes this process the reaper of its orphaned descendants (once; Linux).
Result BecomeSubreaper();
// The children this process has now, to tell them from those a helper leaves.
std::vector<pid_t> ChildrenOfThisProcess();
// Kills the process group of root, root and every descendant of root, and every child of
// this process not in `keep` (the orphans of root's tree), and reaps those that are this
// process's children, until none is left. root itself is reaped here unless it already was
// (rootReaped).
void EndProcessTree(pid_t root, bool rootReaped, const std::vector<pid_t>& keep);
