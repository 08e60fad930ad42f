// SPDX-License-Identifier: GPL-2.0-or-later
// What the program calls (the web host's EM_JS functions call window.VeldranPage): its
// settings, its input, its waits, its frames and text, its files, its speaker and its end.
/* global HEAP32, stringToUTF8 */
import {speaker} from './audio.js';
import {Directory, offerDownload, syncFiles} from './files.js';
import {InputKind} from './input_kinds.js';
import {showMessage} from './messages.js';
import {drawRect, focusScreen} from './screen.js';
import {keyWait, showScreenText} from './speech.js';
import {state} from './state.js';
import {dropInput, waitFor, wake} from './waiting.js';

export const ProgramImage = '/veldran.wasm';
const ended = document.getElementById('ended');
const again = document.getElementById('again');
const pattern = document.getElementById('pattern');

// Start again: the line goes, keys typed for the run that ended are dropped.
again.addEventListener('click', () => {
  ended.hidden = true;
  dropInput();
  focusScreen();
  const action = state.startAgain;
  state.startAgain = null;
  if (action) action();
});

export function offerStartAgain(action, focus) {
  state.startAgain = action;
  ended.hidden = false;
  if (focus) again.focus();
}

window.VeldranPage = {
  setting(name) {
    switch (name) {
      case 'clock': return new URLSearchParams(location.search).get('clock') || '';
      case 'directory': return Directory;
      case 'programImage': return ProgramImage;
      case 'freeKiB': return String(state.freeKiB);
      default: return '';
    }
  },
  takeInput(namePointer, size, flagsPointer) {
    const item = state.queue.shift();
    if (item === undefined) return InputKind.None;
    if (item.name !== undefined) stringToUTF8(item.name, namePointer, size);
    if (item.flags !== undefined) HEAP32[flagsPointer >> 2] = item.flags;
    return item.kind;
  },
  wait: waitFor,
  drawRect,
  screenText: showScreenText,
  keyWait(row, col, beep, simulated) {
    keyWait(row, col, beep);
    pattern.textContent = simulated ? 'NEC-2 input file' : 'Pattern file';
  },
  freeKiB: () => state.freeKiB,
  syncFiles,
  speaker,
  showMessage,
  offerDownload,
  // After the end the last screen stays until Start again.
  programEnded() {
    return new Promise((resolve) => offerStartAgain(resolve, true));
  },
  // While a report waits for its key the button is there too; taking it stops the run.
  offerRestart() {
    if (state.startAgain !== null) return;
    offerStartAgain(() => {
      state.restartAsked = true;
      wake();
    }, false);
  },
  takeRestart() {
    const asked = state.restartAsked;
    state.restartAsked = false;
    return asked;
  },
};
