// SPDX-License-Identifier: GPL-2.0-or-later
// The linter's rules for the page's modules, its service worker, the web build's scripts,
// the browser tests and the benchmark: the recommended set, and the globals of each place.
'use strict';
const js = require('@eslint/js');

const browser = {
  window: 'readonly', document: 'readonly', navigator: 'readonly', location: 'readonly',
  console: 'readonly', setTimeout: 'readonly', clearTimeout: 'readonly', performance: 'readonly',
  URL: 'readonly', URLSearchParams: 'readonly', Blob: 'readonly', ImageData: 'readonly',
  AudioContext: 'readonly', WebAssembly: 'readonly', indexedDB: 'readonly', confirm: 'readonly',
  fetch: 'readonly', CanvasRenderingContext2D: 'readonly', KeyboardEvent: 'readonly',
  matchMedia: 'readonly', localStorage: 'readonly',
};
const worker = {
  self: 'readonly', caches: 'readonly', fetch: 'readonly', Request: 'readonly', URL: 'readonly',
  crypto: 'readonly', AbortController: 'readonly', setTimeout: 'readonly', clearTimeout: 'readonly',
};
// What the tests' functions run in the page may use: the page's, the module's, the hooks'.
const inPage = {
  VeldranPage: 'readonly', VeldranTest: 'readonly', FS: 'readonly', btoa: 'readonly',
  DOMParser: 'readonly', caches: 'readonly', DataTransfer: 'readonly', File: 'readonly',
  DragEvent: 'readonly', Event: 'readonly', innerWidth: 'readonly', innerHeight: 'readonly',
  PerformanceObserver: 'readonly', getComputedStyle: 'readonly',
};
const node = {
  require: 'readonly', module: 'writable', process: 'readonly', console: 'readonly',
  __dirname: 'readonly', Buffer: 'readonly', setTimeout: 'readonly', URL: 'readonly',
};

module.exports = [
  {ignores: ['build*/**', 'node_modules/**', 'dist/**']},
  js.configs.recommended,
  {
    files: ['hosts/web/page/**/*.js'],
    ignores: ['hosts/web/page/sw.js'],
    languageOptions: {sourceType: 'module', globals: browser},
  },
  {files: ['hosts/web/page/sw.js'], languageOptions: {sourceType: 'script', globals: worker}},
  {
    files: ['tests/web/**/*.js', 'bench/**/*.js', 'hosts/web/*.js', 'tools/*.js', 'eslint.config.js'],
    languageOptions: {sourceType: 'commonjs', globals: {...node, ...browser, ...inPage}},
  },
  {rules: {'no-unused-vars': ['error', {caughtErrors: 'none'}]}},
];
