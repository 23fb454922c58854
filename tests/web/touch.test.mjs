// The page on a touch screen (Chromium's touch emulation): taps act as
// clicks where the mouse acts, each once; typed replies come through the
// field that brings up the device's keyboard.  The canvas is compared with
// the headless desktop build's screenshot after the same clicks.  Run by
// ./web.sh test.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Numbrook, headless, labelAt, openBrowser, withMoves } from './harness.mjs';

let env;
before(async () => { env = await openBrowser(); });
after(async () => { await env.close(); });

const QUERY = 'seed=7';   // the mouse mode, as on a tablet
// A tap where the headless build clicks (after moving there).
const asTaps = tokens => tokens.map(t => t.replace(/^click /, 'tap '));
// The next click: on the label the program drew last after `tokens`.
const clickOn = (tokens, label) => [...tokens, labelAt(headless(withMoves(tokens), QUERY).lines, label)];

// "8 + 1" -> 9, from the last problem the program recorded after `tokens`.
function sumAfter(tokens) {
  const problems = headless(withMoves(tokens), QUERY).lines.filter(l => l.startsWith('problem '));
  const m = /^problem \d+ "(\d+) \+ (\d+)"$/.exec(problems[problems.length - 1]);
  assert.ok(m, `a sum: ${problems[problems.length - 1]}`);
  return +m[1] + +m[2];
}

async function samePicture(n, tokens) {
  const run = headless(withMoves(tokens), QUERY);
  assert.equal(run.status, 0, 'the headless run ends normally');
  const d = await n.differences(run.png);
  assert.equal(d.count, 0, `pixels differing from the headless screenshot: ${JSON.stringify(d)}`);
  return run;
}

const focusedField = n => n.page.evaluate(() => document.activeElement === document.getElementById('keys'));

// The welcome screen's Continue twice, then Whole Numbers.
const toWholes = () => clickOn(['click 320 326', 'click 320 326'], 'WHOLES');

test('taps reach the welcome and the menus, and a sum tapped on the keypad is scored (portrait)', async () => {
  let tokens = clickOn(toWholes(), '1-Digit Addition');
  const sum = sumAfter(tokens);
  for (const digit of String(sum)) tokens = clickOn(tokens, digit);
  tokens = clickOn(tokens, 'Enter');

  const n = await Numbrook.open(env.browser, env.base, QUERY, { viewport: { width: 600, height: 900 }, hasTouch: true });
  const box = await n.page.locator('#screen').boundingBox();
  assert.deepEqual([box.width, box.height], [600, 450], 'the canvas keeps 4:3 across a portrait screen');
  // The mouse events a browser makes of a tap that the page does not cancel.
  await n.page.evaluate(() => {
    window.taps = { touchstart: 0, mousedown: 0, mouseup: 0, click: 0 };
    for (const kind in window.taps) addEventListener(kind, () => ++window.taps[kind], true);
  });
  const taps = asTaps(withMoves(tokens)).filter(t => !t.startsWith('move '));
  await n.steps(taps);
  assert.deepEqual(await n.page.evaluate(() => window.taps), { touchstart: taps.length, mousedown: 0, mouseup: 0, click: 0 },
                   'each tap arrives once, as touches only');
  const run = await samePicture(n, tokens);
  assert.ok(run.lines.some(l => l.endsWith('"CORRECT!"')), 'the sum is scored right');
  assert.equal(await focusedField(n), false, 'no system keyboard while the keypad is the way in');
  const style = await n.page.evaluate(() => ({
    touch: getComputedStyle(document.getElementById('screen')).touchAction,
    viewport: document.querySelector('meta[name=viewport]').content,
    scroll: [scrollX, scrollY],
  }));
  assert.equal(style.touch, 'none', 'fingers neither scroll nor zoom the page');
  assert.match(style.viewport, /user-scalable=no/);
  assert.deepEqual(style.scroll, [0, 0]);
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('a Step by Step reply is typed through the on-screen keyboard\'s field and entered (landscape)', async () => {
  // The mode switch under the menu, then 1-Digit Addition.
  const tokens = clickOn([...toWholes(), 'click 380 316'], '1-Digit Addition');
  const reply = String(sumAfter(tokens));

  const n = await Numbrook.open(env.browser, env.base, QUERY, { viewport: { width: 1024, height: 768 }, hasTouch: true });
  await n.steps(asTaps(withMoves(tokens)).filter(t => !t.startsWith('move ')));
  assert.equal(await focusedField(n), true, 'the field holds the focus while the program reads keys');
  // An on-screen keyboard's text arrives as input, not as key events.
  await n.page.keyboard.insertText(reply);
  await n.idle();
  await n.page.keyboard.press('Enter');
  await n.idle();
  const typed = [...tokens, ...[...reply].map(c => `type ${c}`), 'key ENTER'];
  const run = await samePicture(n, typed);
  const question = run.lines.findIndex(l => l.endsWith('"DO YOU WANT A NEW PROBLEM?"'));
  assert.ok(question > 0 && !run.lines.some(l => l.endsWith('"Sorry."')), 'the reply was taken as right');
  assert.deepEqual(n.errors, []);
  await n.page.close();
});
