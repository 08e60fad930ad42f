// SPDX-License-Identifier: GPL-2.0-or-later
// DataFile: the one text file open for writing. Lines end in CR LF. A failed write is
// remembered rather than fatal, so the caller can remove or keep back what is not whole.
#pragma once
#include <string>

#include "pc/result.h"

// Creates a temporary of a name of its own, given in *name, as the open DataFile.
Result CreateTemporaryDataFile(std::string* name);
// Closes DataFile; a success only when every line and the close itself succeeded.
Result CloseDataFile();

void ResetDataFile();
