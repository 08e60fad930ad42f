// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_storage.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_ASYNC_JS(int, WebSyncFiles, (), {
  return (await VeldranPage.syncFiles()) ? 1 : 0;
});
// clang-format on

}  // namespace

bool SyncWebFiles() { return WebSyncFiles() != 0; }
