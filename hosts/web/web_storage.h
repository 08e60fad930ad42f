// SPDX-License-Identifier: GPL-2.0-or-later
// The program's directory in the browser's persistent storage.
#pragma once

// Copies the directory into persistent storage and waits until it is there; false when
// the storage is unavailable or full.
bool SyncWebFiles();
