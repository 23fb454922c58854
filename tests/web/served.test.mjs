// How web/serve.mjs (./web.sh serve) sends the page: compressed as the
// browser accepts, with the right types and caching headers, and the page's
// WebAssembly fetched at once by its preload.  Run by ./web.sh test.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { openBrowser } from './harness.mjs';

let env;
before(async () => { env = await openBrowser(); });
after(async () => { await env.close(); });

// One request as sent, its body not decoded.
function request(path, headers = {}) {
  return new Promise((resolve, reject) => {
    get(env.base + path, { headers }, res => {
      const chunks = [];
      res.on('data', c => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the files go compressed as the browser accepts, with their types and caching headers', async () => {
  const cases = [
    ['index.html', 'text/html; charset=utf-8'],
    ['numbrook.js', 'text/javascript; charset=utf-8'],
    ['numbrook.wasm', 'application/wasm'],
    ['manifest.webmanifest', 'application/manifest+json'],
    ['sw.js', 'text/javascript; charset=utf-8'],
  ];
  const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: b => b };
  for (const [file, type] of cases) {
    const raw = readFileSync(join(process.env.NUMBROOK_WEB_DIR, file));
    for (const [accepted, encoding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['', 'identity']]) {
      const r = await request(file, { 'accept-encoding': accepted });
      const what = `${file} for "${accepted}"`;
      assert.equal(r.status, 200, what);
      assert.equal(r.headers['content-type'], type, what);
      assert.equal(r.headers['content-encoding'] || 'identity', encoding, what);
      assert.equal(r.headers.vary, 'Accept-Encoding', what);
      assert.equal(r.headers['cache-control'], 'no-cache', `${what}: asked again each time, the names staying`);
      assert.ok(decode[encoding](r.body).equals(raw), `${what}: the file itself`);
      if (encoding !== 'identity') assert.ok(r.body.length < raw.length * 0.6, `${what}: ${r.body.length} of ${raw.length} bytes`);
      const again = await request(file, { 'accept-encoding': accepted, 'if-none-match': r.headers.etag });
      assert.equal(again.status, 304, `${what}: unchanged, not sent again`);
      assert.equal(again.body.length, 0);
    }
  }
  const icon = await request('icons/numbrook-192.png', { 'accept-encoding': 'br' });
  assert.equal(icon.headers['content-type'], 'image/png');
  assert.equal(icon.headers['content-encoding'], undefined, 'a PNG is compressed already');
  assert.match(icon.headers['cache-control'], /max-age=\d+/);
  assert.equal((await request('nothing-here.js')).status, 404);
  assert.equal((await request('../package.json')).status, 404);
});

test('the page fetches its WebAssembly at once, by its preload, and only once', async () => {
  const page = await env.browser.newPage();
  const warnings = [];
  page.on('console', m => { if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text()); });
  await page.goto(`${env.base}index.html?keyboard`);
  await page.waitForFunction(() => window.numbrook && window.numbrook.idle());
  const entries = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter(e => /numbrook\.(wasm|js)$/.test(e.name))
    .map(e => ({ file: e.name.split('/').pop(), initiator: e.initiatorType, start: e.startTime, end: e.responseEnd })));
  const wasm = entries.filter(e => e.file === 'numbrook.wasm'), js = entries.find(e => e.file === 'numbrook.js');
  assert.equal(wasm.length, 1, JSON.stringify(entries));
  assert.equal(wasm[0].initiator, 'link');
  assert.ok(wasm[0].start < js.end, `the WebAssembly is asked for before the script has arrived: ${JSON.stringify(entries)}`);
  assert.deepEqual(warnings.filter(w => /preload/i.test(w)), []);
  await page.close();
});
