#!/usr/bin/env node
// SPDX-License-Identifier: GPL-2.0-or-later
// Makes the web page's pictures in docs/screenshots/ afresh from build-web/site with Debian's
// chromium (as the browser tests drive it): a phone held sideways (844 x 390 CSS pixels at
// three device pixels each) on the dish page with 2.304 GHz typed on the touch keys, and the
// same in fullscreen.
//   node tools/web_screenshots.js
'use strict';
const path = require('node:path');
const h = require('../tests/web/harness.js');

const Out = path.join(h.Root, 'docs/screenshots');
const Phone = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

(async () => {
  const server = await h.serve();
  const browser = await h.launch();
  try {
    const context = await browser.newContext(Phone);
    const page = await h.open(context, server.url);
    for (const key of ['1', '2', '.', '3', '0', '4', 'Enter']) {
      await page.tap(`#touch button:text-is("${key}")`);
      await h.settle(page);
    }
    await page.screenshot({path: path.join(Out, 'web-phone-sideways.png')});
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await h.settle(page);
    await page.screenshot({path: path.join(Out, 'web-phone-fullscreen.png')});
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
})();
