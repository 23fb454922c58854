// Numbrook's browser version end to end, in headless Chromium: the page, the
// keys and clicks reaching the program, and the canvas compared pixel for
// pixel with the headless desktop build's screenshot after the same script
// with the same seed.  Run by ./web.sh test (and so by ./test.sh).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Numbrook, answeredTokens, headless, labelAt, openBrowser, withMoves } from './harness.mjs';

let env;
before(async () => { env = await openBrowser(); });
after(async () => { await env.close(); });

async function samePicture(n, tokens, query) {
  const run = headless(tokens, query);
  assert.equal(run.status, 0, 'the headless run ends normally');
  const d = await n.differences(run.png);
  assert.equal(d.count, 0, `pixels differing from the headless screenshot: ${JSON.stringify(d)}`);
  return run;
}

test('the page starts at once with the welcome screen, filling the window at 4:3', async () => {
  const query = 'seed=7&keyboard';
  // On the real clock, as a pupil opens the page.
  const viewport = { width: 1200, height: 1000 };
  const n = await Numbrook.open(env.browser, env.base, query, { viewport, fastClock: false });
  assert.equal(await n.page.locator('#message').isHidden(), true, 'the loading line is gone');
  const box = await n.page.locator('#screen').boundingBox();
  assert.deepEqual([box.x, box.width, Math.round(box.height)], [0, 1200, 900]);
  assert.equal(await n.page.locator('#screen').evaluate(c => getComputedStyle(c).imageRendering), 'pixelated');
  await samePicture(n, [], query);
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('a short line of text shows while the program loads', async () => {
  const page = await env.browser.newPage();
  let release;
  const held = new Promise(r => { release = r; });
  await page.route('**/numbrook.wasm', async route => { await held; await route.continue(); });
  await page.goto(`${env.base}index.html`);
  assert.equal(await page.locator('#text').textContent(), 'Loading Numbrook…');
  assert.equal(await page.locator('#screen').isHidden(), true);
  release();
  await page.waitForFunction(() => window.numbrook && window.numbrook.idle());
  assert.equal(await page.locator('#message').isHidden(), true);
  await page.close();
});

test('without WebAssembly the page says so', async () => {
  const page = await env.browser.newPage();
  await page.addInitScript(() => { delete globalThis.WebAssembly; });
  await page.goto(`${env.base}index.html`);
  assert.match(await page.locator('#text').textContent(), /needs WebAssembly/);
  await page.close();
});

test('keys reach the menus, a table is answered and scored', async () => {
  const query = 'seed=7&keyboard';
  const toTables = ['key SPACE', 'key SPACE', 'key ENTER', 'key ENTER'];   // welcome, Wholes, the tables
  // The answers, as the program announces them to a scripted run.
  const played = headless([...toTables, 'right', 'play right', 'key ESC'], query);
  const tokens = [...toTables, ...answeredTokens(played.lines), 'key ESC'];
  assert.ok(tokens.length >= toTables.length + 21, 'the table number and ten sums are entered');
  const n = await Numbrook.open(env.browser, env.base, query);
  await n.steps(tokens);
  const run = await samePicture(n, tokens, query);
  assert.ok(run.lines.some(l => l.endsWith('"You got 10 out of 10 correct."')), 'all ten scored');
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('a board-game move is made with the mouse', async () => {
  const query = 'seed=4';
  const tokens = ['click 320 326', 'click 320 326'];   // the welcome screen's Continue, twice
  const next = label => { tokens.push(labelAt(headless(tokens, query).lines, label)); };
  next('VIVADE RUZ ARARU');
  next('Add');                                        // the first game: adding whole numbers
  tokens.push('click 230 315', 'click 405 245');      // one player, against the computer
  next('+');                                          // the computer's turn: the operation circle
  // The pupil's move: the clouds the program expects, then the operation circle.
  const board = headless([...tokens, 'right'], query).lines;
  const asked = board.slice(0, board.findIndex(l => l.startsWith('input right ')));
  const wanted = asked.filter(l => l.startsWith('wait answer "')).pop().slice(13, -1);
  assert.match(wanted, /^[1-9]{2}$/, 'two clouds to add');
  // The clouds' numbers are the nine texts drawn after the operation sign.
  const sign = board.findIndex(l => / "\+"$/.test(l));
  const clouds = board.slice(sign + 1, sign + 10).map(l => l.split(' ').slice(1, 3).join(' '));
  const move = [...wanted].map(c => `click ${clouds[+c - 1]}`).concat(labelAt(board, '+'));
  const start = withMoves(tokens), all = withMoves([...tokens, ...move]);

  const n = await Numbrook.open(env.browser, env.base, query);
  await n.steps(start);
  await samePicture(n, start, query);
  await n.steps(all.slice(start.length));
  const run = await samePicture(n, all, query);
  assert.notEqual((await n.differences(headless(start, query).png)).count, 0, 'the move changed the board');
  const claimed = run.lines.slice(run.lines.findLastIndex(l => l.startsWith('input click')));
  assert.ok(claimed.some(l => l.startsWith('wait answer')), 'the game goes on to the next turn');
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('a key during the spiral brings it to its end at once, on the real clock', async () => {
  const query = 'seed=21&keyboard';
  const toAddition = ['key SPACE', 'key SPACE', 'key ENTER', 'key TAB'];   // welcome, Wholes, 1-Digit Addition
  const n = await Numbrook.open(env.browser, env.base, query, { fastClock: false });
  await n.steps(toAddition);
  const chosen = Date.now();
  await n.page.keyboard.press('Enter');
  await n.page.waitForTimeout(1000);                 // into the spiral (its three turns last over 5 s)
  assert.equal(await n.page.evaluate(() => window.numbrook.state()), 'pausing');
  await n.page.keyboard.press('Space');
  await n.idle();
  assert.ok(Date.now() - chosen < 3000, `the answer was asked ${Date.now() - chosen} ms after the choice`);
  await samePicture(n, [...toAddition, 'key ENTER', 'during key SPACE'], query);
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('with the mouse, a click goes on where any key does', async () => {
  const query = 'seed=1';
  // Welcome, the mode switch to Step by Step, Wholes, 2-Digit Subtraction.
  const toSubtraction = ['click 320 326', 'click 320 326', 'click 400 319', 'click 320 100', 'click 200 238'];
  const played = headless([...toSubtraction, 'right', 'right'], query);
  const answers = answeredTokens(played.lines);
  assert.equal(played.lines.filter(l => l.startsWith('wait ')).pop(), 'wait continue', 'at PRESS ANY KEY');
  const tokens = withMoves([...toSubtraction, ...answers, 'click 330 120']);
  const n = await Numbrook.open(env.browser, env.base, query);
  await n.steps(tokens);
  const run = await samePicture(n, [...toSubtraction, 'right', 'right', 'click 330 120'], query);
  const click = run.lines.findIndex(l => l.startsWith('input click 330 120 '));
  assert.ok(run.lines.slice(click + 1).some(l => l.startsWith('wait ')), 'the click went on');
  assert.deepEqual(n.errors, []);
  await n.page.close();
});

test('idle at a menu does no work until the next key', async () => {
  const n = await Numbrook.open(env.browser, env.base, 'seed=3&keyboard');
  await n.steps(['key SPACE', 'key SPACE']);
  const wakes = await n.page.evaluate(() => window.numbrook.wakes());
  await n.page.waitForTimeout(1500);
  assert.equal(await n.page.evaluate(() => window.numbrook.wakes()), wakes, 'no wake-up without an event');
  await n.step('key TAB');
  assert.ok(await n.page.evaluate(() => window.numbrook.wakes()) > wakes);
  await n.page.close();
});

test('the address carries the settings: items, mode and a kiosk\'s main menu without Quit', async () => {
  const query = 'seed=3&keyboard&items=2050,2060&mode=step-by-step&kiosk';
  const n = await Numbrook.open(env.browser, env.base, query);
  const tokens = ['key SPACE', 'key SPACE', 'key ESC', 'key ENTER'];   // ESC does not end a kiosk's run
  await n.steps(tokens);
  assert.equal(await n.page.evaluate(() => window.numbrook.state()), 'waiting');
  const run = await samePicture(n, tokens, query);
  assert.ok(run.lines.some(l => l.endsWith('"Subtraction"')), 'the fractions\' menu shows Subtraction');
  assert.ok(!run.lines.some(l => l.endsWith('"Division"')), 'and not Division');
  assert.ok(run.lines.some(l => l.includes('INSTRUCTION=1')), 'in Step by Step from the start');
  await n.page.close();
});

test('the address carries the options, and Quit ends on a page that says how to leave', async () => {
  const page = await env.browser.newPage();
  await page.goto(`${env.base}index.html?version`);
  await page.waitForFunction(() => window.numbrook.state() === 'ended');
  assert.equal(await page.locator('#output').textContent(), 'numbrook 4.0');
  await page.goto(`${env.base}index.html?colour=blue`);
  await page.waitForFunction(() => window.numbrook.state() === 'ended');
  assert.match(await page.locator('#text').textContent(), /stopped/);
  assert.match(await page.locator('#output').textContent(), /unknown option '--colour=blue'/);
  await page.goto(`${env.base}index.html?write-icon=icon.png`);     // the page writes no files
  await page.waitForFunction(() => window.numbrook.state() === 'ended');
  assert.equal(await page.locator('#output').textContent(),
               'numbrook: cannot write the icon icon.png: the browser version writes no files');
  await page.close();

  const n = await Numbrook.open(env.browser, env.base, 'keyboard');
  await n.page.keyboard.press('Space');
  await n.idle();
  await n.page.keyboard.press('Space');
  await n.idle();
  await n.page.keyboard.press('Escape');                       // Quit on the main menu
  await n.page.waitForFunction(() => window.numbrook.state() === 'ended');
  assert.equal(await n.page.locator('#screen').isHidden(), true);
  assert.equal(await n.text('#text'), 'Numbrook has ended. Close this tab to leave, or reload it to start again.');
  await n.page.evaluate(() => new Promise(resolve => setTimeout(resolve, 100)));
  assert.deepEqual(n.errors, [], 'the page ends without an uncaught error');
  await n.page.close();
});

test('the answers are kept in the browser and the Progress link shows them, after a reload too', async () => {
  const query = 'seed=7&keyboard&pupil=Ann';
  const toTables = ['key SPACE', 'key SPACE', 'key ENTER', 'key ENTER'];   // welcome, Wholes, the tables
  const played = headless([...toTables, 'right', 'play right', 'key ESC'], query);
  // The table number, then three sums: right, wrong (one more), right.
  const tokens = answeredTokens(played.lines).slice(0, 8);
  const typed = [];
  for (const t of tokens) if (t.startsWith('type ')) typed.push(t.slice(5));
  const wrongOf = s => String(Number(s) + 1);
  const session = [...toTables, ...tokens.slice(0, 2)];
  const sums = typed.slice(1, 4);
  session.push(`type ${sums[0]}`, 'key ENTER', 'key SPACE', `type ${wrongOf(sums[1])}`, 'key ENTER', 'key SPACE',
               `type ${sums[2]}`, 'key ENTER', 'key ESC');
  const n = await Numbrook.open(env.browser, env.base, query);
  const consoleErrors = [];
  n.page.on('console', m => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  await n.steps(session);
  await n.page.reload();
  await n.idle();
  if (process.env.NUMBROOK_SHOTS) await n.page.screenshot({ path: `${process.env.NUMBROOK_SHOTS}/web-progress-link.png` });
  await n.page.locator('#progress').click();
  const frame = n.page.frameLocator('#progress-page iframe');
  await frame.locator('h2').waitFor();
  assert.equal(await frame.locator('h2').textContent(), 'Ann');
  const item = await frame.locator('table.items tr').nth(1).textContent();
  assert.match(item, /Addition Tables \(1010\)/);
  assert.match(item, /2 of 3 right \(67%\)/);
  const missed = await frame.locator('table.missed td.right').allTextContents();
  assert.deepEqual(missed, [sums[1]]);
  assert.deepEqual(await frame.locator('table.missed td.wrong').allTextContents(), [wrongOf(sums[1])]);
  if (process.env.NUMBROOK_SHOTS) await n.page.screenshot({ path: `${process.env.NUMBROOK_SHOTS}/web-progress.png` });
  // Close: the picture again, and its keys reach the program.
  await n.page.locator('#progress-page button').click();
  assert.equal(await n.page.locator('#progress-page').isHidden(), true);
  assert.deepEqual(n.errors, []);
  assert.deepEqual(consoleErrors, []);
  await n.page.close();
});
