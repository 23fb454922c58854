// Every exercise of every topic started in the page and left with Esc, the
// canvas then compared with the headless desktop build's screenshot: each one
// reaches its first wait for the pupil and goes on from it, so that every
// function on the way to a wait is one Asyncify can suspend and resume
// (web/Makefile's list of code that never waits).  Run by ./web.sh test.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Numbrook, headless, openBrowser } from './harness.mjs';

let env;
before(async () => { env = await openBrowser(); });
after(async () => { await env.close(); });

const QUERY = 'seed=3&keyboard';
const TOPICS = 5;   // the main menu's topics: wholes, fractions, decimals, algebra, the board game
const tab = n => Array(n).fill('key TAB');

// The exercise the program runs after `tokens` (its code, from the trace's
// state at the next key).
function exerciseAfter(tokens) {
  const line = headless([...tokens, 'key ESC'], QUERY).lines.find(l => l.startsWith('input key ESC '));
  return /EX=(\d+)/.exec(line)[1];
}

// Each topic's items, Tab after Tab from the first until the first comes round again.
function everyExercise() {
  const all = [];
  for (let t = 0; t < TOPICS; ++t) {
    const menu = ['key SPACE', 'key SPACE', ...tab(t), 'key ENTER'];
    const seen = new Set();
    for (let i = 0; ; ++i) {
      const tokens = [...menu, ...tab(i), 'key ENTER'];
      const code = exerciseAfter(tokens);
      if (seen.has(code)) break;
      seen.add(code);
      all.push({ code, tokens: [...tokens, 'key ESC'] });
    }
  }
  return all;
}

test('every exercise starts in the page, waits for the pupil and is left with Esc', async () => {
  const exercises = everyExercise();
  assert.ok(exercises.length >= 40, `${exercises.length} exercises`);
  const failed = [];
  const queue = [...exercises];
  await Promise.all(Array.from({ length: 4 }, async () => {
    for (let e; (e = queue.shift());) {
      const n = await Numbrook.open(env.browser, env.base, QUERY);
      await n.steps(e.tokens);
      const d = await n.differences(headless(e.tokens, QUERY).png);
      if (d.count !== 0 || n.errors.length) failed.push({ code: e.code, differing: d.count, errors: n.errors });
      await n.page.close();
    }
  }));
  assert.deepEqual(failed, []);
});
