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
  // The "Progress" link: the program hands back its progress page
  // (progress_web.cpp), shown over the picture.
  Module.nbProgressPage = html => page.showProgress(html);
  // The counted answers in the browser's own storage, under a key of their
  // own: one JSON array of answers, each the array of its fields.  The
  // program hands them over and takes them back as text, fields separated
  // by \x1f and answers by \x1e.
  const ANSWERS = 'numbrook.progress.v1';
  let read = '';
  Module.nbStoreAnswer = fields => {
    try {
      const all = JSON.parse(localStorage.getItem(ANSWERS) || '[]');
      all.push(fields.split('\x1f'));
      localStorage.setItem(ANSWERS, JSON.stringify(all));
      return 1;
    } catch (e) {
      return 0;   // storage full, switched off, or not ours
    }
  };
  Module.nbReadAnswers = () => {
    try {
      read = JSON.parse(localStorage.getItem(ANSWERS) || '[]').map(a => a.join('\x1f')).join('\x1e');
    } catch (e) {
      read = '';
    }
    return lengthBytesUTF8(read) + 1;
  };
  Module.nbCopyAnswers = (out, size) => {
    stringToUTF8(read, out, size);
    read = '';
  };
  page.onProgress = () => { if (state !== 3 && Module._nb_show_progress) Module._nb_show_progress(); };
  // The program's exit unwinds its stack by throwing an ExitStatus.  When it
  // exits after a wait (Quit, once Asyncify has resumed it), the throw ends in
  // a promise nobody awaits; onExit has shown the end, so the page ends
  // quietly instead of reporting an uncaught error.
  addEventListener('unhandledrejection', e => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
  });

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
    if (page.progressShown()) return;   // the progress page has the keys while it is shown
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

  // ---- touch: a finger is the left button where it touches.  The touch
  // events are cancelled, so that the browser makes no mouse events of its
  // own from them (a tap would act twice), nor scrolls or zooms.
  let finger = null, touched = false;
  function fingerOf(e) {
    for (const t of e.changedTouches) if (t.identifier === finger) return t;
    return null;
  }
  function moveTo(x, y) {
    if (lastX >= 0) {
      mickeysX += (x - lastX) * 8;
      mickeysY += (y - lastY) * 8;
    }
    lastX = x;
    lastY = y;
    mouse(1, x, y);
  }
  canvas.addEventListener('touchstart', e => {
    e.preventDefault();
    gesture();
    touched = true;
    if (finger !== null || buttons & 1) return;   // one finger is the button
    const t = e.changedTouches[0];
    finger = t.identifier;
    const [x, y] = pixel(t);
    if (x !== lastX || y !== lastY) moveTo(x, y);
    buttons |= 1;
    mouse(2, x, y);
  }, { passive: false });
  canvas.addEventListener('touchmove', e => {
    e.preventDefault();
    const t = fingerOf(e);
    if (!t) return;
    const [x, y] = pixel(t);
    if (x !== lastX || y !== lastY) moveTo(x, y);
  }, { passive: false });
  function lift(e) {
    e.preventDefault();
    const t = fingerOf(e);
    if (!t) return;
    finger = null;
    buttons &= ~1;
    mouse(4, lastX, lastY);
    if (readingKeys) field.focus();   // the on-screen keyboard comes with the tap
  }
  canvas.addEventListener('touchend', lift, { passive: false });
  canvas.addEventListener('touchcancel', lift, { passive: false });

  // ---- typed text on a touch screen: while the program reads keys (getch:
  // Step by Step replies, names) a text field kept out of sight holds the
  // focus, so that the device shows its keyboard; what is typed into it is
  // passed on as keys.  Keys with a name (Enter, Backspace) and those of a
  // real keyboard come as key events (above); an on-screen keyboard's text
  // comes as input.  The field holds one blank, so that a Backspace always
  // has something to delete.  While the program waits for the mouse (the
  // keypad of Final Answer Only, the menus) the field lets the focus go and
  // the system keyboard goes away.
  const field = page.keys;
  let readingKeys = false;
  function emptyField() {
    field.value = ' ';
    field.setSelectionRange(1, 1);
  }
  emptyField();
  field.addEventListener('focus', emptyField);
  field.addEventListener('input', e => {
    // A word being composed arrives whole at its end (compositionend).
    if (e.isComposing || e.inputType === 'insertCompositionText') return;
    if (e.inputType === 'deleteContentBackward') push([1, 8]);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') push([1, 13]);
    else if (e.data) for (const c of e.data) if (c >= ' ' && c <= '~') push([1, c.charCodeAt(0)]);
    emptyField();
  });
  field.addEventListener('compositionend', e => {
    for (const c of e.data || '') if (c >= ' ' && c <= '~') push([1, c.charCodeAt(0)]);
    emptyField();
  });
  Module.nbReadingKeys = reading => {
    readingKeys = !!reading;
    if (!touched) return;
    if (readingKeys) field.focus();
    else if (document.activeElement === field) field.blur();
  };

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
