// SPDX-License-Identifier: GPL-2.0-or-later
// A set of files that replace their namesakes together or not at all: a template's PDF, SVG
// and DXF. Each is written to a temporary name in its directory and synced; only when all of
// them are on disc do they take their names, and a fault on the way puts back what was there.
#pragma once
#include <string>
#include <vector>

#include "hosts/common/write_result.h"

struct SetFile {
  std::string path, bytes;
};

// Written with the first path as the message, or Failed with the reason and every file of
// the set as it was before. No temporary file is left behind.
WriteResult ReplaceFileSet(const std::vector<SetFile>& files);
