// The start: the presenter's WebAssembly decoded, inflated and compiled, its script run, and the
// presenter started, a step at a time; then what the pupil did meanwhile handed over to it. A start
// that fails is told to the pupil in the page's notice, with what to do about it.
/* global handOverHeld, findLms, TrainerModule */
/* exported tell */

/** @param {string} text */
function tell(text) {
  var notice = /** @type {HTMLElement} */ (document.getElementById("notice"));
  notice.textContent = text;
  notice.hidden = false;
}

/** @param {string} why */
function startFailed(why) {
  document.body.dataset.failed = "";
  tell("Тренажер не вдалося запустити: " + why + " Відкрийте сторінку в іншому браузері " +
       "(Firefox, Chrome, Edge або Safari) або оновіть його.");
}

// A site may send the page with a security policy of its own (a Content-Security-Policy header)
// that refuses what the start needs, though the page's own allows it: to run a script from its
// text, as the inflate's is run in a browser without its own (an EvalError in every browser, for
// want of 'unsafe-eval' or under Trusted Types), to put the presenter's script into the page
// (refused under Trusted Types or by a policy for inline scripts: an EvalError here too), or to
// compile WebAssembly (a CompileError, which a browser too old for what the WebAssembly uses throws
// too: only a policy refuses an empty module). Another browser would not help there: the notice
// says what the site must allow, for the pupil to pass on. The browser reports the refusal in its
// console.
var emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

/**
 * @param {unknown} error
 * @returns {Promise<boolean>}
 */
function refusedByPolicy(error) {
  if (error instanceof EvalError)
    return Promise.resolve(true);
  if (!(error instanceof WebAssembly.CompileError))
    return Promise.resolve(false);
  return WebAssembly.instantiate(emptyModule).then(function () { return false; }, function () { return true; });
}

/** @param {unknown} error */
function programFailed(error) {
  refusedByPolicy(error).then(function (refused) {
    if (!refused) {
      console.error(error);
      startFailed("браузер не зміг виконати його програму (" + error + ").");
      return;
    }
    document.body.dataset.failed = "";
    tell("Тренажер не вдалося запустити: політика безпеки цього сайту (заголовок Content-Security-Policy) " +
         "не дозволяє виконати програму тренажера. Інший браузер тут не допоможе. Передайте це вчителеві " +
         "або тому, хто веде сайт: для цієї сторінки політика має дозволяти script-src 'unsafe-inline' " +
         "'unsafe-eval' (самого 'wasm-unsafe-eval' замало) і не вимагати require-trusted-types-for, або " +
         "сайт може не надсилати з нею цього заголовка: сторінка має власну політику.");
  });
}

// The start, in tasks of its own, each short on a slow phone: the WebAssembly decoded from its
// base64 (a slice at a time where the browser cannot at once), inflated and compiled off the main
// thread as the browser can; the presenter's script run; the presenter started a step a task;
// the held events handed over.
/** @returns {Promise<void>} */
function later() {
  return new Promise(function (next) { setTimeout(next); });
}

// The text of one of the page's elements that keep a script or data as text.
/** @param {string} id */
function textOf(id) {
  return /** @type {string} */ (/** @type {HTMLElement} */ (document.getElementById(id)).textContent);
}

/**
 * @param {string} text
 * @returns {Promise<Uint8Array>}
 */
function decode(text) {
  // Where the browser decodes base64 into bytes itself, it does it at once, several times faster.
  if (typeof Uint8Array.fromBase64 === "function")
    return Promise.resolve(Uint8Array.fromBase64(text));
  var bytes = new Uint8Array(text.length);
  var length = 0;
  var slice = 1 << 16; // a multiple of 4, so that each slice decodes alone
  /**
   * @param {number} offset
   * @returns {Uint8Array | Promise<Uint8Array>}
   */
  function from(offset) {
    var binary = atob(text.slice(offset, offset + slice));
    for (var i = 0; i < binary.length; ++i)
      bytes[length++] = binary.charCodeAt(i);
    if (offset + slice >= text.length)
      return bytes.subarray(0, length);
    return later().then(function () { return from(offset + slice); });
  }
  return Promise.resolve(from(0));
}

/**
 * @param {Uint8Array} deflated
 * @returns {Promise<BufferSource>}
 */
function inflate(deflated) {
  var inflating;
  try {
    inflating = new DecompressionStream("deflate-raw");
  } catch (unsupported) { // eslint-disable-line no-unused-vars -- a catch has its binding until ES2019
    return later().then(function () {
      return new Function(textOf("inflate") + "\nreturn inflateRaw;")()(deflated);
    });
  }
  // Fed from a Blob's stream, the inflate is several times slower.
  var source = new ReadableStream({
    start: function (controller) {
      controller.enqueue(deflated);
      controller.close();
    },
  });
  return new Response(source.pipeThrough(inflating)).arrayBuffer();
}

// Each piece of the start runs at once while the task it is in is still short, and in a task of
// its own once it is not: on a fast machine the start takes few tasks, each of them a chance for
// the browser to paint, on a slow phone none of them is long.
var taskBegan = 0;
var shortTask = 10; // ms: a piece of the start takes up to some 30 ms on a phone

/**
 * @template T
 * @param {() => T | PromiseLike<T>} work
 * @returns {Promise<T>}
 */
function next(work) {
  if (performance.now() - taskBegan < shortTask)
    return Promise.resolve().then(work);
  return later().then(function () {
    taskBegan = performance.now();
    return work();
  });
}

// Emscripten's script, kept in the page as text, run as a script of the page: V8 reads the hint on
// its first line there, and not in a text run through new Function, and compiles every function in
// it at once, rather than each on its first call during the start. It is put into the page only
// now, once the windows are on screen: a script run as the page is read would hold back their
// first paint. A script that fails reports its error to the window, not to the one who put it in.
/** @returns {MakeTrainerModule} */
function runPresenterScript() {
  var script = document.createElement("script");
  try {
    script.textContent = textOf("presenter");
  } catch (refused) { // Trusted Types, which refuse a script's text from a string
    throw new EvalError(String(refused));
  }
  /** @type {unknown} */
  var failure = null;
  /** @param {ErrorEvent} event */
  function failed(event) {
    failure = event.error;
  }
  window.addEventListener("error", failed);
  document.body.appendChild(script);
  window.removeEventListener("error", failed);
  if (failure)
    throw failure;
  // A policy that refuses an inline script tells only the console.
  if (typeof TrainerModule !== "function")
    throw new EvalError("the presenter's script was refused");
  return TrainerModule;
}

function start() {
  if (typeof WebAssembly !== "object") {
    startFailed("цей браузер не виконує WebAssembly, а без нього тренажер не працює.");
    return;
  }
  taskBegan = performance.now();
  var wasm = decode(textOf("wasm").trim()).then(inflate);
  next(function () {
    // Emscripten 3.1.6 hands back the module with a promise of its start in it; later ones a
    // promise of the module.
    var made = runPresenterScript()({
      instantiateWasm: function (imports, receive) {
        wasm.then(function (bytes) {
          return WebAssembly.instantiate(bytes, imports);
        }).then(function (compiled) {
          taskBegan = performance.now();
          receive(compiled.instance, compiled.module);
        }).catch(programFailed);
        return {};
      },
    });
    return "ready" in made ? made.ready : made;
  }).then(function (presenter) {
    var lms = findLms();
    if (lms)
      presenter.UseLms(lms);
    /** @returns {Promise<void> | void} */
    function step() {
      while (presenter.Start()) {
        if (performance.now() - taskBegan >= shortTask)
          return next(step);
      }
      Module = presenter;
      return handOverHeld().then(function () {
        document.body.dataset.started = "";
        performance.mark("trainer-started"); // for the benchmark: the exercise shown, the page usable
      });
    }
    return next(step);
  }).catch(programFailed);
}

// The presenter starts once the windows are on screen: a start the page ran at once would hold
// back their first paint. A page opened with "?held" starts only when its test says so, for the
// tests of what a pupil does before the start.
function whenShown() {
  requestAnimationFrame(function () {
    setTimeout(function () {
      if (/[?&]held(&|$)/.test(location.search))
        window.TestingStart = start;
      else
        start();
    });
  });
}
if (document.readyState === "loading")
  document.addEventListener("DOMContentLoaded", whenShown);
else
  whenShown();
