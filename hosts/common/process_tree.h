// SPDX-License-Identifier: GPL-2.0-or-later
// Every process a helper program started, however it tried to leave: its own process group
// is not enough, as a child that calls setsid() leaves the group and the session. This
// process is made a subreaper, so that a descendant whose parent ends becomes its child
// rather than init's and can still be found and ended.
#pragma once
#include <sys/types.h>

#include "pc/result.h"

// Makes this process the reaper of its orphaned descendants (once; Linux).
Result BecomeSubreaper();
// The children this process has before a helper starts, to tell them from those a helper
// leaves; taken when no helper runs.
void NoteChildrenBeforeHelpers();
// A helper started: its tree is ended by EndProcessTree.
void AddProcessTree(pid_t root);
// Kills the process group of root, root and every descendant of root, and reaps those that
// are this process's children, until none is left; root itself is reaped here unless it
// already was (rootReaped). An orphan cannot be told apart from those of other helpers still
// running, so when root's is the last tree, every child of this process but those it had
// before the helpers goes too.
void EndProcessTree(pid_t root, bool rootReaped);
