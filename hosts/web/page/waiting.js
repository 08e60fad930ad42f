// SPDX-License-Identifier: GPL-2.0-or-later
// The program's waits: it gives the browser control until input is queued or its deadline.
// While the page is hidden the deadlines of the waits for a key (the cursor's blink and the
// clock) are put off, so a hidden page never wakes; it wakes at once when shown again.
import {state} from './state.js';

export function wake() {
  const waiter = state.waiter;
  if (waiter === null) return;
  state.waiter = null;
  clearTimeout(waiter.timer);
  waiter.resolve();
}

export function queueInput(item) {
  state.queue.push(item);
  if (item.name !== undefined) state.keysSinceWait.push(item.name);
  if (state.waiter !== null && state.waiter.keysWake) wake();
}

export function dropInput() {
  state.queue.length = 0;
}

function armDeadline(waiter) {
  if (waiter.milliseconds < 0 || (waiter.keysWake && document.hidden)) return;
  waiter.timer = setTimeout(wake, waiter.milliseconds);
}

export function waitFor(milliseconds, keysWake) {
  if (keysWake && state.queue.length > 0) return Promise.resolve();
  return new Promise((resolve) => {
    state.waiter = {resolve, keysWake, milliseconds, timer: null};
    armDeadline(state.waiter);
  });
}

document.addEventListener('visibilitychange', () => {
  const waiter = state.waiter;
  if (waiter === null || !waiter.keysWake || waiter.milliseconds < 0) return;
  if (!document.hidden) {
    wake();
  } else {
    clearTimeout(waiter.timer);
    waiter.timer = null;
  }
});
