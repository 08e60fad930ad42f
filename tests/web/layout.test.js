// SPDX-License-Identifier: GPL-2.0-or-later
// The page's layout: a phone held sideways shows the screen and its keys together, and typing
// never scrolls them away; fullscreen takes both, with a way out; nothing moves once painted;
// every control is large enough for a finger; the page says what failed to load, and what it
// needs without JavaScript.
'use strict';
const assert = require('node:assert/strict');
const {describe, test} = require('node:test');
const h = require('./harness.js');

const run = h.startBrowser();
const Sideways = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const Upright = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const Digits = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0'];

// The boxes, in CSS pixels of the viewport, of the elements matching selector that are shown.
const boxes = (page, selector) => page.$$eval(selector, (elements) => elements
    .filter((element) => element.getClientRects().length > 0)
    .map((element) => {
      const r = element.getBoundingClientRect();
      return {name: element.id || element.textContent.trim(), left: r.left, top: r.top, right: r.right, bottom: r.bottom};
    }));

function outside(list, width, height) {
  return list.filter((b) => b.left < -0.01 || b.top < -0.01 || b.right > width + 0.01 || b.bottom > height + 0.01)
      .map((b) => b.name);
}

describe('a phone held sideways', () => {
  test('the screen and every key are in the viewport after ten keys typed on it', async () => {
    const {context, page} = await run.newPage(Sideways);
    for (const key of Digits) {
      await page.tap(`#touch button:text-is("${key}")`);
      await h.settle(page);
    }
    const {width, height} = Sideways.viewport;
    assert.deepEqual(outside(await boxes(page, '#screen, #touch button'), width, height), []);
    // min(844 - 200 beside for the keys, 390 x 640 / 480) / 640 x 3 = 2.44: two device pixels
    const screen = await page.locator('#screen').boundingBox();
    assert.ok(Math.abs(screen.width - 640 * 2 / 3) < 0.02, `${screen.width} CSS pixels wide`);
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    await context.close();
  });

  test('fullscreen takes the screen and the keys, and its button leaves it', async () => {
    const {context, page} = await run.newPage(Sideways);
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await page.evaluate(() => document.fullscreenElement.contains(document.getElementById('touch')) &&
                                          document.fullscreenElement.contains(document.getElementById('screen'))), true);
    const {width, height} = await page.evaluate(() => ({width: innerWidth, height: innerHeight}));
    assert.deepEqual(outside(await boxes(page, '#screen, #touch button, #leave-fullscreen'), width, height), []);
    await page.tap('#touch button:text-is("4")');
    await h.settle(page);
    assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless(['4']).screen), '');
    await page.tap('#leave-fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.equal(await page.isVisible('#leave-fullscreen'), false);
    await context.close();
  });
});

// Every layout shift from the start until the program waits for its first key, as the
// browser reports them (the cumulative layout shift is their sum).
test('nothing moves once painted: the cumulative layout shift stays below 0.02', async () => {
  for (const options of [Upright, Sideways, {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1.25},
                         {viewport: {width: 1280, height: 800}}]) {
    const context = await run.browser.newContext(options);
    await context.addInitScript(() => {
      window.layoutShift = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.layoutShift += entry.value;
      }).observe({type: 'layout-shift', buffered: true});
    });
    const page = await h.open(context, run.server.url);
    await page.waitForTimeout(500);  // shifts are reported after the frame that shows them
    const shift = await page.evaluate(() => window.layoutShift);
    assert.ok(shift < 0.02, `${JSON.stringify(options.viewport)}: ${shift}`);
    await context.close();
  }
});

test('with touch every control is at least 44 x 44 CSS pixels, the upload rules beside its button', async () => {
  const {context, page} = await run.newPage(Upright);
  await h.press(page, ['Alt+F2']);
  await page.waitForSelector('#files a');
  const small = (await boxes(page, 'button, a, input, select'))
      .filter((b) => b.right - b.left < 44 || b.bottom - b.top < 44);
  assert.deepEqual(small, []);
  const button = await page.locator('#upload-label').boundingBox();
  const rules = await page.locator('#upload-rules').boundingBox();
  assert.ok(Math.abs(rules.y - button.y) < button.height || rules.y - (button.y + button.height) < 10, 'beside the button');
  assert.match(await page.textContent('#upload-rules'), /8 characters.*1 MB/);
  await context.close();
});

describe('what the page cannot load', () => {
  for (const file of ['/main.js', '/speech.js']) {
    test(`a 404 for ${file} is named, and Retry loads the page again`, async () => {
      let missing = true;
      const server = await h.serve(h.Site, (name) => (missing && name === file ? 404 : 0));
      const context = await run.browser.newContext({serviceWorkers: 'block'});
      const page = await context.newPage();
      await page.goto(server.url);
      await page.waitForSelector('#failure', {state: 'visible'});
      assert.match(await page.textContent('#failure-text'), /could not be loaded: main\.js or one of the modules/);
      assert.equal(await page.isVisible('#loading'), false);
      missing = false;
      await page.click('#retry');
      await page.waitForFunction(() => window.VeldranPage !== undefined);
      await context.close();
      server.close();
    });
  }

  test('a service worker that cannot be had is named, the program runs on, and Retry keeps the copy', async () => {
    let missing = true;
    const server = await h.serve(h.Site, (name) => (missing && name === '/sw.js' ? 404 : 0));
    const context = await run.browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForSelector('#no-offline', {state: 'visible'});
    assert.match(await page.textContent('#no-offline-text'), /will not work offline/);
    await page.waitForFunction(() => window.VeldranPage !== undefined);
    missing = false;
    await page.click('#no-offline-retry');
    await page.waitForSelector('#no-offline', {state: 'hidden'});
    await context.close();
    server.close();
  });

  test('without JavaScript the page says what it needs', async () => {
    const context = await run.browser.newContext({javaScriptEnabled: false});
    const page = await context.newPage();
    await page.goto(run.server.url);
    assert.match(await page.textContent('#stage'), /turn JavaScript on/);
    assert.equal(await page.isVisible('#no-script'), true);
    await context.close();
  });
});
