// What the browser tests and the measurements share: the served build-web/
// folder, headless Chromium through playwright-core, the page driven one
// script token at a time, and the headless desktop build running the same
// tokens for its trace and screenshot.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';

export const NATIVE = process.env.NUMBROOK_NATIVE;
export const CHROMIUM = process.env.NUMBROOK_CHROMIUM || 'chromium';
const WEB_DIR = process.env.NUMBROOK_WEB_DIR;
export const W = 640, H = 350;

export async function openBrowser() {
  if (!NATIVE || !WEB_DIR) throw new Error('run through ./web.sh test (NUMBROOK_NATIVE and NUMBROOK_WEB_DIR)');
  const server = await serve(WEB_DIR);
  const browser = await chromium.launch({ executablePath: CHROMIUM });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return { base, browser, close: async () => { await browser.close(); server.close(); } };
}

// The page's address options as the desktop's command line: "seed=7&keyboard"
// is --seed=7 --keyboard, as the page itself reads them.
export function argsOf(query) {
  const args = [];
  new URLSearchParams(query).forEach((value, name) => args.push(value === '' ? `--${name}` : `--${name}=${value}`));
  return args;
}

// The headless desktop build over `tokens` (script lines): its trace lines,
// its final screen as PNG bytes and its exit status.
export function headless(tokens, query) {
  const dir = mkdtempSync(join(tmpdir(), 'numbrook-web-'));
  try {
    const script = join(dir, 'script'), trace = join(dir, 'trace'), shot = join(dir, 'shot.png');
    writeFileSync(script, tokens.map(t => t + '\n').join(''));
    let status = 0;
    try {
      // No machine's or user's settings file: the page reads none either.
      // Its record too: a run with ?pupil= records in its temporary folder.
      const env = { ...process.env, XDG_CONFIG_HOME: dir, NUMBROOK_SYSTEM_CONFIG: join(dir, 'none.conf'),
                    XDG_DATA_HOME: join(dir, 'data') };
      execFileSync(NATIVE, ['--headless', '--script', script, '--trace', trace, '--screenshot', shot, ...argsOf(query)],
                   { stdio: ['ignore', 'ignore', 'pipe'], env });
    } catch (e) {
      status = e.status;
    }
    return { status, lines: readFileSync(trace, 'utf8').split('\n'), png: readFileSync(shot) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// A click in the headless build is a press and a release where the pointer
// already is; a real pointer first moves there.  The scripts for both say so.
export function withMoves(tokens) {
  const out = [];
  let at = null;
  for (const t of tokens) {
    const m = /^click (\d+) (\d+)$/.exec(t);
    if (m && at !== `${m[1]} ${m[2]}`) {
      out.push(`move ${m[1]} ${m[2]}`);
      at = `${m[1]} ${m[2]}`;
    }
    out.push(t);
  }
  return out;
}

// Where a label was drawn last (centred texts: buttons, clouds), from a trace.
export function labelAt(lines, label) {
  for (let i = lines.length - 1; i >= 0; --i) {
    const m = /^text (\d+) (\d+) \d+ \w+ center center "(.*)"$/.exec(lines[i]);
    if (m && m[3] === label) return `click ${m[1]} ${m[2]}`;
  }
  throw new Error(`no label "${label}" in the trace`);
}

const KEYS = { SPACE: 'Space', ENTER: 'Enter', TAB: 'Tab', ESC: 'Escape' };

// A page of the served build, driven like the script tokens: each token is
// given once the program waits for input with nothing left to read.
export class Numbrook {
  constructor(page) { this.page = page; }

  // The program runs on the page's fast clock (?fastclock), unless told
  // otherwise: its pauses pass at once, as in the headless build, so that the
  // tests do not wait for them.
  // With `hasTouch` the page is on a touch screen (Chromium's touch
  // emulation) and `tap` tokens touch it.
  static async open(browser, base, query, { viewport = { width: 1280, height: 960 }, fastClock = true, hasTouch = false } = {}) {
    const page = await browser.newPage({ viewport, hasTouch });
    const errors = [];
    page.on('pageerror', e => errors.push(String(e)));
    const n = new Numbrook(page);
    n.errors = errors;
    await page.goto(`${base}index.html?${query}${fastClock ? '&fastclock' : ''}`);
    await n.idle();
    return n;
  }

  idle() { return this.page.waitForFunction(() => window.numbrook && window.numbrook.idle(), null, { timeout: 60000 }); }

  // One screen pixel -> the middle of its area on the page.
  async where(x, y) {
    const r = await this.page.locator('#screen').boundingBox();
    return [r.x + (x + 0.5) * r.width / W, r.y + (y + 0.5) * r.height / H];
  }

  async step(token) {
    const [kind, ...rest] = token.split(' ');
    const arg = rest.join(' ');
    const page = this.page;
    if (kind === 'key') await page.keyboard.press(KEYS[arg] || arg);
    else if (kind === 'type') for (const c of arg) await page.keyboard.press(c);
    else if (kind === 'move') await page.mouse.move(...await this.where(+rest[0], +rest[1]));
    else if (kind === 'click') {
      await page.mouse.down();
      await page.mouse.up();
    } else if (kind === 'tap') await page.touchscreen.tap(...await this.where(+rest[0], +rest[1]));
    else throw new Error(`the page cannot be given "${token}"`);
    await this.idle();
  }

  async steps(tokens) {
    for (const t of tokens) await this.step(t);
  }

  // The canvas against a PNG of the same size: the number of pixels that
  // differ, and the first of them.
  differences(png) {
    return this.page.evaluate(async b64 => {
      const bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const ref = new OffscreenCanvas(image.width, image.height).getContext('2d');
      ref.drawImage(image, 0, 0);
      const canvas = document.getElementById('screen');
      if (image.width !== canvas.width || image.height !== canvas.height) return { count: -1 };
      const a = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const b = ref.getImageData(0, 0, image.width, image.height).data;
      let count = 0, first = null;
      for (let i = 0; i < a.length; i += 4) {
        if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
        if (!count++) first = { x: (i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width),
                                page: [a[i], a[i + 1], a[i + 2]], png: [b[i], b[i + 1], b[i + 2]] };
      }
      return { count, first };
    }, png.toString('base64'));
  }

  text(selector) { return this.page.locator(selector).textContent(); }
}

// The concrete tokens a run of `right`/`play right` stood for, from its
// trace: an answer is typed and entered, a prompt is gone on from with the
// space bar (keyboard mode).
export function answeredTokens(lines) {
  const out = [];
  let announced = null;
  for (const l of lines) {
    if (l.startsWith('wait ')) announced = l;
    const m = /^input (right|play right) /.exec(l);
    if (!m) continue;
    const a = /^wait answer "(.*)"$/.exec(announced || '');
    if (a) out.push(...(a[1] ? [`type ${a[1]}`] : []), 'key ENTER');
    else if (announced === 'wait continue') out.push('key SPACE');
    else throw new Error(`nothing to answer at "${l}" (last: ${announced})`);
    announced = null;
  }
  return out;
}
