// The page's side of Numbrook's browser backend (src/platform/web_backend.cpp),
// bundled at the top of numbrook.js: the canvas, the queue of key and mouse
// events, the speaker, the waits the program suspends in, the options taken
// from the page's address, and the page's messages.
if (typeof document !== 'undefined') (function () {
  'use strict';
  const page = window.numbrookPage;          // the page's elements and messages (index.html)
  if (typeof WebAssembly !== 'object') {
    page.noWebAssembly();
    throw new Error('Numbrook needs WebAssembly');
  }

  // ---- options: index.html?seed=7&keyboard is numbrook --seed=7 --keyboard,
  // and the settings' keys too: ?items=2050,2060&mode=final-answer&kiosk is
  // --items=2050,2060 --mode=final-answer --kiosk.  One is the page's own, for the browser tests: ?fastclock runs the
  // program's pauses on a fast clock (web_backend.cpp).
  const args = [];
  new URLSearchParams(location.search).forEach((value, name) => {
    if (name === 'fastclock') Module.nbFastClock = true;
    else args.push(value === '' ? '--' + name : '--' + name + '=' + value);
  });
  Module.arguments = args;

  const output = [];
  Module.print = text => { output.push(text); console.log(text); };
  Module.printErr = text => { output.push(text); console.error(text); };
  Module.onExit = status => {
    state = 3;
    page.ended(status, output.join('\n'));
  };
  Module.onAbort = what => page.failed(String(what));

  // ---- what the program is doing (the states of web_backend.cpp), for tests
  const STATES = ['busy', 'pausing', 'waiting', 'ended'];
  let state = 0, frames = 0, wakes = 0, firstFrameMs = null;
  Module.nbState = s => { state = s; };
  window.numbrook = {
    state: () => STATES[state],
    queued: () => queue.length,
    // waiting for input with nothing left to read: the next input may come
    idle: () => STATES[state] === 'waiting' && queue.length === 0,
    frames: () => frames,
    wakes: () => wakes,      // how often a wait has ended
    firstFrameMs: () => firstFrameMs,
  };

  // ---- picture
  const canvas = page.canvas;
  const ctx = canvas.getContext('2d', { alpha: false });
  const W = 640, H = 350;
  Module.nbPresent = ptr => {
    ctx.putImageData(new ImageData(new Uint8ClampedArray(Module.HEAPU8.buffer, ptr, W * H * 4), W, H), 0, 0);
    if (frames++ === 0) {
      firstFrameMs = performance.now();
      page.shown();
    }
  };
  Module.nbCursor = visible => { canvas.style.cursor = visible ? 'default' : 'none'; };
  Module.nbScreen = shown => { canvas.hidden = !shown; };

  // ---- events, and the waits that end at the next one
  const queue = [];       // [1, byte] or [2, cond, buttons, x, y, xmickeys, ymickeys]
  let wake = null, timer = null;
  const zero = new MessageChannel();          // a yield without the timers' 4 ms floor
  zero.port1.onmessage = () => { if (wake) wake(); };
  function push(e) {
    queue.push(e);
    if (wake) wake();
  }
  Module.nbSleep = ms => new Promise(resolve => {
    if (queue.length && ms !== 0) return resolve();
    wake = () => {
      wake = null;
      ++wakes;
      if (timer !== null) clearTimeout(timer);
      timer = null;
      resolve();
    };
    if (ms === 0) zero.port2.postMessage(0);
    else if (ms > 0) timer = setTimeout(wake, ms);
  });
  Module.nbNextEvent = at => {
    const e = queue.shift();
    if (!e) return 0;
    Module.HEAP32.set(e, at);
    return 1;
  };

  // ---- keyboard: the desktop's codes (extended keys as 0 and the scan code)
  const NAMED = {
    Enter: [13], Escape: [27], Tab: [9], Backspace: [8],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F12: [0, 134],
  };
  for (let n = 1; n <= 10; ++n) NAMED['F' + n] = [0, 58 + n];
  addEventListener('keydown', e => {
    gesture();
    if (e.altKey && e.key === 'Enter') {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if ((e.ctrlKey || e.metaKey) && !e.getModifierState('AltGraph')) return;   // the browser's own shortcuts
    let bytes = NAMED[e.key];
    if (!bytes && e.key.length === 1 && e.key >= ' ' && e.key <= '~') bytes = [e.key.charCodeAt(0)];
    if (!bytes) return;
    if (e.key !== 'F12') e.preventDefault();
    for (const b of bytes) push([1, b]);
  });

  // ---- mouse: screen pixels of the 640 x 350 picture, the driver's conditions
  let buttons = 0, mickeysX = 0, mickeysY = 0, lastX = -1, lastY = -1;
  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    const clamp = (v, n) => Math.min(n - 1, Math.max(0, Math.floor(v)));
    return [clamp((e.clientX - r.left) * W / r.width, W), clamp((e.clientY - r.top) * H / r.height, H), r];
  }
  function mouse(cond, x, y) {
    const last = queue[queue.length - 1];
    const e = [2, cond, buttons, x, y, Math.trunc(mickeysX), Math.trunc(mickeysY)];
    if (cond === 1 && last && last[0] === 2 && last[1] === 1) queue[queue.length - 1] = e;   // coalesced motion
    else push(e);
  }
  addEventListener('mousemove', e => {
    if (e.target !== canvas && !buttons) return;
    const [x, y, r] = pixel(e);
    mickeysX += e.movementX * 8 * W / r.width;
    mickeysY += e.movementY * 8 * H / r.height;
    if (x === lastX && y === lastY) return;
    lastX = x;
    lastY = y;
    mouse(1, x, y);
  });
  const BUTTON = [[1, 2, 4], [4, 32, 64], [2, 8, 16]];   // DOM button -> bit, down, up
  canvas.addEventListener('mousedown', e => {
    gesture();
    const b = BUTTON[e.button];
    if (!b) return;
    e.preventDefault();
    const [x, y] = pixel(e);
    lastX = x;
    lastY = y;
    buttons |= b[0];
    mouse(b[1], x, y);
  });
  addEventListener('mouseup', e => {
    const b = BUTTON[e.button];
    if (!b || !(buttons & b[0])) return;
    const [x, y] = pixel(e);
    lastX = x;
    lastY = y;
    buttons &= ~b[0];
    mouse(b[2], x, y);
  });
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  // ---- speaker: a square wave; the audio is started by the first gesture
  // (browsers allow no sound before one) and suspended after 3 s of silence.
  let mute = false, wantFullscreen = false, audio = null, tone = null, idleTimer = null;
  Module.nbOpen = (m, fullscreen) => {
    mute = !!m;
    wantFullscreen = !!fullscreen;
  };
  function gesture() {
    if (wantFullscreen) {
      wantFullscreen = false;
      toggleFullscreen();
    }
    if (mute || audio) return;
    const AC = window.AudioContext || window.webkitAudioContext;
    if (AC) audio = new AC();
  }
  Module.nbTone = (hz, lastMs) => {
    if (tone) {
      tone.osc.stop(Math.max(audio.currentTime, tone.start + lastMs / 1000));
      tone = null;
    }
    if (!audio) return;
    clearTimeout(idleTimer);
    if (!hz) {
      idleTimer = setTimeout(() => audio.suspend(), 3000);
      return;
    }
    if (audio.state !== 'running') audio.resume();
    const osc = audio.createOscillator(), gain = audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    gain.gain.value = 0.07;
    osc.connect(gain).connect(audio.destination);
    osc.onended = () => gain.disconnect();
    const start = audio.currentTime;
    osc.start(start);
    tone = { osc, start };
  };

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
})();
