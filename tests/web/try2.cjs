const h = require('/work/wt/web/tests/web/harness.js');
(async () => {
  const server = await h.serve(); const browser = await h.launch();
  const context = await browser.newContext();
  const page = await h.open(context, server.url, '?clock=' + h.Clock);
  const steps = JSON.parse(process.argv[2]);
  console.log('ANN0', await page.textContent('#announce'));
  for (const s of steps) {
    await h.press(page, s);
    await page.waitForTimeout(400);
    console.log(JSON.stringify(s), '=>', await page.textContent('#announce'));
  }
  console.log(await page.$$eval('#screen-text p', (ps) => ps.map((p) => (p.getAttribute('aria-current') ? '*' : '') + p.textContent).join(' | ')));
  await browser.close(); server.close();
})();
