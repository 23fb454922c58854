// The browser version's figures for docs/performance.md, in headless
// Chromium (./web.sh measure): page load to first frame beside a page that
// only fills a canvas, the size of the files raw and compressed and the bytes
// sent for them, the spiral's wall time (bench/spiral.cpp on the
// browser backend) and the CPU the page uses while idle at the main menu.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { Numbrook, openBrowser } from './harness.mjs';

const RUNS = Number(process.env.RUNS || 9), IDLE_S = Number(process.env.IDLE_S || 10);
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const env = await openBrowser();
try {
  console.log('| file | raw (KiB) | gzip -9 (KiB) | brotli 11 (KiB) |\n|---|---|---|---|');
  let raw = 0, gz = 0, br = 0;
  for (const f of ['numbrook.wasm', 'numbrook.js', 'index.html']) {
    const bytes = readFileSync(join(process.env.NUMBROOK_WEB_DIR, f));
    const z = gzipSync(bytes, { level: 9 }).length;
    const b = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    raw += bytes.length;
    gz += z;
    br += b;
    console.log(`| ${f} | ${(bytes.length / 1024).toFixed(1)} | ${(z / 1024).toFixed(1)} | ${(b / 1024).toFixed(1)} |`);
  }
  console.log(`| together | ${(raw / 1024).toFixed(1)} | ${(gz / 1024).toFixed(1)} | ${(br / 1024).toFixed(1)} |\n`);

  // A fresh context each time: nothing cached, the wasm compiled anew.  The
  // bytes that came over the network for the page, its script and its
  // WebAssembly (headers included), as the server sent them.
  const loads = [], sent = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await env.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${env.base}index.html?keyboard&mute`);
    await page.waitForFunction(() => window.numbrook && window.numbrook.firstFrameMs() !== null);
    loads.push(await page.evaluate(() => window.numbrook.firstFrameMs()));
    sent.push(await page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter(e => /(\/|index\.html|numbrook\.(js|wasm))(\?.*)?$/.test(e.name)).reduce((sum, e) => sum + e.transferSize, 0)));
    await context.close();
  }
  console.log(`page load to first frame (ms since navigation start): median ${median(loads).toFixed(1)}; ` +
              loads.map(x => x.toFixed(1)).join(' '));
  console.log(`sent over the network (page, script, WebAssembly): ${(median(sent) / 1024).toFixed(1)} KiB\n`);

  // The least a page can do: one that only fills a canvas of the same size,
  // served the same way, the time of its fill measured the same way.
  writeFileSync(join(process.env.NUMBROOK_WEB_DIR, 'bench', 'canvas.html'), `<!doctype html><meta charset="utf-8">
<canvas id="c" width="640" height="350"></canvas>
<script>
  const ctx = document.getElementById('c').getContext('2d', { alpha: false });
  ctx.fillStyle = '#5555ff';
  ctx.fillRect(0, 0, 640, 350);
  window.filledMs = performance.now();
</script>`);
  const fills = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await env.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${env.base}bench/canvas.html`);
    await page.waitForFunction(() => window.filledMs !== undefined);
    fills.push(await page.evaluate(() => window.filledMs));
    await context.close();
  }
  console.log(`a page that only fills a canvas, load to the fill (ms): median ${median(fills).toFixed(1)}; ` +
              fills.map(x => x.toFixed(1)).join(' ') + '\n');

  const bench = await env.browser.newPage();
  await bench.goto(`${env.base}bench/spiral.html`);
  await bench.waitForFunction(() => window.numbrook.state() === 'ended', null, { timeout: 120000 });
  console.log('spiral (DEMO_SPI(320, 140, 750), nominal 5.4 s a call, 1.8 s a spiral):\n' +
              (await bench.locator('#output').textContent()) + '\n');
  await bench.close();

  // Idle: the main thread's busy time over IDLE_S seconds (Chromium's
  // Performance metrics), for Numbrook at its main menu and for a page with
  // one line of text, the least a page does.
  async function idle(page, what, wakes) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
    const w0 = await wakes(), m0 = await metric();
    await page.waitForTimeout(IDLE_S * 1000);
    const w1 = await wakes(), m1 = await metric();
    const ms = k => ((m1[k] - m0[k]) * 1000).toFixed(1);
    console.log(`idle ${IDLE_S} s, ${what}: main thread TaskDuration ${ms('TaskDuration')} ms, ` +
                `ScriptDuration ${ms('ScriptDuration')} ms` + (w0 === null ? '' : `, ${w1 - w0} wake-ups of the program`));
  }
  const blank = await env.browser.newPage();
  await blank.setContent('<p>Numbrook</p>');
  await idle(blank, 'a page with one line of text', async () => null);
  await blank.close();
  const n = await Numbrook.open(env.browser, env.base, 'keyboard&mute', { fastClock: false });
  await n.steps(['key SPACE', 'key SPACE']);   // the main menu
  await n.page.waitForTimeout(3000);           // after the clean-up that follows the drawing
  await idle(n.page, 'Numbrook at its main menu', () => n.page.evaluate(() => window.numbrook.wakes()));
} finally {
  await env.close();
}
