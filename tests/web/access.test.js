// SPDX-License-Identifier: GPL-2.0-or-later
// The page for everyone: the screen's size on phones and at fractional display scales, the
// focus and the keys of keyboard users, screen readers, touch, uploads and the speaker.
'use strict';
const assert = require('node:assert/strict');
const {describe, test} = require('node:test');
const h = require('./harness.js');

const run = h.startBrowser();

async function assertShows(page, tokens, directory) {
  assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless(tokens, directory).screen), '');
}

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

describe('the screen\'s size', () => {
  // Device pixels per emulated pixel: whole where a CSS pixel per pixel fits, else what fits.
  const cases = [
    // 390 / 640 of the width; a phone at 3 device pixels per CSS pixel
    {name: 'a phone in portrait', viewport: {width: 390, height: 844}, ratio: 3, mobile: true, cssWidth: 390},
    // min(1280 / 640, 800 / 480) x 1.25 = 2.08: two device pixels, 1280 / 1.25 = 1024 CSS pixels
    {name: '1280 x 800 at a display scale of 1.25', viewport: {width: 1280, height: 800}, ratio: 1.25, cssWidth: 1024},
    // min(800 / 640, 600 / 480) x 1.25 = 1.5625: one device pixel, 640 / 1.25 = 512 CSS pixels
    {name: '800 x 600 at a display scale of 1.25', viewport: {width: 800, height: 600}, ratio: 1.25, cssWidth: 512},
    // min(1280 / 640, 800 / 480) = 1.67: one pixel, in the middle
    {name: '1280 x 800', viewport: {width: 1280, height: 800}, ratio: 1, cssWidth: 640},
  ];
  for (const {name, viewport, ratio, mobile, cssWidth} of cases) {
    test(name, async () => {
      const {context, page} = await run.newPage({viewport, deviceScaleFactor: ratio, isMobile: !!mobile, hasTouch: !!mobile});
      const box = await page.locator('#screen').boundingBox();
      assert.ok(Math.abs(box.width - cssWidth) < 0.01, `${box.width} CSS pixels wide`);
      assert.ok(Math.abs(box.height - cssWidth * 3 / 4) < 0.01);
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width + 0.01);
      assert.equal(await page.isVisible('#turn-hint'), viewport.height > viewport.width);
      await assertShows(page, []);
      await context.close();
    });
  }
});

describe('focus and keys', () => {
  test('Tab leaves the screen for the page\'s controls, Shift+Tab comes back', async () => {
    const {context, page} = await run.newPage();
    assert.equal(await focused(page), 'screen');
    assert.equal(await page.isVisible('#focus-hint'), false);
    const reached = [];
    while (reached.length < 5 && !reached.includes('upload')) {
      await page.keyboard.press('Tab');
      reached.push(await focused(page));
    }
    assert.equal(reached[0], 'fullscreen');
    assert.equal(reached[reached.length - 1], 'upload');
    assert.equal(await page.isVisible('#focus-hint'), true);
    for (let i = 0; i < reached.length; ++i) await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'screen');
    await h.press(page, ['1']);
    await assertShows(page, ['1']);  // neither Tab nor Shift reached the program
    await context.close();
  });

  test('a key on a focused file link or button acts on it, never on the program', async () => {
    const {context, page} = await run.newPage({acceptDownloads: true});
    await h.press(page, ['Alt+F2']);
    await page.focus('#files a');
    const download = page.waitForEvent('download');
    await page.keyboard.press('Enter');
    assert.equal((await download).suggestedFilename(), 'VELDRAN_.CFG');
    for (const key of ['1', 'Escape', 'F1', ' ']) await page.keyboard.press(key);
    await page.focus('#screen');
    await h.settle(page);
    await assertShows(page, ['Alt+F2']);
    await context.close();
  });

  test('in fullscreen the keyboard lock takes Esc, which reaches the program', async () => {
    const {context, page} = await run.newPage();
    await page.evaluate(() => {
      window.locked = [];
      navigator.keyboard.lock = async (keys) => { window.locked.push(keys); };
    });
    await h.press(page, ['4']);
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null && window.locked.length === 1);
    assert.deepEqual(await page.evaluate(() => window.locked), [['Escape']]);
    await h.press(page, ['Esc']);
    await assertShows(page, ['4', 'Esc']);
    await context.close();
  });

  test('keys typed on the ended screen are dropped by Start again', async () => {
    const {context, page} = await run.newPage();
    await page.keyboard.press('Alt+x');
    await page.waitForSelector('#again', {state: 'visible'});
    await page.focus('#screen');
    for (const key of ['6', 'Escape', '6']) await page.keyboard.press(key);
    await page.click('#again');
    await h.settle(page);
    await assertShows(page, []);
    await context.close();
  });
});

describe('screen readers', () => {
  // The accessibility tree's names and texts, as chromium gives them to screen readers.
  async function spoken(page) {
    const cdp = await page.context().newCDPSession(page);
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    return nodes.filter((node) => !node.ignored).map((node) => (node.name && node.name.value) || '').join('\n');
  }

  test('the file list\'s buttons are named with their file', async () => {
    const {context, page} = await run.newPage();
    await h.press(page, ['Alt+F2', '1', 'F3']);
    const rows = await page.$$eval('#files li', (items) => items.map((li) => [li.querySelector('a').textContent,
                                                                             li.querySelector('button').getAttribute('aria-label')]));
    assert.equal(rows.length, 2);
    const tree = await spoken(page);
    for (const [file, name] of rows) {
      assert.equal(name, `Delete ${file}`);
      assert.ok(tree.includes(name), name);
    }
    await context.close();
  });
});

describe('uploads', () => {
  const refused = [
    ['CON', 'The name of a DOS device'],
    ['NUL.TXT', 'The name of a DOS device'],
    ['lpt9.dat', 'The name of a DOS device'],
    ['A.', 'Not a DOS file name'],
    ['TOOLONGNAME.TXT', 'Not a DOS file name'],
    ['BIG.DAT', 'Larger than 1 MB', 2 << 20],
  ];
  test('device names, a trailing dot and files over 1 MB are refused; the message clears at the next key', async () => {
    const {context, page} = await run.newPage();
    for (const [name, why, size = 10] of refused) {
      await page.setInputFiles('#upload', {name, mimeType: 'text/plain', buffer: Buffer.alloc(size, 0x41)});
      await page.waitForFunction((n) => document.getElementById('message').textContent.endsWith(n), name);
      assert.ok((await page.textContent('#message')).startsWith(why), name);
    }
    assert.equal(await page.locator('#files li').count(), 0);
    await h.press(page, ['1']);
    assert.equal(await page.textContent('#message'), '');
    await context.close();
  });

  test('many refused files make one message, grouped by why, with a few names of each', async () => {
    const {context, page} = await run.newPage();
    const files = [...Array.from({length: 58}, (_, i) => `LONGNAME${i}.TEXT`), 'CON', 'PRN.DAT']
        .map((name) => ({name, mimeType: 'text/plain', buffer: Buffer.from('x')}));
    await page.setInputFiles('#upload', files);
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.equal(await page.textContent('#message'),
                 'Not a DOS file name (up to 8 characters, a dot and up to 3 more): LONGNAME0.TEXT, LONGNAME1.TEXT, ' +
                 'LONGNAME2.TEXT and 55 more. The name of a DOS device: CON, PRN.DAT');
    await context.close();
  });

  test('more than the storage has left is refused', async () => {
    const {context, page} = await run.newPage();
    await page.evaluate(() => { VeldranTest.state.freeKiB = 1; });
    await page.setInputFiles('#upload', {name: 'TWO.KB', mimeType: 'text/plain', buffer: Buffer.alloc(2048)});
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.equal(await page.textContent('#message'), 'More than the browser\'s storage has left: TWO.KB');
    await context.close();
  });

  test('the program reads the free space again after it changed', async () => {
    const {context, page} = await run.newPage();
    await page.evaluate(() => { VeldranTest.state.freeKiB = 0; });
    await h.press(page, ['1', 'F3']);
    await assertShows(page, ['--free-kb', '0', '1', 'F3']);
    assert.notEqual(h.screenDifference(h.headless(['--free-kb', '0', '1', 'F3']).screen, h.headless(['1', 'F3']).screen), '');
    await context.close();
  });

  test('files dropped on the page are added', async () => {
    const {context, page} = await run.newPage();
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.items.add(new File(['1.296\r\n'], 'DROP.DAT'));
      document.getElementById('screen').dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));
    });
    await page.waitForSelector('#files a[download="DROP.DAT"]');
    await context.close();
  });
});

test('the touch keys hold every key the program reads, each at least 44 px high', async () => {
  const {context, page} = await run.newPage({hasTouch: true, isMobile: true, viewport: {width: 390, height: 844}});
  const keys = await page.$$eval('#touch button', (buttons) => buttons.map((b) => [b.getAttribute('aria-label') || b.textContent, b.getBoundingClientRect().height]));
  const names = keys.map(([name]) => name.split(':')[0]);
  for (const key of ['0', '9', '.', '-', 'Space', 'Backspace', 'Ins', 'Del', 'Enter', 'Esc', 'Up', 'Down', 'Left',
                     'Right', 'Home', 'End', 'PgUp', 'PgDn', 'B', 'S', 'W', 'F1', 'F10', 'F11', 'F12', 'Alt+F2',
                     'Alt+F5', 'Ctrl+F3', 'Alt+X']) {
    assert.ok(names.includes(key), key);
  }
  assert.deepEqual(keys.filter(([, height]) => height < 44), []);
  for (const label of ['F9', 'F12', '2']) {
    await page.tap(`#touch button:text-is("${label}")`);
    await h.settle(page);
  }
  await assertShows(page, ['F9', 'F12', '2']);
  await context.close();
});

test('the audio context is suspended once the beep of a rejected value has ended', async () => {
  const {context, page} = await run.newPage();
  await h.press(page, ['1']);
  await page.waitForTimeout(1000);  // no tone since the context was made
  await page.evaluate(() => {
    window.audioStates = [VeldranTest.state.audio.state];
    const audio = VeldranTest.state.audio;
    audio.addEventListener('statechange', () => window.audioStates.push(audio.state));
  });
  await h.press(page, ['type:999', 'Enter']);
  await page.waitForTimeout(2000);
  assert.deepEqual(await page.evaluate(() => window.audioStates), ['suspended', 'running', 'suspended']);
  await context.close();
});

test('the pattern button is named after what it gives: the NEC-2 input on the wire antennas\' pages', async () => {
  const {context, page} = await run.newPage();
  for (const [keys, name] of [[['1'], 'Pattern file'], [['Esc', '6'], 'NEC-2 input file'], [['Esc', '4'], 'Pattern file']]) {
    await h.press(page, keys);
    assert.equal(await page.textContent('#pattern'), name, keys.join(' '));
  }
  await context.close();
});
