#!/usr/bin/env node
// SPDX-License-Identifier: GPL-2.0-or-later
// The page's figures, each with its target: transfer size raw and gzip, navigation to the
// first menu frame in headless chromium (median of runs, and its ratio to the native
// headless runner's start-up to the same menu), the first frame and the first paint (the
// loading progress) on a throttled connection, key to canvas for a digit and Enter on the
// dish page, and the idle page's CPU use on the menu and the dish page, before any key and
// after a beep, shown and hidden, against an empty page. Needs build-web/ (scripts/web
// --build-only) and build/veldran-headless. Prints a Markdown table.
//   BENCH_RUNS          page loads and key measurements (default 11)
//   BENCH_IDLE_SECONDS  seconds of the idle sample (default 10)
'use strict';
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('../tests/web/harness.js');

const Runs = Number(process.env.BENCH_RUNS || 11);
const IdleSeconds = Number(process.env.BENCH_IDLE_SECONDS || 10);
// What a first visit fetches: the page, its modules and style, the module's script and
// bytes, the service worker (the zip library comes only with "Download all").
function pageFiles() {
  return fs.readdirSync(h.Site).filter((name) => /\.(html|css|js|wasm)$/.test(name) && name !== 'fflate.js');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function transferSize() {
  let raw = 0, gzip = 0;
  for (const name of pageFiles()) {
    const bytes = fs.readFileSync(path.join(h.Site, name));
    raw += bytes.length;
    gzip += zlib.gzipSync(bytes, {level: 9}).length;
  }
  return {raw, gzip};
}

function nativeStartMs() {
  const times = [];
  for (let i = 0; i < Runs; ++i) {
    const dir = h.tempDir('veldran-bench-');
    const start = process.hrtime.bigint();
    execFileSync(h.Headless, ['--dir', dir, '--out', dir, '--clock', h.Clock]);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    fs.rmSync(dir, {recursive: true, force: true});
  }
  return median(times);
}

// CPU ticks of every process below this one (the browser and its helpers).
function descendantTicks() {
  const parents = new Map(), ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch (error) {
      // the process ended meanwhile
    }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p)) {
      if (p === process.pid) {
        total += t;
        break;
      }
      if (!parents.has(p)) break;
    }
  }
  return total;
}

// The page's idle cost: all of the browser's processes over IdleSeconds, after the keys.
// Hidden: the page told it is hidden (headless chromium shows every page), so this measures
// what the page itself still does then, not the browser's throttling of hidden pages.
async function idleShare(browser, address, keys = [], hidden = false) {
  const context = await browser.newContext();
  await context.addInitScript({path: h.Hooks});
  if (hidden) {
    await context.addInitScript(() => {
      Object.defineProperty(document, 'hidden', {get: () => window.benchHidden === true});
      Object.defineProperty(document, 'visibilityState', {get: () => (window.benchHidden ? 'hidden' : 'visible')});
    });
  }
  const page = await context.newPage();
  await page.goto(address);
  if (address !== 'about:blank') await h.settle(page);
  for (const key of keys) {
    await page.keyboard.press(key);
    await h.settle(page);
  }
  if (hidden) {
    await page.evaluate(() => {
      window.benchHidden = true;
      document.dispatchEvent(new Event('visibilitychange'));
    });
  }
  await page.waitForTimeout(1500);  // the beep's end and the audio context suspended
  const before = descendantTicks();
  const framesBefore = await page.evaluate(() => (window.VeldranTest ? VeldranTest.frames : 0));
  await page.waitForTimeout(IdleSeconds * 1000);
  const share = (descendantTicks() - before) / TicksPerSecond / IdleSeconds * 100;
  const frames = (await page.evaluate(() => (window.VeldranTest ? VeldranTest.frames : 0))) - framesBefore;
  await context.close();
  return {share, frames: frames / IdleSeconds};
}

const TicksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));
const Beep = ['9', '9', '9', 'Enter'];  // a value beyond the dish's limits, refused with a beep

async function main() {
  const size = transferSize();
  const native = nativeStartMs();
  const server = await h.serve();
  const browser = await h.launch();

  const firstFrames = [];
  for (let i = 0; i < Runs; ++i) {
    const context = await browser.newContext();
    await context.addInitScript({path: h.Hooks});
    const page = await context.newPage();
    await page.goto(`${server.url}?clock=${h.Clock}`);
    await h.settle(page);
    firstFrames.push(await page.evaluate(() => VeldranTest.lastFrameAt));  // the menu's frame
    await context.close();
  }

  // 1.6 Mbit/s each way, 150 ms of latency, nothing cached.
  const throttled = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext();
    await context.addInitScript({path: h.Hooks});
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8,
    });
    await page.goto(`${server.url}?clock=${h.Clock}`);
    await h.settle(page);
    throttled.push(await page.evaluate(() => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      return {frame: VeldranTest.firstFrameAt, paint: paint ? paint.startTime : NaN};
    }));
    await context.close();
  }

  const keyTimes = [];
  {
    const context = await browser.newContext();
    const page = await h.open(context, server.url);
    await h.press(page, ['1']);
    for (let i = 0; i < Runs; ++i) {
      const started = await page.evaluate(() => {
        const t = performance.now();
        const screen = document.getElementById('screen');
        for (const [key, code] of [[String(1 + (VeldranTest.frames % 9)), 'Digit1'], ['Enter', 'Enter']]) {
          screen.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true}));
        }
        return t;
      });
      await h.settle(page);
      keyTimes.push(await page.evaluate(() => VeldranTest.lastFrameAt) - started);
    }
    await context.close();
  }

  // F4 to the drawn pattern screen, for each page with an antenna at its defaults and at the
  // largest design its limits allow (the keys as bench/patterns_bench.cpp types them).
  const field = (text) => ['Home', ...Array(Math.max(0, 6 - text.length)).fill('Space'), `type:${text}`, 'Enter'];
  const patternDesigns = [
    ['dish defaults', ['1']], ['dish 100 m at 50 GHz', ['1', ...field('50.000'), 'Down', ...field('100.0')]],
    ['W2IMU defaults', ['2']], ['W2IMU formulas F/D 0.77', ['2', 'S', 'Up', ...field('0.77')]],
    ['pyramidal defaults', ['4']], ['pyramidal 30 dBi', ['4', 'Down', ...field('30')]],
    ['conical defaults', ['5']], ['conical 30 dBi', ['5', 'Down', ...field('30')]],
  ];
  const patternTimes = [];
  for (const [name, tokens] of patternDesigns) {
    const context = await browser.newContext();
    const page = await h.open(context, server.url);
    await h.press(page, tokens);
    const times = [];
    for (let i = 0; i < Runs; ++i) {
      const started = await page.evaluate(() => {
        const t = performance.now();
        document.getElementById('screen').dispatchEvent(new KeyboardEvent('keydown', {key: 'F4', code: 'F4', bubbles: true}));
        return t;
      });
      // The key is taken when the program next looks: wait for the frame after it.
      await page.waitForFunction((t) => VeldranTest.lastFrameAt > t && VeldranTest.waitingForKey(), started);
      times.push(await page.evaluate(() => VeldranTest.lastFrameAt) - started);
      await h.press(page, ['Esc']);
    }
    patternTimes.push([name, median(times)]);
    await context.close();
  }

  // The local clock: the page redraws its clock every second and the program wakes at its
  // blink phases. An empty page in the same browser gives the browser's own share.
  const blank = await idleShare(browser, 'about:blank');
  const idle = [
    ['menu, before any key', []],
    ['menu, after a beep on the dish page', ['1', ...Beep, 'Escape']],
    ['dish page, after its key', ['1']],
    ['dish page, after a beep', ['1', ...Beep]],
  ];
  const idleRows = [];
  for (const [name, keys] of idle) {
    const shown = await idleShare(browser, server.url, keys);
    const hidden = await idleShare(browser, server.url, keys, true);
    idleRows.push([`Idle ${name}: CPU over ${IdleSeconds} s, shown / hidden`,
                   `${shown.share.toFixed(2)} % (${(shown.share - blank.share).toFixed(2)} above blank, ${shown.frames.toFixed(1)} rectangles/s) / ${hidden.share.toFixed(2)} % (${(hidden.share - blank.share).toFixed(2)}, ${hidden.frames.toFixed(1)}/s)`,
                   '<= blank + 1 % / <= blank']);
  }
  await browser.close();
  server.close();

  const first = median(firstFrames);
  const slowFrame = median(throttled.map((t) => t.frame)), slowPaint = median(throttled.map((t) => t.paint));
  const rows = [
    ['Transfer size (page, modules, style, module script and bytes, service worker)', `${(size.raw / 1e6).toFixed(2)} MB raw, ${(size.gzip / 1e6).toFixed(3)} MB gzip`, '< 0.3 MB gzip'],
    ['Navigation to the first menu frame, headless chromium', `${first.toFixed(0)} ms (native headless start: ${native.toFixed(1)} ms, ${(first / native).toFixed(0)}x)`, '< 500 ms'],
    ['At 1.6 Mbit/s and 150 ms (served uncompressed): first paint with the progress / first frame', `${slowPaint.toFixed(0)} ms / ${slowFrame.toFixed(0)} ms`, 'progress from the start'],
    ['Digit + Enter on the dish page to the canvas updated', `${median(keyTimes).toFixed(1)} ms`, '< 16 ms'],
    ...patternTimes.map(([name, ms]) => [`F4 to the drawn pattern screen, ${name}`, `${ms.toFixed(1)} ms`, '< 200 ms']),
    [`Empty page (about:blank), CPU over ${IdleSeconds} s`, `${blank.share.toFixed(2)} %`, ''],
    ...idleRows,
  ];
  console.log('| Figure | Measured | Target |\n|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
