// The presenter, in C++, handles every event of the page; this only routes them to it. It runs in
// the page's head, before any window is on screen, so that no box ever takes a key by itself: what
// the pupil types, taps or pastes before the presenter has started is held, in order, and handed to
// it once it has, as if it came then. A start that fails, and an event that the presenter fails on,
// are told to the pupil in the page's notice: never a window that silently stops answering.
/* exported Module */
var Module = null; // the page's tests and benchmark reach the presenter's testing entry points so
(function () {
  "use strict";

  function tell(text) {
    var notice = document.getElementById("notice");
    notice.textContent = text;
    notice.hidden = false;
  }

  function startFailed(why) {
    document.body.dataset.failed = "";
    tell("Тренажер не вдалося запустити: " + why + " Відкрийте сторінку в іншому браузері " +
         "(Firefox, Chrome, Edge або Safari) або оновіть його.");
  }

  // A site may send the page with a security policy of its own (a Content-Security-Policy header)
  // that refuses what the start needs, though the page's own allows it: to run a script from its
  // text, as the presenter's and the inflate's are run (an EvalError in every browser, for want of
  // 'unsafe-eval' or under Trusted Types), or to compile WebAssembly (a CompileError, which a browser
  // too old for what the WebAssembly uses throws too: only a policy refuses an empty module). Another
  // browser would not help there: the notice says what the site must allow, for the pupil to pass
  // on. The browser reports the refusal in its console.
  var emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

  function refusedByPolicy(error) {
    if (error instanceof EvalError)
      return Promise.resolve(true);
    if (!(error instanceof WebAssembly.CompileError))
      return Promise.resolve(false);
    return WebAssembly.instantiate(emptyModule).then(function () { return false; }, function () { return true; });
  }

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

  // What the pupil did before the start, each with what the presenter reads of it. The box and
  // caret it went to are those of the moment it is handed over: a Tab held before a digit moves the
  // focus first, as it would have.
  var held = [];
  var composedFrom = null; // a held composition cannot be refused while it lasts: it is undone at its end

  var keyFields = ["key", "code", "location", "repeat", "ctrlKey", "shiftKey", "altKey", "metaKey"];
  var pointerFields = ["clientX", "clientY", "screenX", "screenY", "button", "buttons", "detail", "ctrlKey",
                       "shiftKey", "altKey", "metaKey", "pointerId", "pointerType", "isPrimary", "width",
                       "height", "pressure"];

  function fields(event, names) {
    var copy = {};
    names.forEach(function (name) {
      if (name in event)
        copy[name] = event[name];
    });
    return copy;
  }

  // The keys that paste: the browser is let to paste, so that the text comes in the paste event.
  function pastes(event) {
    return ((event.ctrlKey || event.metaKey) && event.code === "KeyV") ||
           (event.shiftKey && event.key === "Insert") || event.key === "Paste";
  }

  // The keys that copy change nothing, and what they copy may be pasted before the start.
  function copies(event) {
    return ((event.ctrlKey || event.metaKey) && event.code === "KeyC") || (event.ctrlKey && event.key === "Insert");
  }

  // The browser's own commands, held with Ctrl, Alt or Meta: zoom (Ctrl++, Ctrl+-, Ctrl+0), find,
  // reload, a new tab or window, the history (Alt+Left), closing the tab; and the function keys but
  // F6, the page's. They are the browser's as a system's keys are on the desktop, where no program
  // sees them: the routing hands them to no one and prevents none, before the start or after it.
  // What stays the page's: a box's editing shortcuts (Ctrl or Meta with V, C, X, A, Z or Y, whichever
  // letter the layout puts on the key; the desktop's box has them as control characters, which the
  // digit filter refuses), the keys that delete or move in a box by a word or a line, the modifiers
  // themselves (Alt alone opens the menu bar), and a character typed with AltGr, which some systems
  // send with Ctrl and Alt. Whatever text a browser's command might still type comes as an input,
  // which the presenter filters as it filters a phone's keyboard.
  function browserCommand(event) {
    var key = event.key;
    if (typeof key !== "string" || /^(Control|Alt|AltGraph|Meta|OS|Shift)$/.test(key))
      return false;
    if (/^(F([1-9]|1\d|2[0-4])|Browser\w+|Zoom\w+)$/.test(key))
      return key !== "F6";
    if (event.getModifierState && event.getModifierState("AltGraph"))
      return false;
    if (event.altKey)
      return true;
    return (event.ctrlKey || event.metaKey) && !editsBox(event);
  }

  function editsBox(event) {
    if (/^(Backspace|Delete|Insert|Home|End|Arrow(Left|Right|Up|Down))$/.test(event.key))
      return true;
    var letter = /^[a-z]$/i.test(event.key) ? event.key : /^Key[A-Z]$/.test(event.code) ? event.code.charAt(3) : "";
    return /^[vcxazy]$/i.test(letter);
  }

  function hold(event) {
    var type = event.type;
    if (type === "keydown" && (pastes(event) || copies(event))) {
      held.push({ type: type, fields: fields(event, keyFields) });
      return;
    }
    if (type === "compositionstart") {
      composedFrom = { box: event.target, value: event.target.value };
    } else if (type === "compositionend" && composedFrom) {
      composedFrom.box.value = composedFrom.value;
      composedFrom = null;
    }
    // A press on a box or a button is let give it the focus, so that a paste has somewhere to go;
    // a pointer's press is let be, and its mouse press, held, keeps the focus where it is.
    var focusing = type === "mousedown" && event.target.closest && event.target.closest("input, button");
    if (event.cancelable && !/^pointer/.test(type) && !focusing)
      event.preventDefault();
    if (type === "paste") {
      var previous = held[held.length - 1];
      held.push({ type: type, text: event.clipboardData ? event.clipboardData.getData("text/plain") : "",
                  byKey: Boolean(previous && previous.type === "keydown" && pastes(previous.fields)) });
    } else if (type === "keydown" || type === "keyup") {
      held.push({ type: type, fields: fields(event, keyFields) });
    } else if (type === "beforeinput") {
      held.push({ type: type, inputType: event.inputType, data: event.data });
    } else if (type === "compositionstart" || type === "compositionend") {
      held.push({ type: type, data: event.data });
    } else if (/^(mouse|pointer)|^click$/.test(type)) {
      held.push({ type: type, target: event.target, fields: fields(event, pointerFields) });
    }
    // Focus, input, resize and a box's close follow from the held events, or from the start itself.
  }

  function route(event) {
    if (event.type === "keydown" && browserCommand(event))
      return;
    if (!Module) {
      hold(event);
      return;
    }
    try {
      Module.HandleEvent(event);
    } catch (error) {
      console.error(error);
      tell("У тренажері сталася помилка (" + error + "). Якщо він перестав відповідати, оновіть " +
           "сторінку: почнеться нове завдання.");
    }
  }

  ["mousedown", "pointerdown", "pointermove", "pointerup", "pointercancel", "click", "keydown", "keyup",
   "beforeinput", "input", "compositionstart", "compositionend", "focusin", "close"].forEach(function (type) {
    document.addEventListener(type, route, true);
  });
  window.addEventListener("resize", route);
  // A phone's on-screen keyboard narrows the visual viewport only.
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", route);

  document.addEventListener("paste", function (event) {
    if (!Module)
      hold(event);
  }, true);

  // Handing the held events over: each is dispatched again, so that the presenter meets it where
  // it meets any other, and what the browser would have done with it, had the presenter let it, is
  // done here: the text typed, deleted or pasted, the caret moved, the focus taken, the button pressed.
  function box(element) {
    return element && element.tagName === "INPUT" ? element : null;
  }

  function edit(input, inputType, data) {
    var before = new InputEvent("beforeinput", { bubbles: true, cancelable: true, composed: true,
                                                 inputType: inputType, data: data });
    input.dispatchEvent(before);
    if (before.defaultPrevented)
      return;
    var value = input.value;
    var start = input.selectionStart;
    var end = input.selectionEnd;
    if (start === end && inputType === "deleteContentBackward")
      start = Math.max(0, start - 1);
    else if (start === end && inputType === "deleteContentForward")
      end = Math.min(value.length, end + 1);
    var inserted = data || "";
    input.value = value.slice(0, start) + inserted + value.slice(end);
    input.setSelectionRange(start + inserted.length, start + inserted.length);
    input.dispatchEvent(new InputEvent("input", { bubbles: true, composed: true, inputType: inputType, data: data }));
  }

  function moveCaret(input, key) {
    var at = { ArrowLeft: Math.max(0, input.selectionStart - 1), ArrowRight: input.selectionEnd + 1,
               Home: 0, End: input.value.length }[key];
    if (at !== undefined)
      input.setSelectionRange(at, at);
  }

  var pasteKeyRefused = false;
  var mousePressed = false; // a tap gives no mousedown once its pointerdown was held

  function handOver(record) {
    var target = document.activeElement || document.body;
    var init = Object.assign({ bubbles: true, cancelable: true, composed: true, view: window }, record.fields);
    if (record.type === "keydown" || record.type === "keyup") {
      var key = new KeyboardEvent(record.type, init);
      target.dispatchEvent(key);
      var done = key.defaultPrevented;
      var typed = init.key;
      var character = typed.length === 1 || (typed.length === 2 && typed.codePointAt(0) > 0xffff);
      if (record.type === "keyup") {
        if (!done && typed === " " && target.tagName === "BUTTON")
          target.click();
      } else if (pastes(init)) {
        pasteKeyRefused = done;
      } else if (done) {
        return;
      } else if (box(target) && character && !init.ctrlKey && !init.metaKey && !init.altKey) {
        edit(target, "insertText", typed);
      } else if (box(target) && (typed === "Backspace" || typed === "Delete")) {
        edit(target, typed === "Backspace" ? "deleteContentBackward" : "deleteContentForward", null);
      } else if (box(target)) {
        moveCaret(target, typed);
      } else if (typed === "Enter" && target.tagName === "BUTTON") {
        target.click();
      }
    } else if (record.type === "beforeinput") {
      if (box(target) && /^(insertText$|delete)/.test(record.inputType))
        edit(target, record.inputType, record.data);
    } else if (record.type === "paste") {
      if (box(target) && !(record.byKey && pasteKeyRefused))
        edit(target, "insertFromPaste", record.text);
    } else if (record.type === "compositionstart" || record.type === "compositionend") {
      target.dispatchEvent(new CompositionEvent(record.type, { bubbles: true, cancelable: true, composed: true,
                                                               data: record.data || "" }));
    } else {
      var Kind = /^pointer/.test(record.type) && typeof PointerEvent === "function" ? PointerEvent : MouseEvent;
      var pointer = new Kind(record.type, init);
      record.target.dispatchEvent(pointer);
      var focusable = record.target.closest && record.target.closest("input, button, [tabindex]");
      if (record.type === "pointerdown")
        mousePressed = false;
      if (record.type === "mousedown")
        mousePressed = true;
      if (focusable && !pointer.defaultPrevented && (record.type === "mousedown" ||
                                                     (record.type === "click" && !mousePressed)))
        focusable.focus();
    }
  }

  // The start, in tasks of its own, each short on a slow phone: the WebAssembly decoded from its
  // base64 (a slice at a time where the browser cannot at once), inflated and compiled off the main
  // thread as the browser can; the presenter's script run; the presenter started a step a task;
  // the held events handed over.
  function later() {
    return new Promise(function (next) { setTimeout(next); });
  }

  function decode(text) {
    // Where the browser decodes base64 into bytes itself, it does it at once, several times faster.
    if (typeof Uint8Array.fromBase64 === "function")
      return Promise.resolve(Uint8Array.fromBase64(text));
    var bytes = new Uint8Array(text.length);
    var length = 0;
    var slice = 1 << 16; // a multiple of 4, so that each slice decodes alone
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

  function inflate(deflated) {
    var inflating;
    try {
      inflating = new DecompressionStream("deflate-raw");
    } catch (unsupported) { // eslint-disable-line no-unused-vars -- a catch has its binding until ES2019
      return later().then(function () {
        return new Function(document.getElementById("inflate").textContent + "\nreturn inflateRaw;")()(deflated);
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

  function next(work) {
    if (performance.now() - taskBegan < shortTask)
      return Promise.resolve().then(work);
    return later().then(function () {
      taskBegan = performance.now();
      return work();
    });
  }

  function start() {
    if (typeof WebAssembly !== "object") {
      startFailed("цей браузер не виконує WebAssembly, а без нього тренажер не працює.");
      return;
    }
    taskBegan = performance.now();
    var wasm = decode(document.getElementById("wasm").textContent.trim()).then(inflate);
    next(function () {
      var TrainerModule = new Function(document.getElementById("presenter").textContent +
                                       "\nreturn TrainerModule;")();
      // Emscripten 3.1.6 hands back the module with a promise of its start in it; later ones a
      // promise of the module.
      var made = TrainerModule({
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
      return made.ready || made;
    }).then(function (presenter) {
      function step() {
        while (presenter.Start()) {
          if (performance.now() - taskBegan >= shortTask)
            return next(step);
        }
        Module = presenter;
        held.splice(0).forEach(handOver);
        performance.mark("trainer-started"); // for the benchmark: the exercise shown, the page usable
      }
      return next(step);
    }).catch(programFailed);
  }

  // The presenter's script is read from the page once the windows are on screen: a script the page
  // ran at once would hold back their first paint. A page opened with "?held" starts only when its
  // test says so, for the tests of what a pupil does before the start.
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
})();
