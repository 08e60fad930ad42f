// SPDX-License-Identifier: GPL-2.0-or-later
// Loading and offline use: the progress until the first frame, a failed or damaged module
// named with Retry and the stored files still offered, and the service worker, which keeps
// one build whole, never keeps a failed answer and offers a new build instead of taking it.
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const h = require('./harness.js');

let browser;
before(async () => { browser = await h.launch(); });
after(async () => { await browser.close(); });

function siteCopy() {
  const site = h.tempDir('veldran-site-');
  fs.cpSync(h.Site, site, {recursive: true});
  return site;
}

function stamp(site) {
  execFileSync(process.execPath, [path.join(h.Root, 'hosts/web/stamp_build.js'), site]);
}

async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await h.settle(page);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
}

// The state the next worker ends in after an update check: installed or redundant.
function nextWorker(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const settled = new Promise((resolve) => registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'redundant') resolve(worker.state);
      });
    }));
    await registration.update();
    return settled;
  });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('a 404 for the module while online leaves the kept copy, and the page starts offline after it', async () => {
  const site = siteCopy();
  let missing = false;
  const server = await h.serve(site, (name) => (missing && name === '/veldran.wasm' ? 404 : 0));
  const context = await browser.newContext();
  const page = await h.open(context, server.url);
  await controlled(page);
  missing = true;
  await page.reload();
  await h.settle(page);
  assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless([]).screen), '');
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const response = await (await caches.open(names[0])).match('veldran.wasm');
    return [response.status, (await response.arrayBuffer()).byteLength];
  });
  assert.deepEqual(kept, [200, fs.statSync(path.join(site, 'veldran.wasm')).size]);
  await context.setOffline(true);
  await page.reload();
  await h.settle(page);
  await h.press(page, ['4']);
  assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless(['4']).screen), '');
  await context.close();
  server.close();
});

test('a new build is taken whole and only when its files check, and offered with a notice', async () => {
  const site = siteCopy();
  const server = await h.serve(site);
  const context = await browser.newContext();
  const page = await h.open(context, server.url);
  await controlled(page);
  const [first] = await cacheNames(page);
  const css = path.join(site, 'page.css');
  fs.appendFileSync(css, '/* the next build */\n');
  stamp(site);
  fs.appendFileSync(css, '/* a file of a build after it, met half-way */\n');
  assert.equal(await nextWorker(page), 'redundant');
  assert.deepEqual(await cacheNames(page), [first]);
  assert.equal(await page.isVisible('#update'), false);

  stamp(site);
  assert.equal(await nextWorker(page), 'installed');
  await page.waitForSelector('#update', {state: 'visible'});
  assert.equal((await page.textContent('#update')).replace(/\s+/g, ' ').trim(),
               'A new version is ready. Reloading starts the program afresh: values not saved with Alt+F2 are lost. ' +
               'Save with Alt+F2 and reload Reload');
  const names = await cacheNames(page);
  assert.equal(names.length, 2);
  const next = names.find((name) => name !== first);
  const cached = await page.evaluate(async (name) => {
    const cache = await caches.open(name);
    const files = {};
    for (const request of await cache.keys()) {
      files[new URL(request.url).pathname.slice(1) || './'] = await (await cache.match(request)).text();
    }
    return files;
  }, next);
  const kept = fs.readdirSync(site).filter((name) => !['sw.js', 'veldran-source.tar.gz'].includes(name));
  assert.deepEqual(Object.keys(cached).sort(), ['./', ...kept].sort());
  assert.equal(cached['page.css'], fs.readFileSync(css, 'utf8'));

  await Promise.all([page.waitForEvent('load'), page.click('#reload')]);
  await h.settle(page);
  assert.deepEqual(await cacheNames(page), [next]);
  await context.close();
  server.close();
});

// A build's mark in its page and in its style sheet: which build each came from.
const builds = (page) => page.evaluate(() => [document.querySelector('meta[name=build]')?.content || 'first',
                                              getComputedStyle(document.body).getPropertyValue('--build').trim() || 'first']);

test('while a kept build runs, a new one on the server is never mixed in; saved first, the new one runs whole', async () => {
  const site = siteCopy();
  const server = await h.serve(site);
  const context = await browser.newContext();
  const page = await h.open(context, server.url);
  await controlled(page);
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="build" content="next">'));
  fs.appendFileSync(path.join(site, 'page.css'), 'body { --build: next; }\n');
  stamp(site);
  // Loaded again while the new build installs and waits: all of the kept build.
  await page.reload();
  await h.settle(page);
  assert.deepEqual(await builds(page), ['first', 'first']);
  await h.press(page, ['1', 'type:2', 'Enter']);
  await page.waitForSelector('#update', {state: 'visible'});
  await Promise.all([page.waitForEvent('load'), page.click('#save-reload')]);
  await h.settle(page);
  assert.deepEqual(await builds(page), ['next', 'next']);
  // The value typed before was saved with Alt+F2 and is read at the start.
  await h.press(page, ['1']);
  const {directory} = h.headless(['1', 'type:2', 'Enter', 'Alt+F2']);
  assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless(['1'], directory).screen), '');
  await context.close();
  server.close();
});

test('loading: progress from the start, a failed or damaged module named with Retry, the stored files offered', async () => {
  const site = siteCopy();
  let missing = false;
  const server = await h.serve(site, (name) => (missing && name === '/veldran.wasm' ? 404 : 0));
  const context = await browser.newContext({serviceWorkers: 'block', acceptDownloads: true});
  const page = await h.open(context, server.url);
  await h.press(page, ['Alt+F2']);
  const {directory} = h.headless(['Alt+F2']);
  const saved = fs.readFileSync(path.join(directory, 'VELDRAN_.CFG'));

  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/veldran.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.reload({waitUntil: 'domcontentloaded'});
  assert.equal(await page.isVisible('#loading-bar'), true);
  release();
  await h.settle(page);
  assert.equal(await page.isVisible('#loading'), false);
  await page.unroute('**/veldran.wasm');

  const wasm = path.join(site, 'veldran.wasm');
  const good = fs.readFileSync(wasm);
  for (const [fault, named] of [
    [() => { missing = true; }, /^veldran\.wasm could not be loaded: the server answered 404\.$/],
    [() => { missing = false; fs.writeFileSync(wasm, 'not a module'); }, /^veldran\.wasm is damaged/],
  ]) {
    fault();
    await page.reload();
    await page.waitForSelector('#failure', {state: 'visible'});
    assert.match(await page.textContent('#failure-text'), named);
    assert.equal(await page.isVisible('#retry'), true);
    await page.waitForSelector('#files a[download="VELDRAN_.CFG"]');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#files a')]);
    assert.deepEqual(fs.readFileSync(await download.path()), saved);
  }
  fs.writeFileSync(wasm, good);
  await page.click('#retry');
  await h.settle(page);
  assert.equal(h.screenDifference(await h.canvasPixels(page), h.headless([], directory).screen), '');
  await context.close();
  server.close();
});
