#!/usr/bin/env node
// SPDX-License-Identifier: GPL-2.0-or-later
// The page's figures, each with its target: transfer size raw and gzip, navigation to the
// first menu frame in headless chromium (median of runs, and its ratio to the native
// headless runner's start-up to the same menu), key to canvas for a digit and Enter on the
// dish page, and the idle page's CPU use. Needs build-web/ (scripts/web --build-only) and
// build/veldran-headless. Prints a Markdown table.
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
const PageFiles = ['index.html', 'page.js', 'page.css', 'veldran.js', 'veldran.wasm'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function transferSize() {
  let raw = 0, gzip = 0;
  for (const name of PageFiles) {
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

  const keyTimes = [];
  {
    const context = await browser.newContext();
    const page = await h.open(context, server.url);
    await h.press(page, ['1']);
    for (let i = 0; i < Runs; ++i) {
      const started = await page.evaluate(() => {
        const t = performance.now();
        for (const [key, code] of [[String(1 + (VeldranTest.frames % 9)), 'Digit1'], ['Enter', 'Enter']]) {
          document.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true}));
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
  const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));
  const idleShare = async (address, hideCanvas = false) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(address);
    if (address !== 'about:blank') await h.settle(page);
    if (hideCanvas) await page.evaluate(() => { document.getElementById('screen').style.visibility = 'hidden'; });
    await page.waitForTimeout(1000);
    // The page's own thread, as chromium counts it: all its tasks, and the script among them.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metrics = async () => Object.fromEntries(
        (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const startMetrics = await metrics();
    const before = descendantTicks();
    await page.waitForTimeout(IdleSeconds * 1000);
    const share = (descendantTicks() - before) / ticksPerSecond / IdleSeconds * 100;
    const endMetrics = await metrics();
    const percent = (name) => (endMetrics[name] - startMetrics[name]) / IdleSeconds * 100;
    await context.close();
    return {share, tasks: percent('TaskDuration'), script: percent('ScriptDuration')};
  };
  const idle = await idleShare(server.url);
  // The virtual clock stands still between keys, so the program never wakes: what the loaded
  // page costs without its wake-ups, and with the canvas hidden, what it costs without compositing.
  const still = (await idleShare(`${server.url}?clock=${h.Clock}`)).share;
  const hidden = (await idleShare(server.url, true)).share;
  const blank = (await idleShare('about:blank')).share;
  await browser.close();
  server.close();

  const first = median(firstFrames);
  const rows = [
    ['Transfer size (page, script, module)', `${(size.raw / 1e6).toFixed(2)} MB raw, ${(size.gzip / 1e6).toFixed(3)} MB gzip`, '< 0.3 MB gzip'],
    ['Navigation to the first menu frame, headless chromium', `${first.toFixed(0)} ms (native headless start: ${native.toFixed(1)} ms, ${(first / native).toFixed(0)}x)`, '< 500 ms'],
    ['Digit + Enter on the dish page to the canvas updated', `${median(keyTimes).toFixed(1)} ms`, '< 16 ms'],
    [`Idle page, CPU over ${IdleSeconds} s (all of the browser's processes)`, `${idle.share.toFixed(2)} % of a core; ${(idle.share - blank).toFixed(2)} % above an empty page (${blank.toFixed(2)} %); the page's thread ${idle.tasks.toFixed(2)} %, its script ${idle.script.toFixed(3)} %`, '< 1 %'],
    ...patternTimes.map(([name, ms]) => [`F4 to the drawn pattern screen, ${name}`, `${ms.toFixed(1)} ms`, '< 200 ms']),
    ['Idle page without wake-ups (virtual clock) / with its canvas hidden', `${still.toFixed(2)} % / ${hidden.toFixed(2)} %`, ''],
  ];
  console.log('| Figure | Measured | Target |\n|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
