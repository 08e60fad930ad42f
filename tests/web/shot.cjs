const h = require('/work/wt/web/tests/web/harness.js');
(async () => {
  const server = await h.serve(); const browser = await h.launch();
  const context = await browser.newContext({viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  const page = await h.open(context, server.url, '?clock=' + h.Clock);
  for (const k of ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0']) { await page.tap(`#touch button:text-is("${k}")`); await h.settle(page); }
  console.log(JSON.stringify(await page.locator('#screen').boundingBox()), await page.evaluate(() => [scrollY, document.documentElement.scrollHeight]));
  await page.screenshot({path: '/tmp/land.png'});
  await page.tap('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.waitForTimeout(300);
  console.log(JSON.stringify(await page.locator('#screen').boundingBox()), JSON.stringify(await page.locator('#leave-fullscreen').boundingBox()));
  await page.screenshot({path: '/tmp/full.png'});
  await browser.close(); server.close();
})();
