#!/usr/bin/env node
// banner-frame-time.js FOLDER FRAMES RATE
//
// Opens the HTML5 banner in FOLDER in headless Chromium (as the export tests
// do), lets it play FRAMES frames (RATE a second) on the page's clock, each one drawn and read
// back so that the canvas really paints it, and prints the mean milliseconds
// per frame.
'use strict';
const path = require('path');
const { withPage, waitFor } = require(path.join(__dirname, '..', '..', 'tests', 'export', 'browser-page.js'));

async function main() {
  const [folder, framesText, rateText] = process.argv.slice(2);
  const frames = Number(framesText);
  const interval = 1000 / Number(rateText);
  await withPage(folder, 'index.html', async (page) => {
    await waitFor(page, (p) => p.evaluate(() => window.vimbelBanner && window.vimbelBanner.ready),
      'the banner did not start');
    const ms = await page.evaluate(([count, interval]) => {
      const canvas = document.getElementById('banner');
      const ctx = canvas.getContext('2d');
      window.__tick(0, 1);
      const start = performance.now();
      for (let i = 0; i < count; i++) {
        window.__tick(interval, 1);
        ctx.getImageData(0, 0, 1, 1);
      }
      return (performance.now() - start) / count;
    }, [frames, interval]);
    console.log(ms.toFixed(3));
  });
}

main().catch((e) => {
  console.error(`banner-frame-time.js: ${e.message}`);
  process.exit(1);
});
