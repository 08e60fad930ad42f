// SPDX-License-Identifier: GPL-2.0-or-later
// Keys and touch buttons as the BIOS keys the program reads. The program gets keys only
// while its screen has focus, and only those it reads: Tab moves the focus, and the
// browser's own shortcuts (zoom, address bar, find, reload, print, save, tabs and windows)
// stay the browser's.
import {startAudio} from './audio.js';
import {InputKind} from './input_kinds.js';
import {clearMessage} from './messages.js';
import {toggleFullscreen} from './screen.js';
import {state} from './state.js';
import {queueInput} from './waiting.js';

const canvas = document.getElementById('screen');
const focusHint = document.getElementById('focus-hint');

const NamedKeys = {
  Enter: 'Enter', Escape: 'Esc', Backspace: 'Backspace', ArrowUp: 'Up', ArrowDown: 'Down',
  ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End', PageUp: 'PgUp',
  PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del',
};
const KeypadByCode = {
  Numpad0: 'KP0', Numpad1: 'KP1', Numpad2: 'KP2', Numpad3: 'KP3', Numpad4: 'KP4',
  Numpad5: 'KP5', Numpad6: 'KP6', Numpad7: 'KP7', Numpad8: 'KP8', Numpad9: 'KP9',
  NumpadDecimal: 'KP.', NumpadAdd: 'KP+', NumpadSubtract: 'KP-', NumpadMultiply: 'KP*',
  NumpadDivide: 'KP/', NumpadEnter: 'KPEnter',
};
const ShiftBits = {ShiftRight: 1, ShiftLeft: 2, ControlLeft: 4, ControlRight: 4, AltLeft: 8, AltRight: 8};
// With Alt the program reads these alone; with Ctrl only Break (and Ctrl+F3 is the page's).
const AltFunctionKeys = ['F2', 'F5'];
const AltLetters = ['X'];

// The letter of a key with Alt: the layout's where it has one, else the one at that place.
function placeLetter(event) {
  if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
  const m = /^Key([A-Z])$/.exec(event.code);
  return m ? m[1] : '';
}

// The queued item for a key-down, or null for a key the program does not read.
export function keyItem(event) {
  if (event.metaKey) return null;
  const altGraph = event.getModifierState('AltGraph');
  const alt = event.altKey && !altGraph, ctrl = event.ctrlKey && !altGraph;
  if (ctrl && !alt && !event.shiftKey && event.code === 'F3') return {kind: InputKind.Template};
  if (ctrl && (event.code === 'Pause' || event.key === 'Cancel')) return {kind: InputKind.Break};
  if (alt && !ctrl) {
    if (AltFunctionKeys.includes(event.code)) return {kind: InputKind.NamedKey, name: 'Alt+' + event.code};
    const letter = placeLetter(event);
    return AltLetters.includes(letter) ? {kind: InputKind.NamedKey, name: 'Alt+' + letter} : null;
  }
  if (alt || ctrl) return null;
  const keypad = KeypadByCode[event.code];
  if (keypad) {
    const numLock = event.getModifierState('NumLock') !== event.shiftKey;
    return {kind: numLock ? InputKind.KeypadNumLock : InputKind.KeypadCursor, name: keypad};
  }
  const shift = event.shiftKey ? 'Shift+' : '';
  if (/^F([1-9]|1[0-2])$/.test(event.code)) return {kind: InputKind.NamedKey, name: shift + event.code};
  if (NamedKeys[event.key]) return {kind: InputKind.NamedKey, name: shift + NamedKeys[event.key]};
  if (event.key === ' ') return {kind: InputKind.NamedKey, name: 'Space'};
  if (event.key.length === 1 && event.key.charCodeAt(0) < 0x80) return {kind: InputKind.NamedKey, name: event.key};
  return null;
}

function setShift(flags) {
  if (flags === state.shiftFlags) return;
  state.shiftFlags = flags;
  queueInput({kind: InputKind.Shift, flags});
}

function updateShift(event, down) {
  const bit = ShiftBits[event.code];
  if (bit) setShift(down ? state.shiftFlags | bit : state.shiftFlags & ~bit);
}

canvas.addEventListener('keydown', (event) => {
  clearMessage();
  startAudio();
  updateShift(event, true);
  if (event.altKey && event.key === 'Enter') {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
    return;
  }
  const item = keyItem(event);
  if (item === null) return;
  event.preventDefault();
  if (item.kind !== InputKind.Template || !event.repeat) queueInput(item);
});

// Alt or F10 let go would open the browser's menu on some systems.
canvas.addEventListener('keyup', (event) => {
  updateShift(event, false);
  if (event.key === 'Alt' || (/^F\d+$/.test(event.code) && keyItem(event) !== null)) event.preventDefault();
});

canvas.addEventListener('focus', () => focusHint.classList.remove('shown'));
canvas.addEventListener('blur', () => {
  focusHint.classList.add('shown');
  setShift(0);
});
canvas.addEventListener('pointerdown', () => {
  startAudio();
  canvas.focus();
});

// ---- touch: every key the program reads, in groups
const TouchGroups = [
  ['Digits and editing', ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.', '-', 'Space',
                          'Backspace', 'Ins', 'Del', 'Enter']],
  ['Moving', ['Up', 'Down', 'Left', 'Right', 'Home', 'End', 'PgUp', 'PgDn', 'Esc']],
  ['Page keys', ['B', 'S', 'W']],
  ['Function keys', ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12']],
  ['Files and the end', ['Alt+F2', 'Alt+F5', 'Ctrl+F3', 'Alt+X']],
];
const TouchLabels = {
  Up: '\u2191', Down: '\u2193', Left: '\u2190', Right: '\u2192', Backspace: '\u232b',
};
const TouchNames = {
  Up: 'Up', Down: 'Down', Left: 'Left', Right: 'Right', Backspace: 'Backspace',
  'Ctrl+F3': 'Ctrl+F3: construction template',
};

function touchItem(name) {
  return name === 'Ctrl+F3' ? {kind: InputKind.Template} : {kind: InputKind.NamedKey, name};
}

// Shown where the pointer is a finger or the screen takes touches.
export function makeTouchKeys(container) {
  document.body.classList.toggle('touch', matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  for (const [title, names] of TouchGroups) {
    const group = document.createElement('div');
    group.className = 'keys';
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', title);
    for (const name of names) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = TouchLabels[name] || name;
      if (TouchNames[name]) button.setAttribute('aria-label', TouchNames[name]);
      // The focus stays on the screen; the click gives the key.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => {
        clearMessage();
        startAudio();
        queueInput(touchItem(name));
      });
      group.appendChild(button);
    }
    container.appendChild(group);
  }
}
