// SPDX-License-Identifier: GPL-2.0-or-later
// The page in headless chromium against the native headless runner: with the same virtual
// clock and the same keys, the canvas shows the runner's screen pixel for pixel, and the
// files the page offers are the runner's files byte for byte.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {before, describe, test} = require('node:test');
const {unzipSync} = require('fflate');
const h = require('./harness.js');

const run = h.startBrowser();

async function freshPage(options = {}) {
  const context = await run.browser.newContext({acceptDownloads: true});
  if (options.noStorage) {
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', {value: undefined}));
  }
  const page = await h.open(context, run.server.url);
  return {context, page};
}

async function assertShows(page, tokens, directory) {
  const expected = h.headless(tokens, directory).screen;
  assert.equal(h.screenDifference(await h.canvasPixels(page), expected), '');
}

async function fileList(page) {
  return page.$$eval('#files li', (items) => items.map((li) => li.querySelector('a').download));
}

async function downloaded(page, name) {
  const [download] = await Promise.all([
    page.waitForEvent('download'), page.click(`#files a[download="${name}"]`)]);
  return fs.readFileSync(await download.path());
}

const Pages = ['1', '2', '3', '4', '5', '6', '7', '8', '9'];

describe('the canvas shows what the headless runner shows after the same keys', () => {
  const cases = [
    {name: 'main menu', tokens: []},
    {name: 'menu highlight moved and wrapped', tokens: ['Up', 'Up']},
    ...Pages.map((p) => ({name: `page ${p} at its defaults`, tokens: [p]})),
    ...Pages.map((p) => ({name: `page ${p} edited and recalculated`, tokens: [p, 'type:2.5', 'Enter']})),
    {name: 'next field selected and edited', tokens: ['1', 'Up', 'type:12', 'Enter']},
    {name: 'a value beyond the limits, rejected', tokens: ['1', 'type:999', 'Enter']},
    {name: 'help viewer', tokens: ['F1']},
    {name: 'help viewer paged', tokens: ['F1', 'PgDn', 'PgDn']},
    {name: 'colours changed', tokens: ['F9', 'F11', '4']},
    {name: 'a user break: the crash report of code 255', tokens: ['3', 'Ctrl+Break']},
  ];
  let page;
  before(async () => { ({page} = await freshPage()); });
  for (const {name, tokens} of cases) {
    test(name, async () => {
      await page.reload();
      await h.settle(page);
      await h.press(page, tokens);
      await assertShows(page, tokens);
    });
  }
});

describe('files', () => {
  const saves = [
    {name: 'F3 on the dish page', tokens: ['1', 'type:2.5', 'Enter', 'F3']},
    {name: 'F3 twice on the helical page', tokens: ['6', 'F3', 'F3']},
    {name: 'the manual from the help viewer', tokens: ['F1', 'S']},
  ];
  for (const {name, tokens} of saves) {
    test(`${name}: the page offers the runner's files, byte for byte`, async () => {
      const {context, page} = await freshPage();
      await h.press(page, tokens);
      const {directory} = h.headless(tokens);
      const names = fs.readdirSync(directory).sort();
      assert.ok(names.length > 0);
      assert.deepEqual(await fileList(page), names);
      for (const file of names) {
        assert.deepEqual(await downloaded(page, file), fs.readFileSync(path.join(directory, file)), file);
      }
      await assertShows(page, tokens);
      await context.close();
    });
  }

  test('Download all gives every file of the directory in one zip, byte for byte', async () => {
    const {context, page} = await freshPage();
    const tokens = ['Alt+F2', '1', 'F3', 'Esc', '6', 'F3'];
    await h.press(page, tokens);
    const {directory} = h.headless(tokens);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-all')]);
    assert.equal(download.suggestedFilename(), 'veldran-files.zip');
    const zipped = unzipSync(fs.readFileSync(await download.path()));
    const names = fs.readdirSync(directory).sort();
    assert.deepEqual(Object.keys(zipped).sort(), names);
    for (const name of names) assert.deepEqual(Buffer.from(zipped[name]), fs.readFileSync(path.join(directory, name)), name);
    await context.close();
  });

  test('Alt+F2 keeps colours and inputs over a reload', async () => {
    const {context, page} = await freshPage();
    const tokens = ['F9', 'F12', '2', 'type:2.5', 'Enter', 'Esc', 'Alt+F2'];
    await h.press(page, tokens);
    const {directory} = h.headless(tokens);
    assert.deepEqual(await downloaded(page, 'VELDRAN_.CFG'),
                     fs.readFileSync(path.join(directory, 'VELDRAN_.CFG')));
    await page.reload();
    await h.settle(page);
    await h.press(page, ['2']);
    await assertShows(page, ['2'], directory);
    await context.close();
  });

  test('a damaged VELDRAN_.CFG is reported as by the desktop program', async () => {
    const {context, page} = await freshPage();
    const damaged = Buffer.from('1.296\r\n10\r\nnot a number\r\n');
    await page.setInputFiles('#upload', {name: 'VELDRAN_.CFG', mimeType: 'text/plain', buffer: damaged});
    await page.waitForFunction(() => document.querySelectorAll('#files li').length === 1);
    await h.press(page, ['Alt+F5']);
    const directory = h.tempDir('veldran-damaged-');
    fs.writeFileSync(path.join(directory, 'VELDRAN_.CFG'), damaged);
    await assertShows(page, ['Alt+F5'], directory);
    await page.reload();
    await h.settle(page);
    await assertShows(page, [], directory);
    await context.close();
  });

  test('uploads: names that are not DOS names are refused, replacing asks first', async () => {
    const {context, page} = await freshPage();
    await page.setInputFiles('#upload', {name: 'a design file.txt', mimeType: 'text/plain', buffer: Buffer.from('x')});
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.match(await page.textContent('#message'), /Not a DOS file name.*a design file\.txt/);
    assert.deepEqual(await fileList(page), []);
    const upload = (text) => page.setInputFiles('#upload', {name: 'dish.dat', mimeType: 'text/plain', buffer: Buffer.from(text)});
    await upload('first');
    await page.waitForFunction(() => document.querySelectorAll('#files li').length === 1);
    for (const [answer, kept] of [[false, 'first'], [true, 'second']]) {
      page.once('dialog', (dialog) => (answer ? dialog.accept() : dialog.dismiss()));
      await upload('second');
      await page.waitForFunction(() => document.querySelectorAll('#files li').length === 1);
      await page.waitForTimeout(50);
      assert.deepEqual(await fileList(page), ['DISH.DAT']);
      assert.equal((await downloaded(page, 'DISH.DAT')).toString(), kept);
    }
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#files button.delete');
    await page.waitForFunction(() => document.querySelectorAll('#files li').length === 0);
    await context.close();
  });

  test('storage that fails when a file is stored: the save fails, the old file stays', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['Alt+F2']);
    const saved = await downloaded(page, 'VELDRAN_.CFG');
    await page.evaluate(() => {
      const syncfs = FS.syncfs;
      FS.syncfs = (populate, done) => (populate ? syncfs(populate, done) : done(new Error('quota exceeded')));
    });
    await h.press(page, ['F9', 'Alt+F2']);
    assert.match(await page.textContent('#message'), /Files cannot be kept/);
    assert.deepEqual(await downloaded(page, 'VELDRAN_.CFG'), saved);
    const savedScreen = h.headless(['F9', 'Alt+F2']).screen;
    assert.notEqual(h.screenDifference(await h.canvasPixels(page), savedScreen), '');  // not " saved "
    await context.close();
  });

  test('without storage a save is kept for the visit, and the page says that it goes with the page', async () => {
    const {context, page} = await freshPage({noStorage: true});
    assert.match(await page.textContent('#message'), /no storage: files are kept only until the page is closed/);
    const tokens = ['1', 'F3'];
    await h.press(page, tokens);
    assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless(tokens).screen), '');
    await page.waitForSelector('#files a[download="DISHHORN.001"]');
    assert.match(await page.textContent('#message'), /kept only until the page is closed/);
    await context.close();
  });
});

test('the screen is shown at the largest whole scale that fits, centred', async () => {
  const {context, page} = await run.newPage({viewport: {width: 1400, height: 1000}});
  for (const [width, height, scale] of [[1400, 1000, 2], [1919, 1440, 2], [1920, 1440, 3], [700, 500, 1]]) {
    await page.setViewportSize({width, height});
    await page.waitForFunction((w) => document.getElementById('screen').getBoundingClientRect().width === w,
                               640 * scale);
    const box = await page.locator('#screen').boundingBox();
    assert.deepEqual(box, {x: (width - 640 * scale) / 2, y: 0, width: 640 * scale, height: 480 * scale});
  }
  await page.setViewportSize({width: 1400, height: 1200});
  await h.press(page, ['1', 'F3']);
  if (process.env.VELDRAN_WEB_SCREENSHOT) {
    await page.screenshot({path: process.env.VELDRAN_WEB_SCREENSHOT, fullPage: true});
  }
  await context.close();
});

test('a ?clock= that is not a date and time is named, and the local clock runs', async () => {
  const {context, page} = await run.newPage({}, '?clock=2024-02-30T10:00:00');
  assert.match(await page.textContent('#message'),
               /^\?clock=: not a date and time YYYY-MM-DDTHH:MM:SS \(1980-2099\): 2024-02-30T10:00:00; the clock follows the local time\.$/);
  await context.close();
});

describe('keys, touch, sound and offline use', () => {
  test('the browser\'s own use of the program\'s keys is stopped', async () => {
    const {context, page} = await freshPage();
    await page.evaluate(() => {
      window.seen = [];
      window.addEventListener('keydown', (e) => window.seen.push([e.key, e.defaultPrevented]));
    });
    // Alt+X last: the program's end gives the focus to Start again.
    const keys = ['F1', 'Escape', 'F3', 'F5', 'F10', 'Alt+F2', 'Backspace', 'Alt+x'];
    for (const key of keys) await page.keyboard.press(key);
    const seen = await page.evaluate(() => window.seen.filter(([key]) => key !== 'Alt'));
    assert.deepEqual(seen, ['F1', 'Escape', 'F3', 'F5', 'F10', 'F2', 'Backspace', 'x'].map((k) => [k, true]));
    await context.close();
  });

  // Given to the screen as the browser would, so that none of them acts on the browser here.
  test('the browser\'s shortcuts the program never reads are left to the browser', async () => {
    const {context, page} = await freshPage();
    const shortcuts = [
      ['zoom in', {key: '+', code: 'Equal', ctrlKey: true, shiftKey: true}],
      ['zoom out', {key: '-', code: 'Minus', ctrlKey: true}],
      ['zoom reset', {key: '0', code: 'Digit0', ctrlKey: true}],
      ['address bar', {key: 'l', code: 'KeyL', ctrlKey: true}],
      ['find', {key: 'f', code: 'KeyF', ctrlKey: true}],
      ['reload', {key: 'r', code: 'KeyR', ctrlKey: true}],
      ['hard reload', {key: 'F5', code: 'F5', ctrlKey: true}],
      ['print', {key: 'p', code: 'KeyP', ctrlKey: true}],
      ['save', {key: 's', code: 'KeyS', ctrlKey: true}],
      ['new tab', {key: 't', code: 'KeyT', ctrlKey: true}],
      ['new window', {key: 'n', code: 'KeyN', ctrlKey: true}],
      ['close', {key: 'w', code: 'KeyW', ctrlKey: true}],
      ['back', {key: 'ArrowLeft', code: 'ArrowLeft', altKey: true}],
      ['close the window', {key: 'F4', code: 'F4', altKey: true}],
      ['the next field of the page', {key: 'Tab', code: 'Tab'}],
    ];
    const prevented = await page.evaluate((list) => list.filter(([, init]) => {
      const event = new KeyboardEvent('keydown', {...init, bubbles: true, cancelable: true});
      document.getElementById('screen').dispatchEvent(event);
      return event.defaultPrevented;
    }).map(([name]) => name), shortcuts);
    assert.deepEqual(prevented, []);
    await h.settle(page);
    await assertShows(page, []);  // and the program saw none of them
    await context.close();
  });

  test('Alt+Enter and the button switch fullscreen; the program sees neither', async () => {
    const {context, page} = await freshPage();
    const fullscreen = () => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
    for (const enter of [() => page.keyboard.press('Alt+Enter'), () => page.click('#fullscreen')]) {
      await enter();
      await page.waitForFunction(() => document.fullscreenElement !== null);
      assert.equal(await fullscreen(), 'play');
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement === null);
    }
    await h.settle(page);
    await assertShows(page, []);
    await context.close();
  });

  test('the right Shift held on the main menu acts as the runner\'s RShift', async () => {
    const {context, page} = await freshPage();
    await page.keyboard.down('ShiftRight');
    await page.keyboard.up('ShiftRight');
    await h.settle(page);
    await assertShows(page, ['RShift']);
    assert.notEqual(h.screenDifference(h.headless(['RShift']).screen, h.headless([]).screen), '');
    await context.close();
  });

  test('touch buttons type the calculator keys', async () => {
    const {context, page} = await run.newPage({hasTouch: true, isMobile: true, viewport: {width: 800, height: 900}});
    for (const label of ['1', '2', '.', '5', 'Enter']) {
      await page.tap(`#touch button:text-is("${label}")`);
      await h.settle(page);
    }
    await assertShows(page, ['1', 'type:2.5', 'Enter']);
    await context.close();
  });

  test('a rejected value sounds the speaker at 1193182/1440 Hz, then stops it', async () => {
    const {context, page} = await freshPage();
    await page.evaluate(() => {
      window.tones = [];
      const speaker = VeldranPage.speaker;
      VeldranPage.speaker = (on, hertz) => {
        window.tones.push([on, on ? Math.round(hertz * 100) / 100 : 0]);
        speaker(on, hertz);
      };
    });
    await h.press(page, ['1', 'type:999', 'Enter']);
    assert.deepEqual(await page.evaluate(() => window.tones), [[true, 828.6], [false, 0]]);
    await context.close();
  });

  test('once loaded, the page works offline', async () => {
    const {context, page} = await freshPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await h.settle(page);
    await h.press(page, ['4']);
    await assertShows(page, ['4']);
    await context.close();
  });
});

// The seal's CRC is the module's last four bytes, inside its custom section: a changed one
// leaves a valid module whose bytes no longer match their seal.
function tamperedCopy(file, directory) {
  const copy = path.join(directory, path.basename(file));
  const bytes = fs.readFileSync(file);
  bytes[bytes.length - 1] ^= 0xff;
  fs.writeFileSync(copy, bytes, {mode: 0o755});
  return copy;
}

test('a module whose bytes do not match its seal shows the integrity report', async () => {
  const site = h.tempDir('veldran-site-');
  fs.cpSync(h.Site, site, {recursive: true});
  tamperedCopy(path.join(h.Site, 'veldran.wasm'), site);
  const tampered = await h.serve(site);
  const context = await run.browser.newContext();
  const page = await h.open(context, tampered.url);
  const runner = tamperedCopy(h.Headless, h.tempDir('veldran-runner-'));
  const expected = h.headless([], h.tempDir('veldran-dir-'), runner).screen;
  assert.notEqual(h.screenDifference(expected, h.headless([]).screen), '');  // not the menu
  assert.equal(h.screenDifference(await h.canvasPixels(page), expected), '');
  assert.equal(await page.isVisible('#again'), true);  // before any key
  await page.click('#again');
  await h.settle(page);  // started afresh: the same check, the same report
  assert.equal(h.screenDifference(await h.canvasPixels(page), expected), '');
  await context.close();
  tampered.close();
});

describe('construction templates (Ctrl+F3), which the program never sees', () => {
  test('a page with a part to build offers its drawing as SVG', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['5']);
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+F3')]);
    assert.equal(download.suggestedFilename(), 'veldran_conical_horn.svg');
    const svg = fs.readFileSync(await download.path(), 'utf8');
    const root = await page.evaluate((text) => {
      const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
      const svgRoot = doc.documentElement;
      return {name: svgRoot.nodeName, width: svgRoot.getAttribute('width'),
              errors: doc.getElementsByTagName('parsererror').length};
    }, svg);
    assert.deepEqual([root.name, root.errors], ['svg', 0]);
    assert.match(root.width, /^[0-9.]+mm$/);
    assert.match(svg, /2024-03-01/);  // the date of the virtual clock
    assert.equal(await page.textContent('#message'),
                 'template: veldran_conical_horn.svg (the browser makes the SVG only; PDF and DXF: ' +
                 'the desktop program)');
    await h.settle(page);
    await assertShows(page, ['5']);
    await context.close();
  });

  for (const [tokens, text] of [
    [[], 'no template: not on a calculator page'],
    [['3'], 'no template: the mesh leakage page has no part to build'],
  ]) {
    test(`${text}`, async () => {
      const {context, page} = await freshPage();
      await h.press(page, tokens);
      await page.keyboard.press('Control+F3');
      await page.waitForFunction(() => document.getElementById('message').textContent !== '');
      assert.equal(await page.textContent('#message'), text);
      await context.close();
    });
  }
});

describe('the wire antennas, which the browser cannot simulate', () => {
  test('F4 says so, offers the NEC-2 deck as a download and goes back to the page', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['8']);
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F4')]);
    assert.equal(download.suggestedFilename(), 'veldran_corner.nec');
    // The desktop's deck, card for card; a number may differ in its last printed digit, where
    // the browser's arithmetic and the desktop's round their last bit apart.
    const cards = (text) => text.trim().split('\n').map((line) => line.split(' '));
    const offered = cards(fs.readFileSync(await download.path(), 'utf8'));
    const native = cards(h.headlessNec(['8']));
    assert.equal(offered.length, native.length);
    offered.forEach((card, i) => card.forEach((field, k) => {
      const a = Number(field), b = Number(native[i][k]);
      assert.ok(Number.isNaN(a) ? field === native[i][k] : Math.abs(a - b) <= 2e-6, `card ${i + 1}`);
    }));
    assert.equal(await page.textContent('#message'), 'nec2c input: veldran_corner.nec');
    await h.settle(page);
    await h.press(page, ['Enter']);
    await assertShows(page, ['8']);
    await context.close();
  });
});

describe('the pattern file, from the button under the screen', () => {
  test('a page with an antenna offers its pattern as JSON', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['5']);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#pattern')]);
    assert.equal(download.suggestedFilename(), 'veldran_conical_horn_pattern.json');
    const pattern = JSON.parse(fs.readFileSync(await download.path(), 'utf8'));
    // The same program gives the same file, but for the last digit of a rounded figure where
    // the browser's mathematics library and the desktop's differ in their last bit.
    const native = JSON.parse(h.headlessPattern(['5']));
    const alike = (a, b) => (typeof a === 'number' && typeof b === 'number' ? Math.abs(a - b) <= 0.011
      : typeof a !== 'object' || a === null ? a === b
        : Object.keys(a).length === Object.keys(b).length && Object.keys(a).every((k) => alike(a[k], b[k])));
    assert.ok(alike(pattern, native));
    assert.equal(pattern.calculator, 'conical');
    assert.equal(await page.textContent('#message'), 'pattern: veldran_conical_horn_pattern.json');
    await h.settle(page);
    await assertShows(page, ['5']);
    await context.close();
  });

  test('a page without one says so', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['3']);
    await page.click('#pattern');
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    assert.equal(await page.textContent('#message'), 'no pattern: the mesh leakage page has no antenna');
    await context.close();
  });
});

describe('the end of the program', () => {
  test('Alt+X leaves the last screen; Start again runs the program afresh', async () => {
    const {context, page} = await freshPage();
    await h.press(page, ['F9', 'Alt+F2']);
    await page.keyboard.press('Alt+x');
    await page.waitForSelector('#again', {state: 'visible'});
    const directory = h.tempDir('veldran-end-');
    const final = h.headlessFinal(['F9', 'Alt+F2', 'Alt+X'], directory);
    assert.equal(h.screenDifference(await h.canvasPixels(page), final), '');
    await page.keyboard.press('Enter');  // the button has the focus
    await h.settle(page);
    await assertShows(page, [], directory);  // the saved colours read again
    await context.close();
  });

  // The crash report waits for its key; the button is there before it, and stops the run.
  for (const [name, tokens] of [
    ['a user break\'s report (255)', ['3', 'Ctrl+Break']],
    ['a report on a calculator page (255)', ['1', 'type:2.5', 'Ctrl+Break']],
  ]) {
    test(`${name} offers Start again before its key; it runs the program afresh`, async () => {
      const directory = h.tempDir('veldran-report-');
      h.headless(['F9', 'Alt+F2'], directory);
      const {context, page} = await freshPage();
      const typed = ['F9', 'Alt+F2', ...tokens];
      await h.press(page, typed);
      await assertShows(page, typed);  // the report, waiting for its key
      assert.equal(await page.isVisible('#again'), true);
      await page.click('#again');
      await h.settle(page);
      assert.equal(await page.isVisible('#again'), false);
      await assertShows(page, [], directory);  // the menu, in the colours saved before
      await context.close();
    });
  }
});
