// SPDX-License-Identifier: GPL-2.0-or-later
// What a host asks the program to do for it (the window's Ctrl+F3, Ctrl+F4, Ctrl+F5, the
// web page's buttons): a request is posted while the host takes its input and served by the
// program's own key wait, between keys, where the program could have read a key instead.
// So a request runs on the program's stack, as a key's action does: never inside the host's
// event handling, and never inside another request or a wait that is not a key wait (a
// simulation's): one posted meanwhile waits until the program next waits for a key.
#pragma once
#include <functional>

// Queues a request (in the order posted). The host also ends its Idle, as for a key, so that
// the key wait sees the request at once.
void PcPostRequest(std::function<void()> request);
bool PcRequestWaiting();
// How many requests were ever posted: a wait for a key ends when it moves, as for a key.
unsigned long PcRequestsPosted();
// Serves the requests waiting, in order, unless one is being served already; true when any
// was served. A key wait calls it before it idles.
bool PcServeRequests();
// Drops every request waiting (PcReset, for a new run).
void PcClearRequests();
