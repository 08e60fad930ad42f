// SPDX-License-Identifier: GPL-2.0-or-later
// DataFile: the one text file open for writing. Lines end in CR LF. A failed write is
// remembered rather than fatal, so the caller can remove or keep back what is not whole.
#pragma once
#include <string>

// Creates (or truncates) name and makes it the open DataFile; false when it cannot be created.
bool CreateDataFile(const std::string& name);
// Closes DataFile; true only when every line and the close itself succeeded.
bool CloseDataFile();

void ResetDataFile();
