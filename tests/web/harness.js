// SPDX-License-Identifier: GPL-2.0-or-later
// What the browser tests share: a static server for the built page, Debian's chromium
// driven by playwright-core, keys given as the headless runner's tokens, the canvas's
// pixels, and runs of the native headless runner for the expected screens and files.
'use strict';
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {after, before} = require('node:test');
const {chromium} = require('playwright-core');
const {decodePng} = require('./png.js');

const Root = path.resolve(__dirname, '../..');
const Site = process.env.VELDRAN_SITE || path.join(Root, 'build-web/site');
const Headless = process.env.VELDRAN_HEADLESS || path.join(Root, 'build/veldran-headless');
const Clock = '2024-03-01T10:00:00';

const Types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json', '.txt': 'text/plain'};

// A plain static server, as any web host would be: no special headers. answer(name), when
// given, may answer a request itself: it returns a status, or 0 to serve the file.
function serve(directory = Site, answer = () => 0) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const status = answer(name);
    if (status !== 0) {
      response.writeHead(status);
      response.end();
      return;
    }
    const file = path.join(directory, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(directory) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': Types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()});
  }));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium not found on PATH');
}

// Containers often have a small /dev/shm, which chromium would otherwise fill.
function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'],
  });
}

const Hooks = path.join(__dirname, 'hooks.js');

// Waits until the program waits for a key with nothing queued.
async function settle(page) {
  await page.waitForFunction(() => window.VeldranTest && VeldranTest.waitingForKey());
}

async function open(context, base, query = `?clock=${Clock}`) {
  await context.addInitScript({path: Hooks});
  const page = await context.newPage();
  page.on('pageerror', (error) => { throw error; });
  await page.goto(base + query);
  await settle(page);
  return page;
}

const KeyOfToken = {Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
                    Right: 'ArrowRight', PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert',
                    Del: 'Delete', Space: ' ', Break: 'Pause', Ctrl: 'Control'};

// Types the headless runner's tokens on the page's keyboard, one key at a time as a user
// would, waiting after each until the program waits again.
async function press(page, tokens) {
  for (const token of tokens) {
    const keys = token.startsWith('type:') ? [...token.slice(5)] : [token];
    for (const key of keys) {
      const parts = key.length > 1 ? key.split('+') : [key];
      const last = parts.pop();
      const name = KeyOfToken[last] || (last.length === 1 && /[A-Z]/.test(last) && parts.length ? last.toLowerCase() : last);
      await page.keyboard.press([...parts.map((p) => KeyOfToken[p] || p), name].join('+'));
      await settle(page);
    }
  }
}

async function canvasPixels(page) {
  const encoded = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return {width: canvas.width, height: canvas.height, data: btoa(text)};
  });
  return {width: encoded.width, height: encoded.height, rgba: Buffer.from(encoded.data, 'base64')};
}

function tempDir(prefix) { return fs.mkdtempSync(path.join(os.tmpdir(), prefix)); }

// The native headless runner after the same tokens: the screen as RGBA and the directory.
function headless(tokens, directory = tempDir('veldran-dir-'), runner = Headless) {
  const out = tempDir('veldran-out-');
  execFileSync(runner, ['--dir', directory, '--out', out, '--clock', Clock, ...tokens, 'dump:shown'],
               {stdio: ['ignore', 'ignore', 'inherit']});
  const screen = decodePng(fs.readFileSync(path.join(out, 'shown.png')));
  fs.rmSync(out, {recursive: true, force: true});
  return {screen, directory};
}

// The runner's text dump after tokens: the screen's text, line by line.
function headlessText(tokens) {
  const out = tempDir('veldran-out-');
  execFileSync(Headless, ['--dir', tempDir('veldran-dir-'), '--out', out, '--clock', Clock, ...tokens, 'dump:shown'],
               {stdio: ['ignore', 'ignore', 'inherit']});
  const text = fs.readFileSync(path.join(out, 'shown.txt'), 'utf8');
  fs.rmSync(out, {recursive: true, force: true});
  return text;
}

// The runner's pattern file (pattern:NAME) after tokens, as text.
function headlessPattern(tokens) {
  const out = tempDir('veldran-out-');
  execFileSync(Headless, ['--dir', tempDir('veldran-dir-'), '--out', out, '--clock', Clock, ...tokens,
                          'pattern:p'], {stdio: ['ignore', 'ignore', 'inherit']});
  const text = fs.readFileSync(path.join(out, 'p.json'), 'utf8');
  fs.rmSync(out, {recursive: true, force: true});
  return text;
}

// The runner's NEC-2 deck of the page (nec:NAME) after tokens, as text.
function headlessNec(tokens) {
  const out = tempDir('veldran-out-');
  execFileSync(Headless, ['--dir', tempDir('veldran-dir-'), '--out', out, '--clock', Clock, ...tokens,
                          'nec:deck'], {stdio: ['ignore', 'ignore', 'inherit']});
  const text = fs.readFileSync(path.join(out, 'deck.nec'), 'utf8');
  fs.rmSync(out, {recursive: true, force: true});
  return text;
}

// The runner's last screen after tokens that end the program.
function headlessFinal(tokens, directory = tempDir('veldran-dir-')) {
  const out = tempDir('veldran-out-');
  execFileSync(Headless, ['--dir', directory, '--out', out, '--clock', Clock, ...tokens],
               {stdio: ['ignore', 'ignore', 'inherit']});
  const screen = decodePng(fs.readFileSync(path.join(out, 'final.png')));
  fs.rmSync(out, {recursive: true, force: true});
  return screen;
}

// Where two screens differ, as a message; empty when they are the same.
function screenDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0, first = -1;
  for (let i = 0; i < expected.rgba.length; i += 4) {
    if (actual.rgba.compare(expected.rgba, i, i + 3, i, i + 3) !== 0) {
      if (first < 0) first = i / 4;
      ++count;
    }
  }
  if (count === 0) return '';
  return `${count} pixels differ, the first at (${first % expected.width}, ${Math.floor(first / expected.width)})`;
}

// The site served and chromium launched before the calling file's tests, both closed after
// them. newPage opens the page, with the query given or the default clock, in a new context.
function startBrowser() {
  const run = {
    async newPage(contextOptions = {}, query = undefined) {
      const context = await run.browser.newContext(contextOptions);
      const page = await open(context, run.server.url, query);
      return {context, page};
    },
  };
  before(async () => {
    run.server = await serve();
    run.browser = await launch();
  });
  after(async () => {
    await run.browser.close();
    run.server.close();
  });
  return run;
}

module.exports = {Root, Site, Hooks, Headless, Clock, serve, launch, startBrowser, open, settle, press, canvasPixels, headless,
                  headlessText, headlessPattern, headlessNec,
                  headlessFinal, tempDir, screenDifference};
