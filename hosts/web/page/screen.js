// SPDX-License-Identifier: GPL-2.0-or-later
// The program's screen: the canvas, scaled to the largest size that fits in whole device
// pixels (and below one CSS pixel a pixel only where the window is smaller than the screen);
// and fullscreen.
import {pickedColours, recolour} from './colours.js';

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const play = document.getElementById('play');
const stage = document.getElementById('stage');
const touch = document.getElementById('touch');
const progress = document.getElementById('loading');

export function focusScreen() {
  canvas.focus({preventScroll: true});
}

// Device pixels per emulated pixel: a whole number where at least one fits, else what fits;
// on a phone held upright (a window narrower than the screen and taller than wide) what fits
// (nearest neighbour keeps it sharp enough to read), as a whole number would halve it.
export function screenScale(availableWidth, availableHeight, width, height, deviceRatio, upright = false) {
  const fit = Math.min(availableWidth / width, availableHeight / height) * deviceRatio;
  return fit >= 1 && !upright ? Math.floor(fit) : fit;
}

// Sideways on a touch device the keys stand beside the screen in at least this width.
const SideKeysMinWidth = 200;

export function fitScreen() {
  const full = document.fullscreenElement === play;
  const ratio = window.devicePixelRatio || 1;
  // The layout viewport: a phone widens the window's own width to whatever overflows it.
  const width = full ? window.innerWidth : document.documentElement.clientWidth;
  const height = full ? window.innerHeight : document.documentElement.clientHeight;
  const body = document.body;
  const upright = height > width && width < canvas.width;
  body.classList.toggle('portrait', upright);
  body.classList.toggle('landscape', width > height);
  document.documentElement.style.setProperty('--viewport-height', height + 'px');
  let scale;
  if (body.classList.contains('touch') && width > height) {
    scale = screenScale(width - SideKeysMinWidth, height, canvas.width, canvas.height, ratio);
  } else {
    // The touch keys take room below the screen unless they would leave it less than half.
    const keys = touch.offsetHeight > height / 2 ? 0 : touch.offsetHeight;
    scale = screenScale(width, height - keys, canvas.width, canvas.height, ratio, upright);
  }
  canvas.style.width = canvas.width * scale / ratio + 'px';
  canvas.style.height = canvas.height * scale / ratio + 'px';
  stage.style.height = full ? '' : canvas.style.height;
}

// Fullscreen takes the screen with its keys; its button leaves it.
export async function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  if (!play.requestFullscreen) return;
  try {
    await play.requestFullscreen();
    // Esc then reaches the program; browsers leave fullscreen when it is held.
    if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock(['Escape']);
  } catch (error) {
    // fullscreen or the lock refused: the page stays as it was
  }
}

// The program's frame in its own colours, kept to show it again in other colours.
let frame = new ImageData(canvas.width, canvas.height);

export function drawRect(rgba, x, y, w, h, width, height) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    frame = new ImageData(width, height);
    fitScreen();
  }
  for (let row = 0; row < h; ++row) frame.data.set(rgba.subarray(row * w * 4, (row + 1) * w * 4), ((y + row) * width + x) * 4);
  const pixels = new Uint8ClampedArray(rgba);
  context.putImageData(new ImageData(recolour(pixels, pickedColours()), w, h), x, y);
  progress.hidden = true;
}

export function redrawScreen() {
  context.putImageData(new ImageData(recolour(new Uint8ClampedArray(frame.data), pickedColours()), frame.width, frame.height), 0, 0);
}
