// SPDX-License-Identifier: GPL-2.0-or-later
// Screen readers: the screen's text is the program's own (the headless runner's text dump,
// the same model), without unreadable cells, with the values whole as the screen shows them,
// and what a key did is announced politely.
'use strict';
const assert = require('node:assert/strict');
const {describe, test} = require('node:test');
const h = require('./harness.js');

const run = h.startBrowser();

// The accessibility tree's names and texts, as chromium gives them to screen readers.
async function spoken(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored).map((node) => (node.name && node.name.value) || '').join('\n');
}

// The next announcement after keys: the live region's text once it changed.
async function announced(page, tokens) {
  await page.evaluate(() => { document.getElementById('announce').textContent = ''; });
  await h.press(page, tokens);
  await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  return page.textContent('#announce');
}

describe('the screen\'s text', () => {
  // The menu and three pages, with what each shows as the program holds it: the big title as
  // text, the default values whole (the dish's frequency of 1.296 GHz under the field cursor).
  const screens = [
    {keys: [], texts: ['VELDRAN V 1.2', '1 Parabolic Dish Antenna Design', '9 Hot-Cold Noise Figure Calc.']},
    {keys: ['1'], texts: ['Parabolic Dish Antenna Design', 'Freqency GHz 1.296', 'Diameter m 10.00', 'F/D ratio 0.500']},
    {keys: ['4'], texts: ['Optimum Gain Pyramidal Horn', 'Design Freq. GHz 10.00']},
    {keys: ['9'], texts: ['Hot-Cold Noise Figure Calc.', 'Hot temp. K 300.0', 'Cold temp. K 10.00']},
  ];
  for (const {keys, texts} of screens) {
    test(`after [${keys.join(' ')}]: the headless runner's text, no unreadable cell, the values whole`, async () => {
      const {context, page} = await run.newPage();
      await h.press(page, keys);
      const text = await page.evaluate(() => VeldranTest.state.screenText);
      assert.equal(text, h.headlessText(keys));
      const tree = await spoken(page);
      assert.equal(tree.includes('\uFFFD'), false);
      assert.equal(/[\u2500-\u259f]/.test(await page.textContent('#screen-text')), false, 'frames left out');
      for (const expected of texts) assert.ok(tree.includes(expected), expected);
      await context.close();
    });
  }

  test('the selected field is marked, with its whole value', async () => {
    const {context, page} = await run.newPage();
    await h.press(page, ['1', 'Down']);
    assert.equal(await page.textContent('#screen-text [aria-current="true"]'), 'Diameter m 10.00');
    await context.close();
  });
});

describe('announcements', () => {
  test('a menu move and a field move say the line moved to, a field its limits too', async () => {
    const {context, page} = await run.newPage();
    assert.equal(await announced(page, ['Down']), '2 W2IMU Feed Horn Design.');
    assert.equal(await announced(page, ['Up']), '1 Parabolic Dish Antenna Design.');
    assert.match(await announced(page, ['Enter']), /^Parabolic Dish Antenna Design\. Freqency GHz 1\.296\.$/);
    assert.equal(await announced(page, ['Down']), 'Diameter m 10.00. 0.925 to 100.0.');
    await context.close();
  });

  test('a value taken is said with the results it changed; a refused one is said refused', async () => {
    const {context, page} = await run.newPage();
    await h.press(page, ['1', 'Down']);
    // 12 m at F/D 0.5: focus 6 m, depth D^2 / 16F = 1.5 m, beamwidth 70 lambda / D with
    // lambda = 0.2998 / 1.296 m: 1.349 degrees; the curve table's numbers are not said.
    const taken = await announced(page, ['type:12', 'Enter']);
    assert.match(taken, /^Diameter m 12\.00: taken\. /);
    for (const result of ['Antenna diameter 12.00 m.', 'Antenna beamwidth 1.349 deg.', 'Focal dist m 6.000.',
                          'Dish depth m 1.500.']) {
      assert.ok(taken.includes(result), result);
    }
    assert.equal(/\b\d+ \d+ \d+\b/.test(taken), false, 'no table rows');
    // 2 Space over 12.00 leaves "2 .00", a blank inside the number: refused.
    assert.equal(await announced(page, ['Home', 'type:2', 'Space', 'Enter']), 'Diameter m Error: refused.');
    await context.close();
  });

  test('the beep switched and a file saved are said', async () => {
    const {context, page} = await run.newPage();
    await h.press(page, ['1']);
    assert.equal(await announced(page, ['B']), 'Beep off.');
    assert.equal(await announced(page, ['B']), 'Beep on.');
    assert.equal(await announced(page, ['F3']), 'DISHHORN.001 saved.');
    await context.close();
  });
});
