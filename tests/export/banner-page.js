#!/usr/bin/env node
// banner-page.js FOLDER OUTDIR FRAMES [--run SECONDS] [--click-tag URL] [--click X,Y]
//
// Opens an HTML5 banner's index.html from FOLDER in headless Chromium (see
// browser-page.js), with window.open stubbed so that it only records what it
// was asked to open. In this order: --run lets the banner play SECONDS of its
// time on the page's clock; --click-tag sets the page's clickTag, as an ad
// network does; --click presses and releases the pointer at pixel
// X,Y of the banner; then each frame of FRAMES (such as 1,20,45) is shown
// with the runtime's test hook and saved as OUTDIR/frame-N.png. Prints, as
// JSON, the runtime's state after the run and the windows opened.
'use strict';
const path = require('path');
const { withPage, waitFor } = require(path.join(__dirname, 'browser-page.js'));

const STUB_OPEN = `window.__opened = [];
window.open = (url, target) => { window.__opened.push([String(url), String(target)]); return null; };`;

async function main() {
  const args = process.argv.slice(2);
  const option = (name) => { const i = args.indexOf(name); return i < 0 ? null : args.splice(i, 2)[1]; };
  const run = option('--run');
  const clickTag = option('--click-tag');
  const click = option('--click');
  const [folder, outDir, framesText] = args;
  if (!framesText) {
    console.error('usage: banner-page.js FOLDER OUTDIR FRAMES [--run SECONDS] [--click-tag URL] [--click X,Y]');
    process.exit(2);
  }
  await withPage(folder, 'index.html', async (page) => {
    await page.evaluate(STUB_OPEN);
    await waitFor(page, (p) => p.evaluate(() => window.vimbelBanner && window.vimbelBanner.ready),
      'the banner did not start');
    const report = {};
    if (run) {
      // One clock step per 10 ms of the banner's time.
      await page.evaluate(([count]) => window.__tick(10, count), [Math.round(Number(run) * 100)]);
      report.state = await page.evaluate(() => window.vimbelBanner.state());
    }
    if (clickTag) await page.evaluate((url) => { window.clickTag = url; }, clickTag);
    if (click) {
      const [x, y] = click.split(',').map(Number);
      const box = await page.locator('#banner').boundingBox();
      await page.mouse.move(box.x + x, box.y + y);
      await page.mouse.down();
      await page.mouse.up();
    }
    report.opened = await page.evaluate(() => window.__opened);
    for (const n of framesText.split(',').filter(Boolean).map(Number)) {
      await page.evaluate((frame) => window.vimbelBanner.show(frame), n);
      await page.locator('#banner').screenshot({ path: path.join(outDir, `frame-${n}.png`) });
    }
    console.log(JSON.stringify(report));
  });
}

main().catch((e) => {
  console.error(`banner-page.js: ${e.message}`);
  process.exit(1);
});
