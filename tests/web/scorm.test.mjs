// The SCORM 1.2 package (build-web/numbrook-scorm12.zip, made by ./web.sh
// scorm) in a learning platform's place: a test page whose window.API is
// scorm-again's Scorm12API, a real SCORM 1.2 run-time, holds the package's
// page in a frame, as Moodle or Canvas do.  Run by ./web.sh test.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { CHROMIUM, headless } from './harness.mjs';

const PACKAGE = join(process.env.NUMBROOK_WEB_DIR || '', 'numbrook-scorm12.zip');
const RUNTIME = fileURLToPath(new URL('node_modules/scorm-again/dist/scorm12.min.js', import.meta.url));

// The platform's page: the run-time as window.API, every call of the SCO's
// session kept in window.calls, the SCO in a frame.
const PLATFORM_PAGE = `<!doctype html><meta charset="utf-8"><title>platform</title>
<script src="scorm12.min.js"></script>
<script>
  window.API = new Scorm12API({ logLevel: 5 });
  window.calls = [];
  for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish']) API.on(name, () => calls.push(name));
  window.open_sco = src => {
    const frame = document.createElement('iframe');
    frame.id = 'sco';
    frame.style = 'width: 1280px; height: 960px; border: 0';
    frame.src = src;
    document.body.append(frame);
  };
</script>
<body></body>`;

let dir, server, browser, base;
before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'numbrook-scorm-'));
  execFileSync('unzip', ['-q', PACKAGE, '-d', join(dir, 'sco')]);
  copyFileSync(RUNTIME, join(dir, 'scorm12.min.js'));
  writeFileSync(join(dir, 'platform.html'), PLATFORM_PAGE);
  server = await serve(dir);
  browser = await chromium.launch({ executablePath: CHROMIUM });
  base = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
  await browser?.close();
  server?.close();
  rmSync(dir, { recursive: true, force: true });
});

test('the package has its manifest at the root and one SCO launching the page', () => {
  const listing = execFileSync('unzip', ['-Z1', PACKAGE], { encoding: 'utf8' }).split('\n').filter(f => f && !f.endsWith('/'));
  assert.deepEqual(listing.sort(), ['icons/numbrook-192.png', 'icons/numbrook-512.png', 'imsmanifest.xml', 'index.html',
                                    'manifest.webmanifest', 'numbrook.js', 'numbrook.wasm']);
  const manifest = readFileSync(join(dir, 'sco', 'imsmanifest.xml'), 'utf8');
  assert.match(manifest, /<schemaversion>1\.2<\/schemaversion>/);
  assert.equal(manifest.match(/adlcp:scormtype="sco"/g).length, 1);
  assert.match(manifest, /<resource [^>]*href="index.html"/);
  for (const f of listing.filter(f => f !== 'imsmanifest.xml')) assert.match(manifest, new RegExp(`<file href="${f}"/>`));
});

// The platform's page with the package's page in its frame, at `query`.
async function openInPlatform(query) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 960 } });
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  await page.goto(`${base}platform.html`);
  await page.evaluate(src => window.open_sco(src), `sco/index.html?${query}`);
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  const idle = () => frame.waitForFunction(() => window.numbrook && window.numbrook.idle(), null, { timeout: 60000 });
  await idle();
  await page.locator('#sco').focus();   // keys go to the frame
  const keys = async list => {
    for (const k of list) {
      await page.keyboard.press(k);
      await idle();
    }
  };
  // What the run-time holds, as it would send it to the platform's server.
  const api = () => page.evaluate(() => {
    const all = API.renderCMIToJSONObject(), cmi = all.cmi || all;
    const interactions = cmi.interactions || {};
    return {
      calls: window.calls,
      terminated: API.isTerminated(),
      core: { status: cmi.core.lesson_status, raw: cmi.core.score.raw, min: cmi.core.score.min,
              max: cmi.core.score.max, session: cmi.core.session_time, exit: cmi.core.exit },
      interactions: Object.keys(interactions).filter(k => /^\d+$/.test(k)).map(k => interactions[k]).map(i => ({
        id: i.id, type: i.type, student_response: i.student_response, result: i.result, latency: i.latency,
        pattern: i.correct_responses?.['0']?.pattern,
      })),
    };
  });
  return { page, frame, keys, api, errors };
}

// "8 + 1" -> 9: the sum the problem on the screen asks for.
function sumOf(problem) {
  const m = /^(\d+) \+ (\d+)$/.exec(problem);
  assert.ok(m, `a sum: "${problem}"`);
  return +m[1] + +m[2];
}
// The problem the program shows after `tokens` (the same seed), from the
// headless build's trace.
function problemAfter(tokens, query) {
  const lines = headless(tokens, query).lines.filter(l => l.startsWith('problem '));
  const m = /^problem (\d+) "(.*)"$/.exec(lines[lines.length - 1]);
  return { code: +m[1], text: m[2] };
}

test('two counted answers, one right and one wrong, reach the platform; Quit completes the lesson', async () => {
  const query = 'seed=7&keyboard';
  const p = await openInPlatform(`${query}&fastclock`);
  const started = await p.api();
  assert.deepEqual(started.calls, ['LMSInitialize', 'LMSCommit']);
  assert.equal(started.core.status, 'incomplete');

  // Welcome, Whole Numbers, 1-Digit Addition: two sums, the first answered
  // right, the second wrong.
  const toSums = ['key SPACE', 'key SPACE', 'key ENTER', 'key TAB', 'key ENTER'];
  const first = problemAfter(toSums, query);
  const rightReply = String(sumOf(first.text));
  const afterFirst = [...toSums, ...[...rightReply].map(c => `type ${c}`), 'key ENTER', 'key SPACE'];
  const second = problemAfter(afterFirst, query);
  const wrongReply = String(sumOf(second.text) + 1);
  await p.keys(['Space', 'Space', 'Enter', 'Tab', 'Enter', ...rightReply, 'Enter']);
  const one = await p.api();
  assert.equal(one.interactions.length, 1);
  assert.equal(one.core.raw, '100');
  assert.equal(one.calls.at(-1), 'LMSCommit', 'committed after the answer');
  await p.keys(['Space', ...wrongReply, 'Enter']);
  // Out of the exercise, its scores, the menus, and Quit on the main menu.
  await p.keys(['Escape', 'Space', 'Escape']);
  assert.deepEqual(p.errors, []);
  await p.page.keyboard.press('Escape');
  await p.frame.waitForFunction(() => window.numbrook.state() === 'ended');

  const done = await p.api();
  const id = (problem, code) => `${code}-${problem.replace(/ /g, '_')}`;
  assert.deepEqual(done.interactions.map(({ latency, ...i }) => i), [
    { id: id(first.text, first.code), type: 'numeric', student_response: rightReply, result: 'correct', pattern: rightReply },
    { id: id(second.text, second.code), type: 'numeric', student_response: wrongReply, result: 'wrong',
      pattern: String(sumOf(second.text)) },
  ]);
  const TIMESPAN = /^\d{2,4}:\d\d:\d\d(\.\d{1,2})?$/;   // CMITimespan
  for (const i of done.interactions) assert.match(i.latency, TIMESPAN);
  assert.deepEqual({ ...done.core, session: undefined }, { status: 'completed', raw: '50', min: '0', max: '100',
                                                           session: undefined, exit: '' });
  assert.match(done.core.session, TIMESPAN);
  assert.equal(done.terminated, true);
  assert.deepEqual(done.calls.slice(-2), ['LMSCommit', 'LMSFinish']);
  assert.equal(done.calls.filter(c => c === 'LMSFinish').length, 1);
  await p.page.close();
});

test('closing the frame before Quit finishes the session, the lesson left incomplete', async () => {
  const p = await openInPlatform('keyboard&fastclock');
  await p.keys(['Space', 'Space']);
  assert.equal((await p.api()).terminated, false);
  await p.page.evaluate(() => document.getElementById('sco').remove());
  const closed = await p.api();
  assert.equal(closed.terminated, true);
  assert.equal(closed.calls.at(-1), 'LMSFinish');
  assert.equal(closed.core.status, 'incomplete');
  assert.equal(closed.core.exit, 'suspend');
  await p.page.close();
});

test('without a platform the page runs as on any web server', async () => {
  const page = await browser.newPage();
  await page.goto(`${base}sco/index.html?keyboard&fastclock`);
  await page.waitForFunction(() => window.numbrook && window.numbrook.idle());
  assert.equal(await page.evaluate(() => !!window.numbrookPage.inLearningPlatform), false);
  await page.close();
});
