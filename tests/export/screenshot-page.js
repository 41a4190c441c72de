#!/usr/bin/env node
// screenshot-page.js FOLDER PAGE.html OUT.png FRAMES
//
// Serves FOLDER from a throwaway HTTP server on 127.0.0.1, opens PAGE.html in
// Debian's headless Chromium (driven by playwright-core from the SWF checking
// tools' npm cache), lets the page's web player run FRAMES frames of its movie
// and saves the player's area of the page to OUT.png. Like swf-render, the
// page's requestAnimationFrame is replaced by a clock that this script moves,
// so the frame shown does not depend on the machine's speed.
'use strict';
const path = require('path');
const { withPage, waitFor } = require(path.join(__dirname, 'browser-page.js'));

async function main() {
  const [folder, pageName, out, framesText] = process.argv.slice(2);
  const frames = Number(framesText);
  if (!out || !(frames >= 1)) {
    console.error('usage: screenshot-page.js FOLDER PAGE.html OUT.png FRAMES');
    process.exit(2);
  }
  await withPage(folder, pageName, async (page) => {
    // The web player replaces the page's OBJECT element with its own once it has the movie.
    const selector = 'ruffle-object, ruffle-embed';
    const frameRate = await waitFor(page, (p) => p.evaluate((sel) => {
      const player = document.querySelector(sel);
      const ruffle = player && player.ruffle && player.ruffle();
      return ruffle && ruffle.readyState === 2 ? ruffle.metadata.frameRate : 0;
    }, selector), 'the web player did not load the movie');
    // Frame k runs once k intervals have passed; capture half an interval later.
    const interval = 1000 / frameRate;
    await page.evaluate(([ms]) => { window.__tick(0, 1); window.__tick(ms / 2, 1); }, [interval]);
    await page.evaluate(([ms, count]) => window.__tick(ms, count), [interval, frames]);
    await page.locator(selector).first().screenshot({ path: out });
    console.log(out);
  });
}

main().catch((e) => {
  console.error(`screenshot-page.js: ${e.message}`);
  process.exit(1);
});
