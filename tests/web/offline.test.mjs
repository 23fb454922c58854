// The page as an installed web app: its manifest and icons, and the service
// worker that lets it start again without the network, replaced by the next
// build.  Run by ./web.sh test.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../web/serve.mjs';
import { Numbrook, headless, openBrowser } from './harness.mjs';

let env;
before(async () => { env = await openBrowser(); });
after(async () => { await env.close(); });

test('the page links a web app manifest with the program\'s icons at 192 and 512 pixels', async () => {
  const page = await env.browser.newPage();
  await page.goto(`${env.base}index.html`);
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of manifest.icons) {
      const bytes = new DataView(await (await fetch(new URL(icon.src, link.href))).arrayBuffer());
      // A PNG's IHDR: width and height at bytes 16 and 20.
      icons.push({ sizes: icon.sizes, type: icon.type, png: `${bytes.getUint32(16)}x${bytes.getUint32(20)}`,
                   signature: bytes.getUint32(0).toString(16) });
    }
    return { manifest, icons };
  });
  const m = found.manifest;
  assert.equal(m.name, 'Numbrook');
  assert.equal(m.short_name, 'Numbrook');
  assert.ok(['fullscreen', 'standalone'].includes(m.display));
  assert.ok(m.start_url && m.theme_color);
  assert.deepEqual(found.icons, [
    { sizes: '192x192', type: 'image/png', png: '192x192', signature: '89504e47' },
    { sizes: '512x512', type: 'image/png', png: '512x512', signature: '89504e47' },
  ]);
  await page.close();
});

// Waits until the service worker keeps the files and controls the page.
const kept = page => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  return caches.keys();
});

test('once loaded, the page starts again with the network gone and reaches the menu', async () => {
  const query = 'seed=5&keyboard';
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 960 } });
  const page = await context.newPage();
  await page.goto(`${env.base}index.html?${query}&fastclock`);
  const n = new Numbrook(page);
  await n.idle();
  assert.equal((await kept(page)).length, 1);
  await context.setOffline(true);
  await assert.rejects(page.evaluate(() => fetch('not-kept.txt')), 'the network is gone');
  await page.reload();
  await n.idle();
  await n.steps(['key SPACE', 'key SPACE']);   // the welcome screen, then the main menu
  const d = await n.differences(headless(['key SPACE', 'key SPACE'], query).png);
  assert.equal(d.count, 0, JSON.stringify(d));
  await context.close();
});

test('a new build replaces the kept files', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'numbrook-offline-'));
  cpSync(process.env.NUMBROOK_WEB_DIR, dir, { recursive: true, filter: f => !/\/(obj|generated|host|bench)$/.test(f) });
  const server = await serve(dir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const context = await env.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${base}index.html`);
    const [first] = await kept(page);
    // The next build: another page, so another version in the worker.
    const sw = readFileSync(join(dir, 'sw.js'), 'utf8');
    const version = /const VERSION = '([^']+)'/.exec(sw)[1];
    writeFileSync(join(dir, 'sw.js'), sw.replace(version, 'next-build'));
    writeFileSync(join(dir, 'index.html'), readFileSync(join(dir, 'index.html'), 'utf8').replace('<title>Numbrook</title>', '<title>Numbrook, next</title>'));
    await page.reload();   // the browser looks for a new worker
    let names;
    for (let i = 0; i < 100 && (names = await kept(page)).includes(first); ++i) await page.waitForTimeout(100);
    assert.deepEqual(names, ['numbrook-next-build'], 'the old files are gone');
    await context.setOffline(true);
    await page.reload();
    assert.equal(await page.title(), 'Numbrook, next');
  } finally {
    await context.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
