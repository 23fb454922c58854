// The page inside a school's learning platform (Moodle, Canvas and the like),
// bundled into numbrook.js after glue.js: when a SCORM 1.2 run-time offers its
// API object to the page (in a parent or opener window, as the standard
// says), the session is reported to it: every counted answer as an
// interaction (src/shell/learning_platform.cpp tells them), the score as the
// share of counted answers right, the lesson status, the session time; each
// answer is committed, and the session is finished at Quit or when the page
// is closed.  Without an API the page runs as on any web server.
if (typeof document !== 'undefined') (function () {
  'use strict';
  // What the program tells the page (learning_platform.cpp, web_backend.cpp);
  // nothing is reported without a platform.
  Module.nbCountedAnswer = () => {};
  Module.nbFinished = () => {};

  // The standard search: the window and its parents (at most seven levels
  // up), then the opener and its parents.  A window of another origin cannot
  // be read and holds no API for this page.
  function apiAbove(win) {
    for (let level = 0; win && level <= 7; ++level) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
      } catch (e) {
        return null;
      }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }
  const api = apiAbove(window) || (window.opener ? apiAbove(window.opener) : null);
  if (!api || String(api.LMSInitialize('')) !== 'true') return;
  window.numbrookPage.inLearningPlatform = true;

  const started = performance.now();
  let counted = 0, right = 0, finished = false;
  const set = (element, value) => api.LMSSetValue(element, String(value));
  // CMITimespan: HHHH:MM:SS.SS
  function timespan(seconds) {
    const cs = Math.max(0, Math.round(seconds * 100));
    const two = n => String(n).padStart(2, '0');
    return String(Math.floor(cs / 360000)).padStart(4, '0') + ':' + two(Math.floor(cs / 6000) % 60) + ':' +
           two(Math.floor(cs / 100) % 60) + '.' + two(cs % 100);
  }
  // CMITime: the time of day, HH:MM:SS
  function timeOfDay(date) {
    return [date.getHours(), date.getMinutes(), date.getSeconds()].map(n => String(n).padStart(2, '0')).join(':');
  }
  // CMIIdentifier: printable ASCII without blanks, at most 255 characters:
  // the exercise's code and the problem, "1020-8_+_1".
  const identifier = (code, problem) => (code + '-' + problem).replace(/\s+/g, '_').replace(/[^\x21-\x7e]/g, '?').slice(0, 255);
  const NUMBER = /^-?\d+(\.\d+)?$/;
  const text255 = s => s.slice(0, 255);

  set('cmi.core.lesson_status', 'incomplete');
  set('cmi.core.score.min', 0);
  set('cmi.core.score.max', 100);
  api.LMSCommit('');

  // The strings are addresses of UTF-8 text in the WebAssembly's memory.
  Module.nbCountedAnswer = (code, problemAt, answerAt, rightAnswerAt, isRight, seconds) => {
    if (finished) return;
    const problem = UTF8ToString(problemAt), answer = UTF8ToString(answerAt), rightAnswer = UTF8ToString(rightAnswerAt);
    const at = 'cmi.interactions.' + counted + '.';
    ++counted;
    if (isRight) ++right;
    set(at + 'id', identifier(code, problem));
    set(at + 'time', timeOfDay(new Date()));
    set(at + 'type', NUMBER.test(answer.trim()) && NUMBER.test(rightAnswer.trim()) ? 'numeric' : 'fill-in');
    set(at + 'correct_responses.0.pattern', text255(rightAnswer));
    set(at + 'student_response', text255(answer));
    set(at + 'result', isRight ? 'correct' : 'wrong');
    set(at + 'latency', timespan(seconds));
    set('cmi.core.score.raw', Math.round(100 * right / counted));
    set('cmi.core.session_time', timespan((performance.now() - started) / 1000));
    api.LMSCommit('');
  };

  // Quit (status 0) completes the lesson; a page closed before it leaves the
  // lesson incomplete, suspended for the next session.
  function finish(completed) {
    if (finished) return;
    finished = true;
    if (completed) set('cmi.core.lesson_status', 'completed');
    set('cmi.core.exit', completed ? '' : 'suspend');
    set('cmi.core.session_time', timespan((performance.now() - started) / 1000));
    api.LMSCommit('');
    api.LMSFinish('');
  }
  Module.nbFinished = status => finish(status === 0);
  addEventListener('pagehide', () => finish(false));
  addEventListener('beforeunload', () => finish(false));
})();
