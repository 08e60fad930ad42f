// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: it loads the module, keeps the program's directory in the
// browser's storage, turns keys and touch buttons into the BIOS keys the program reads,
// shows the frames the program draws and lists the files of its directory.
'use strict';

const Directory = '/dos';
const ProgramImage = '/veldran.wasm';
const CannotKeep = 'Files cannot be kept: the browser\'s storage is unavailable or full.';

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const message = document.getElementById('message');

// What the keyboard and the buttons did, in order, until the program takes it.
const queue = [];
let waiter = null;  // the program's pending wait: {resolve, keysWake, timer}
let storageOk = true;
let freeKiB = -1;
let audio = null;
let tone = null;
let shiftFlags = 0;

function showMessage(text) { message.textContent = text; }

// ---- waiting: the program gives the browser control until a key or its deadline

function wake() {
  if (waiter === null) return;
  const w = waiter;
  waiter = null;
  if (w.timer !== null) clearTimeout(w.timer);
  w.resolve();
}

function queueInput(item) {
  queue.push(item);
  if (waiter !== null && waiter.keysWake) wake();
}

// ---- keys

const NamedKeys = {
  Enter: 'Enter', Escape: 'Esc', Backspace: 'Backspace', Tab: 'Tab', ArrowUp: 'Up',
  ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End',
  PageUp: 'PgUp', PageDown: 'PgDn', Insert: 'Ins', Delete: 'Del',
};
// The main block's punctuation by place, as the BIOS codes with Ctrl and Alt go by the key.
const PunctuationByCode = {
  Minus: '-', Equal: '=', BracketLeft: '[', BracketRight: ']', Backslash: '\\',
  IntlBackslash: '\\', Semicolon: ';', Quote: '\'', Backquote: '`', Comma: ',', Period: '.',
  Slash: '/',
};
const KeypadByCode = {
  Numpad0: 'KP0', Numpad1: 'KP1', Numpad2: 'KP2', Numpad3: 'KP3', Numpad4: 'KP4',
  Numpad5: 'KP5', Numpad6: 'KP6', Numpad7: 'KP7', Numpad8: 'KP8', Numpad9: 'KP9',
  NumpadDecimal: 'KP.', NumpadAdd: 'KP+', NumpadSubtract: 'KP-', NumpadMultiply: 'KP*',
  NumpadDivide: 'KP/', NumpadEnter: 'KPEnter',
};
const ShiftBits = {ShiftRight: 1, ShiftLeft: 2, ControlLeft: 4, ControlRight: 4, AltLeft: 8, AltRight: 8};

// The main-block character of a key with Ctrl or Alt: the layout's letter or digit where
// it has one, else the one at that place on a US keyboard.
function placeCharacter(event) {
  if (/^[a-z0-9]$/i.test(event.key)) return event.key.toUpperCase();
  let m = /^Key([A-Z])$/.exec(event.code);
  if (m) return m[1];
  m = /^Digit([0-9])$/.exec(event.code);
  if (m) return m[1];
  if (event.code === 'Space') return 'Space';
  return PunctuationByCode[event.code] || '';
}

// The queued item for a key-down, or null for a key the program has no code for.
function keyItem(event) {
  const prefix = event.altKey ? 'Alt+' : event.ctrlKey ? 'Ctrl+' : event.shiftKey ? 'Shift+' : '';
  const keypad = KeypadByCode[event.code];
  if (keypad) {
    if (event.altKey || event.ctrlKey) return {kind: 1, name: prefix + keypad};
    const numLock = event.getModifierState('NumLock') !== event.shiftKey;
    return {kind: numLock ? 2 : 3, name: keypad};
  }
  if (/^F([1-9]|1[0-2])$/.test(event.code)) return {kind: 1, name: prefix + event.code};
  if (NamedKeys[event.key]) return {kind: 1, name: prefix + NamedKeys[event.key]};
  if (event.key.length === 1) {
    if (event.altKey || event.ctrlKey) {
      const c = placeCharacter(event);
      return c ? {kind: 1, name: prefix + c} : null;
    }
    if (event.key === ' ') return {kind: 1, name: 'Space'};
    if (event.key.charCodeAt(0) < 0x80) return {kind: 1, name: event.key};
  }
  return null;
}

function updateShift(event, down) {
  const bit = ShiftBits[event.code];
  if (!bit) return;
  const flags = down ? shiftFlags | bit : shiftFlags & ~bit;
  if (flags === shiftFlags) return;
  shiftFlags = flags;
  queueInput({kind: 4, flags});
}

// Keys meant for the page's own controls: typing into the upload field, and Enter or Space
// on a focused button or link (Start again, Delete, a download).
function forPageControl(event) {
  if (event.target instanceof HTMLInputElement) return true;
  const control = event.target instanceof HTMLButtonElement || event.target instanceof HTMLAnchorElement;
  return control && (event.key === 'Enter' || event.key === ' ');
}

document.addEventListener('keydown', (event) => {
  if (forPageControl(event)) return;
  startAudio();
  updateShift(event, true);
  if (event.altKey && (event.key === 'Enter')) {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
    return;
  }
  if (event.ctrlKey && !event.altKey && !event.shiftKey && event.code === 'F3') {
    event.preventDefault();
    if (!event.repeat) queueInput({kind: 6});
    return;
  }
  if (event.ctrlKey && (event.code === 'Pause' || event.key === 'Cancel')) {
    event.preventDefault();
    queueInput({kind: 5});
    return;
  }
  const item = keyItem(event);
  // The browser's own use of the program's keys (help, find, reload, menus) is stopped.
  if (item !== null || event.altKey || /^F\d+$/.test(event.code)) event.preventDefault();
  if (item !== null) queueInput(item);
});

document.addEventListener('keyup', (event) => {
  if (forPageControl(event)) return;
  updateShift(event, false);
  if (event.key === 'Alt' || /^F\d+$/.test(event.code)) event.preventDefault();
});

window.addEventListener('blur', () => {
  if (shiftFlags === 0) return;
  shiftFlags = 0;
  queueInput({kind: 4, flags: 0});
});

// Touch devices: the keys a calculator needs.
const TouchKeys = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.', '-', 'Backspace',
                   'Enter', 'Esc', 'Up', 'Down', 'Left', 'Right', 'PgUp', 'PgDn', 'F1', 'F2',
                   'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Alt+X'];
const TouchLabels = {Up: '\u2191', Down: '\u2193', Left: '\u2190', Right: '\u2192', Backspace: '\u232b'};
for (const name of TouchKeys) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = TouchLabels[name] || name;
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    startAudio();
    queueInput({kind: 1, name});
  });
  document.getElementById('touch').appendChild(button);
}
canvas.addEventListener('pointerdown', () => { startAudio(); canvas.focus(); });

// ---- screen

function fitScreen() {
  const stage = document.getElementById('stage');
  const touch = document.getElementById('touch');
  const full = document.fullscreenElement === stage;
  const reserved = full ? 0 : touch.offsetHeight;
  const scale = Math.max(1, Math.floor(Math.min(window.innerWidth / canvas.width,
                                                (window.innerHeight - reserved) / canvas.height)));
  canvas.style.width = canvas.width * scale + 'px';
  canvas.style.height = canvas.height * scale + 'px';
  if (!full) stage.style.height = canvas.height * scale + 'px';
  else stage.style.height = '';
}
window.addEventListener('resize', fitScreen);
document.addEventListener('fullscreenchange', fitScreen);

function toggleFullscreen() {
  const stage = document.getElementById('stage');
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
}
document.getElementById('fullscreen').addEventListener('click', () => {
  toggleFullscreen();
  canvas.focus();
});

// ---- speaker: the browsers allow sound only after the user's first key or click

function startAudio() {
  if (audio !== null || typeof AudioContext === 'undefined') return;
  audio = new AudioContext();
}

function speaker(on, hertz) {
  if (tone !== null) {
    tone.stop();
    tone = null;
  }
  if (!on || audio === null) return;
  audio.resume();
  tone = audio.createOscillator();
  tone.type = 'square';
  tone.frequency.value = Math.min(hertz, audio.sampleRate / 2);
  const gain = audio.createGain();
  gain.gain.value = 0.08;
  tone.connect(gain).connect(audio.destination);
  tone.start();
}

// ---- files

let fileUrls = [];

// Valid DOS names: up to eight characters, optionally a dot and up to three more, of the
// letters, digits and the punctuation DOS allows in names.
function dosName(name) {
  return /^[A-Za-z0-9_^$~!#%&'(){}@`-]{1,8}(\.[A-Za-z0-9_^$~!#%&'(){}@`-]{0,3})?$/.test(name);
}

function directoryFiles() {
  return FS.readdir(Directory).filter((name) => {
    if (name === '.' || name === '..') return false;
    return FS.isFile(FS.stat(Directory + '/' + name).mode);
  }).sort();
}

function refreshFiles() {
  for (const url of fileUrls) URL.revokeObjectURL(url);
  fileUrls = [];
  const list = document.getElementById('files');
  list.replaceChildren();
  for (const name of directoryFiles()) {
    const bytes = FS.readFile(Directory + '/' + name);
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    fileUrls.push(url);
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.download = name;
    link.href = url;
    link.textContent = name;
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = bytes.length + ' bytes';
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.className = 'delete';
    remove.textContent = 'Delete';
    remove.addEventListener('click', async () => {
      if (!confirm('Delete ' + name + '?')) return;
      FS.unlink(Directory + '/' + name);
      await syncFiles();
    });
    item.append(link, size, remove);
    list.appendChild(item);
  }
}

function syncFiles() {
  return new Promise((resolve) => {
    if (!storageOk) {
      refreshFiles();
      resolve(false);
      return;
    }
    FS.syncfs(false, (error) => {
      refreshFiles();
      if (error) showMessage(CannotKeep);
      resolve(!error);
    });
  });
}

document.getElementById('upload').addEventListener('change', async (event) => {
  const input = event.target;
  const refused = [];
  for (const file of input.files) {
    if (!dosName(file.name)) {
      refused.push(file.name);
      continue;
    }
    const existing = directoryFiles().find((n) => n.toUpperCase() === file.name.toUpperCase());
    if (existing && !confirm('Replace ' + existing + '?')) continue;
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (existing) FS.unlink(Directory + '/' + existing);
    FS.writeFile(Directory + '/' + (existing || file.name.toUpperCase()), bytes);
  }
  input.value = '';
  if (refused.length > 0) {
    showMessage('Not a DOS file name (up to 8 characters, a dot and up to 3 more): ' +
                refused.join(', '));
  }
  await syncFiles();
  canvas.focus();
});

// The construction template (Ctrl+F3) as a download.
function offerDownload(name, text, note) {
  const url = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
  const link = document.createElement('a');
  link.download = name;
  link.href = url;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  showMessage(note);
}

// ---- the program's end, and "Start again"

let restartAsked = false;

// While a report waits for its key the button is there too; taking it stops the run, and
// keys typed for the stopped run are dropped.
function offerRestart() {
  const ended = document.getElementById('ended');
  if (!ended.hidden) return;
  ended.hidden = false;
  document.getElementById('again').onclick = () => {
    ended.hidden = true;
    restartAsked = true;
    queue.length = 0;
    canvas.focus();
    wake();
  };
}

function takeRestart() {
  const asked = restartAsked;
  restartAsked = false;
  return asked;
}

function programEnded(code) {
  const ended = document.getElementById('ended');
  const again = document.getElementById('again');
  ended.hidden = false;
  again.focus();
  return new Promise((resolve) => {
    again.onclick = () => {
      ended.hidden = true;
      canvas.focus();
      resolve();
    };
  });
}

// ---- what the program calls (hosts/web)

window.VeldranPage = {
  setting(name) {
    switch (name) {
      case 'clock': return new URLSearchParams(location.search).get('clock') || '';
      case 'directory': return Directory;
      case 'programImage': return ProgramImage;
      case 'freeKiB': return String(freeKiB);
      default: return '';
    }
  },
  takeInput(namePointer, size, flagsPointer) {
    const item = queue.shift();
    if (item === undefined) return 0;
    if (item.name !== undefined) stringToUTF8(item.name, namePointer, size);
    if (item.flags !== undefined) HEAP32[flagsPointer >> 2] = item.flags;
    return item.kind;
  },
  wait(milliseconds, keysWake) {
    if (keysWake && queue.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      waiter = {resolve, keysWake, timer: null};
      if (milliseconds >= 0) waiter.timer = setTimeout(wake, milliseconds);
      if (keysWake) VeldranPage.waits += 1;
    });
  },
  drawRect(rgba, x, y, w, h, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitScreen();
    }
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba), w, h), x, y);
    VeldranPage.frames += 1;
    VeldranPage.lastFrameAt = performance.now();
  },
  syncFiles,
  speaker,
  showMessage,
  offerDownload,
  programEnded,
  offerRestart,
  takeRestart,
  // For tests and measurements: rectangles drawn and waits for a key begun so far, when
  // the last one was drawn, and whether the program now waits for a key with nothing queued.
  frames: 0,
  waits: 0,
  lastFrameAt: 0,
  waitingForKey() { return waiter !== null && waiter.keysWake && queue.length === 0; },
};

// ---- start-up: the module's bytes, the stored files, the free space, then the program

async function freeSpace() {
  try {
    const estimate = await navigator.storage.estimate();
    return Math.max(0, Math.floor((estimate.quota - estimate.usage) / 1024));
  } catch (error) {
    return -1;
  }
}

function mountFiles() {
  FS.mkdir(Directory);
  addRunDependency('files');
  try {
    if (typeof indexedDB === 'undefined' || indexedDB === null) throw new Error('no storage');
    FS.mount(IDBFS, {}, Directory);
  } catch (error) {
    storageOk = false;
  }
  const done = (error) => {
    if (error) storageOk = false;
    if (!storageOk) {
      freeKiB = 0;
      showMessage(CannotKeep);
    }
    refreshFiles();
    removeRunDependency('files');
  };
  if (storageOk) FS.syncfs(true, done);
  else done(null);
}

async function start() {
  fitScreen();
  canvas.focus();
  const [bytes, free] = await Promise.all([
    fetch('veldran.wasm').then((r) => r.arrayBuffer()), freeSpace()]);
  freeKiB = free;
  window.Module = {
    wasmBinary: bytes,
    canvas,
    preRun: [() => FS.writeFile(ProgramImage, new Uint8Array(bytes)), mountFiles],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: () => {
      showMessage('The program stopped unexpectedly.');
      const ended = document.getElementById('ended');
      ended.hidden = false;
      document.getElementById('again').onclick = () => location.reload();
    },
  };
  const script = document.createElement('script');
  script.src = 'veldran.js';
  document.body.appendChild(script);
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start();
