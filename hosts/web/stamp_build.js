#!/usr/bin/env node
// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the build into the page's service worker: the SHA-256 of every file it keeps for
// offline use, and the build's version, a digest of them all.
//   node stamp_build.js SITE
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const site = process.argv[2];
const worker = path.join(site, 'sw.js');
// Offered for download only, never needed to run.
const NotKept = new Set(['sw.js', 'veldran-source.tar.gz']);

const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const files = {};
for (const name of fs.readdirSync(site).sort()) {
  if (NotKept.has(name) || !fs.statSync(path.join(site, name)).isFile()) continue;
  files[name] = digest(fs.readFileSync(path.join(site, name)));
}
files['./'] = files['index.html'];
const version = digest(JSON.stringify(files)).slice(0, 16);
const text = fs.readFileSync(worker, 'utf8');
const line = /^const Build = .*;(.*)$/m;
if (!line.test(text)) throw new Error(`${worker}: no "const Build = ...;" line`);
fs.writeFileSync(worker, text.replace(line, `const Build = ${JSON.stringify({version, files})};`));
