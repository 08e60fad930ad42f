// SPDX-License-Identifier: GPL-2.0-or-later
// The WebAssembly build computes what the native build computes: the headless runner of
// both, run by node and natively, writes the same text dumps, byte for byte, and PNG dumps
// of the same pixels (the two builds' PNG writers compress differently), for a few hundred
// random designs (long double is the x87's 80 bits natively and IEEE quad in
// WebAssembly, and every stored value is a float, so the digits must not differ).
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');
const {decodePng} = require('./png.js');

const WasmHeadless = process.env.VELDRAN_WASM_HEADLESS ||
                     path.join(h.Root, 'build-web/veldran-headless.js');
const Native = process.env.VELDRAN_HEADLESS || path.join(h.Root, 'build/veldran-headless');
const Runs = 10, DesignsPerRun = 30;

function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A number as a user might type it: mostly of the sizes the fields take (a few tenths to a
// few tens), sometimes far out.
function number(next) {
  const magnitude = next() < 0.7 ? 2 + next() * 30 : [0.01, 1000, 100000][Math.floor(next() * 3)];
  const text = (next() * magnitude).toFixed(Math.floor(next() * 4));
  return (next() < 0.1 ? '-' : '') + text;
}

function script(seed) {
  const next = random(seed);
  const tokens = [];
  for (let d = 0; d < DesignsPerRun; ++d) {
    tokens.push(String(1 + Math.floor(next() * 9)));
    const edits = 1 + Math.floor(next() * 4);
    for (let e = 0; e < edits; ++e) {
      const moves = Math.floor(next() * 4);
      for (let m = 0; m < moves; ++m) tokens.push(next() < 0.5 ? 'Up' : 'Down');
      if (next() < 0.15) tokens.push(['F7', 'F8', 'S', 'W', 'Esc'][Math.floor(next() * 5)]);
      tokens.push('type:' + number(next), 'Enter');
    }
    tokens.push(`dump:r${seed}d${d}`, 'Esc', 'Esc');
  }
  return tokens.join('\n') + '\n';
}

function run(command, args, seed) {
  const out = h.tempDir('veldran-builds-');
  const dir = h.tempDir('veldran-builds-dir-');
  const scriptFile = path.join(out, 'keys.txt');
  fs.writeFileSync(scriptFile, script(seed));
  execFileSync(command, [...args, '--dir', dir, '--out', out, '--clock', h.Clock, '--script', scriptFile],
               {stdio: ['ignore', 'ignore', 'inherit']});
  fs.rmSync(scriptFile);
  return out;
}

test('native and WebAssembly builds give the same dumps for random designs', () => {
  let compared = 0;
  for (let seed = 1; seed <= Runs; ++seed) {
    const native = run(Native, [], seed);
    const wasm = run(process.execPath, [WasmHeadless], seed);
    const names = fs.readdirSync(native).sort();
    assert.deepEqual(fs.readdirSync(wasm).sort(), names);
    for (const name of names) {
      const [a, b] = [native, wasm].map((dir) => fs.readFileSync(path.join(dir, name)));
      if (name.endsWith('.png')) {
        assert.equal(h.screenDifference(decodePng(b), decodePng(a)), '', `${name} of seed ${seed}`);
      } else {
        assert.ok(a.equals(b), `${name} of seed ${seed} differs`);
      }
      ++compared;
    }
  }
  assert.equal(compared, Runs * (DesignsPerRun + 1) * 2);  // each design's dump and the final one
});
