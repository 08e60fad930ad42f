// SPDX-License-Identifier: GPL-2.0-or-later
// The page and the web host number what the page queues the same way: the C++ enum and the
// page's module name the same kinds with the same values.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {test} = require('node:test');
const h = require('./harness.js');

function cppKinds() {
  const header = fs.readFileSync(path.join(h.Root, 'hosts/web/web_input_kinds.h'), 'utf8');
  const body = /enum class WebInputKind : int \{([^}]*)\}/.exec(header);
  assert.ok(body, 'WebInputKind not found');
  return Object.fromEntries([...body[1].matchAll(/(\w+)\s*=\s*(\d+)/g)].map((m) => [m[1], Number(m[2])]));
}

test('the input kinds of the page are the web host\'s', async () => {
  const {InputKind} = await import(pathToFileURL(path.join(h.Root, 'hosts/web/page/input_kinds.js')));
  const kinds = cppKinds();
  assert.deepEqual({...InputKind}, kinds);
});
