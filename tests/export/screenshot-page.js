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
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const tools = process.env.VIMBEL_SWF_TOOLS;
const { ensureInstalled, resolveDep } = require(path.join(tools, 'lib', 'deps.js'));

const RAF_CLOCK = `(() => {
  let now = 0, nextId = 1;
  const queue = new Map();
  window.requestAnimationFrame = (cb) => { queue.set(nextId, cb); return nextId++; };
  window.cancelAnimationFrame = (id) => { queue.delete(id); };
  window.__tick = (ms, count) => {
    for (let i = 0; i < count; i++) {
      now += ms;
      const due = [...queue.values()];
      queue.clear();
      for (const cb of due) cb(now);
    }
  };
})();`;

function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.swf': 'application/x-shockwave-flash' };
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const file = path.resolve(root, '.' + decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname));
    const inside = file.startsWith(root + path.sep);
    if (!inside || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const [folder, pageName, out, framesText] = process.argv.slice(2);
  const frames = Number(framesText);
  if (!out || !(frames >= 1)) {
    console.error('usage: screenshot-page.js FOLDER PAGE.html OUT.png FRAMES');
    process.exit(2);
  }
  ensureInstalled({ chromium: true });
  const { chromium } = require(resolveDep('playwright-core'));
  const server = await serve(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'screenshot-page-'));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: '/usr/bin/chromium', headless: true, deviceScaleFactor: 1,
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    });
    const page = context.pages()[0] || (await context.newPage());
    await page.addInitScript(RAF_CLOCK);
    await page.goto(`http://127.0.0.1:${server.address().port}/${pageName}`);
    // The web player replaces the page's OBJECT element with its own once it has the movie.
    const selector = 'ruffle-object, ruffle-embed';
    let frameRate = 0;
    for (let waited = 0; !frameRate; waited += 50) {
      if (waited > 30000) throw new Error('the web player did not load the movie');
      await new Promise((r) => setTimeout(r, 50));
      frameRate = await page.evaluate((sel) => {
        const player = document.querySelector(sel);
        const ruffle = player && player.ruffle && player.ruffle();
        return ruffle && ruffle.readyState === 2 ? ruffle.metadata.frameRate : 0;
      }, selector);
    }
    // Frame k runs once k intervals have passed; capture half an interval later.
    const interval = 1000 / frameRate;
    await page.evaluate(([ms]) => { window.__tick(0, 1); window.__tick(ms / 2, 1); }, [interval]);
    await page.evaluate(([ms, count]) => window.__tick(ms, count), [interval, frames]);
    await page.locator(selector).first().screenshot({ path: out });
    console.log(out);
  } finally {
    if (context) await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`screenshot-page.js: ${e.message}`);
  process.exit(1);
});
