// What the browser tests share: a throwaway HTTP server for a folder on
// 127.0.0.1, Debian's headless Chromium (driven by playwright-core from the SWF
// checking tools' npm cache) and, as in swf-render, a requestAnimationFrame
// clock that the test moves, so that what a page shows does not depend on the
// machine's speed.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const tools = process.env.VIMBEL_SWF_TOOLS;
const { ensureInstalled, resolveDep } = require(path.join(tools, 'lib', 'deps.js'));

// window.__tick(ms, count) moves the clock count times by ms.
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
    '.swf': 'application/x-shockwave-flash', '.png': 'image/png', '.jpg': 'image/jpeg' };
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

// Serves the folder, opens the page with the clock in place and hands it to
// use(page); closes everything afterwards.
async function withPage(folder, pageName, use) {
  ensureInstalled({ chromium: true });
  const { chromium } = require(resolveDep('playwright-core'));
  const server = await serve(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-page-'));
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
    return await use(page);
  } finally {
    if (context) await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Waits until test(page) gives something true, for at most 30 s.
async function waitFor(page, test, what) {
  for (let waited = 0; ; waited += 50) {
    const value = await test(page);
    if (value) return value;
    if (waited > 30000) throw new Error(what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

module.exports = { withPage, waitFor };
