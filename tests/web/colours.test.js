// SPDX-License-Identifier: GPL-2.0-or-later
// The higher-contrast colours: every text of the program's screens stands at least 4.5:1
// against its background in them (the contrast ratio of the web's accessibility guidelines),
// while the specified colours stay the default; the choice is kept for the next visit.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {execFileSync} = require('node:child_process');
const {test} = require('node:test');
const h = require('./harness.js');
const {decodePng} = require('./png.js');

const run = h.startBrowser();

// Relative luminance of an sRGB colour and the contrast ratio of two, as the guidelines define them.
function luminance(rgb) {
  const [r, g, b] = [rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff].map((v) => {
    const c = v / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};

// Every screen the program shows its text on: the menu, each page, the help, a pattern screen.
const Screens = [[], ...['1', '2', '3', '4', '5', '6', '7', '8', '9'].map((key) => [key]), ['F1'], ['4', 'F4']];

test('in the higher-contrast colours every text cell stands at least 4.5:1 against its background', async () => {
  const {ContrastColours} = await import(pathToFileURL(path.join(h.Root, 'hosts/web/page/colours.js')));
  const low = [];
  for (const keys of Screens) {
    const out = h.tempDir('veldran-out-');
    execFileSync(h.Headless, ['--dir', h.tempDir('veldran-dir-'), '--out', out, '--clock', h.Clock, ...keys, 'dump:s'],
                 {stdio: ['ignore', 'ignore', 'inherit']});
    const png = decodePng(fs.readFileSync(path.join(out, 's.png')));
    const rows = fs.readFileSync(path.join(out, 's.txt'), 'utf8').split('\n');
    rows.forEach((line, row) => [...line].forEach((character, col) => {
      if (character === ' ' || /[\u2500-\u259f]/.test(character)) return;  // frames are no text
      // The cell's two most frequent colours: its background and its text.
      const counts = new Map();
      for (let y = 0; y < 16; ++y) {
        for (let x = 0; x < 8; ++x) {
          const i = ((row * 16 + y) * png.width + col * 8 + x) * 4;
          const rgb = (png.rgba[i] << 16) | (png.rgba[i + 1] << 8) | png.rgba[i + 2];
          counts.set(rgb, (counts.get(rgb) || 0) + 1);
        }
      }
      const [background, text] = [...counts].sort((a, b) => b[1] - a[1]).map(([rgb]) => ContrastColours.get(rgb) ?? rgb);
      if (text === undefined) return;
      const ratio = contrast(background, text);
      if (ratio < 4.5) low.push(`[${keys.join(' ')}] row ${row} "${character}": ${ratio.toFixed(2)}`);
    }));
    fs.rmSync(out, {recursive: true, force: true});
  }
  assert.deepEqual(low, []);
});

test('the specified colours are the default; the higher-contrast ones, once picked, are shown and kept', async () => {
  const {context, page} = await run.newPage();
  assert.equal(await page.inputValue('#colours'), 'specified');
  await h.press(page, ['1']);
  const specified = h.headless(['1']).screen;
  assert.equal(h.screenDifference(await h.canvasPixels(page), specified), '');
  await page.selectOption('#colours', 'contrast');
  const {ContrastColours} = await import(pathToFileURL(path.join(h.Root, 'hosts/web/page/colours.js')));
  const recoloured = {...specified, rgba: Buffer.from(specified.rgba)};
  for (let i = 0; i < recoloured.rgba.length; i += 4) {
    const now = ContrastColours.get((recoloured.rgba[i] << 16) | (recoloured.rgba[i + 1] << 8) | recoloured.rgba[i + 2]);
    if (now !== undefined) recoloured.rgba.set([now >> 16, (now >> 8) & 0xff, now & 0xff], i);
  }
  assert.equal(h.screenDifference(await h.canvasPixels(page), recoloured), '');
  await page.reload();
  await h.settle(page);
  assert.equal(await page.inputValue('#colours'), 'contrast');
  await context.close();
});
