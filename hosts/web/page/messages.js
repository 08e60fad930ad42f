// SPDX-License-Identifier: GPL-2.0-or-later
// The page's one-line message: it clears after a few seconds, or at the user's next action.
import {state} from './state.js';

const ClearAfterMs = 8000;
const message = document.getElementById('message');

export function showMessage(text) {
  clearTimeout(state.messageTimer);
  message.textContent = text;
  state.messageTimer = text === '' ? null : setTimeout(() => { message.textContent = ''; }, ClearAfterMs);
}

export function clearMessage() {
  if (message.textContent !== '') showMessage('');
}
