// SPDX-License-Identifier: GPL-2.0-or-later
// WebAssembly has no floating-point traps; the web build still ends a division by zero,
// an overflow into a float and an invalid operation with the desktop's codes 200, 205 and
// 207 (with a location), and an integer division by zero does not kill the module.
'use strict';
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');

const Probe = path.join(h.Root, 'build-web/veldran-fault-probe.js');

test('faults of the web build have the desktop\'s codes', () => {
  const lines = execFileSync(process.execPath, [Probe], {encoding: 'utf8'}).trim().split('\n');
  const codes = Object.fromEntries(lines.map((line) => {
    const [name, code, located] = line.split(' ');
    return [name, [Number(code), located === '1']];
  }));
  assert.deepEqual(codes, {
    'float-division': [200, true],        // 1/0
    'long-double-division': [200, true],
    'integer-division': [200, true],
    'integer-remainder': [200, true],
    'zero-by-zero': [207, true],          // 0/0 is an invalid operation, not a division by zero
    'overflow-into-float': [205, true],   // 3e38 x 10 stored into a float
    'invalid': [207, true],
    'fine': [0, false],
  });
});
