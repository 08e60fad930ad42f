// SPDX-License-Identifier: GPL-2.0-or-later
// The program's screen: the canvas, scaled to the largest size that fits in whole device
// pixels (and below one CSS pixel a pixel only where the window is smaller than the screen);
// fullscreen; and the screen's text for screen readers, with its changes announced.
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const stage = document.getElementById('stage');
const touch = document.getElementById('touch');
const screenText = document.getElementById('screen-text');
const announcer = document.getElementById('announce');
const progress = document.getElementById('loading');

export function focusScreen() {
  canvas.focus({preventScroll: true});
}

// Device pixels per emulated pixel: a whole number where at least one CSS pixel per pixel
// fits, else exactly what fits (nearest neighbour keeps it sharp enough to read).
export function screenScale(availableWidth, availableHeight, width, height, deviceRatio) {
  const fit = Math.min(availableWidth / width, availableHeight / height) * deviceRatio;
  return fit >= deviceRatio ? Math.floor(fit) : fit;
}

export function fitScreen() {
  const full = document.fullscreenElement === stage;
  const ratio = window.devicePixelRatio || 1;
  // The layout viewport: a phone widens the window's own width to whatever overflows it.
  const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
  // The touch keys take room below the screen unless they would leave it less than half.
  const keys = full || touch.offsetHeight > height / 2 ? 0 : touch.offsetHeight;
  const scale = screenScale(width, height - keys, canvas.width, canvas.height, ratio);
  canvas.style.width = canvas.width * scale / ratio + 'px';
  canvas.style.height = canvas.height * scale / ratio + 'px';
  stage.style.height = full ? '' : canvas.style.height;
  document.body.classList.toggle('portrait', height > width && width < canvas.width);
}

export async function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  if (!stage.requestFullscreen) return;
  try {
    await stage.requestFullscreen();
    // Esc then reaches the program; browsers leave fullscreen when it is held.
    if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock(['Escape']);
  } catch (error) {
    // fullscreen or the lock refused: the page stays as it was
  }
}

export function drawRect(rgba, x, y, w, h, width, height) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    fitScreen();
  }
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba), w, h), x, y);
  progress.hidden = true;
}

// ---- the screen's text

const AnnounceAfterMs = 300;
// More changed lines than this are a new screen: its first lines of text are announced.
const LinesOfAChange = 4;
let shownLines = [];
let pending = [];
let announceTimer = null;

// What a line says, without the frames, shading and pictures drawn with characters.
function spoken(line) {
  return line.replace(/[^\x20-\x7e\u2190-\u2193]+/g, ' ').replace(/\s+/g, ' ').trim();
}

// The clock's seconds change a line every second; that alone is no news.
function withoutClock(line) {
  return line.replace(/\d\d:\d\d:\d\d/g, '');
}

// Typing changes one line key by key: a new text of the same line replaces the one waiting
// to be announced unless that one said something the new one does not (" Error", "saved").
function words(text) {
  return text.match(/[A-Za-z]{2,}/g) || [];
}

function addPending(row, text) {
  const last = pending[pending.length - 1];
  if (last !== undefined && last.row === row) {
    const now = new Set(words(text));
    if (words(last.text).every((word) => now.has(word))) {
      last.text = text;
      return;
    }
  }
  pending.push({row, text});
}

function announceSoon() {
  clearTimeout(announceTimer);
  announceTimer = setTimeout(() => {
    announcer.textContent = pending.map((line) => line.text).join('. ');
    pending = [];
  }, AnnounceAfterMs);
}

// A newly selected field is told by its line, which the selection only colours.
let selectedRow = -1;
export function showSelectedRow(row) {
  if (row === selectedRow) return;
  selectedRow = row;
  const said = row >= 0 ? spoken(shownLines[row] || '') : '';
  if (said === '') return;
  addPending(row, said);
  announceSoon();
}

export function showScreenText(text) {
  const lines = text.split('\n');
  screenText.textContent = lines.map((line) => line.trimEnd()).join('\n');
  const changed = [];
  lines.forEach((line, row) => {
    if (withoutClock(line) === withoutClock(shownLines[row] || '')) return;
    const said = spoken(line);
    if (said !== '') changed.push({row, text: said});
  });
  shownLines = lines;
  if (changed.length === 0) return;
  if (changed.length > LinesOfAChange) {
    pending = changed.slice(0, LinesOfAChange);
  } else {
    for (const line of changed) addPending(line.row, line.text);
  }
  announceSoon();
}
