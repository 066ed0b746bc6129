// The routing of the page's events. The presenter, in C++, handles every event of the page; this
// only routes them to it. It runs in the page's head, before any window is on screen, so that no box
// ever takes a key by itself: what the pupil types, taps or pastes before the presenter has started
// is held (hold.js), in order, and handed to it once it has, as if it came then. An event that the
// presenter fails on is told to the pupil in the page's notice: never a window that silently stops
// answering. Each event the presenter has a use for crosses into it once, as one typed call with
// what the presenter needs of it read here (trainer-module.d.ts), and its answer is done here.
/* global hold, box, tell, heldNow */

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
/** @param {KeyboardEvent} event */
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

/** @param {KeyboardEvent} event */
function editsBox(event) {
  if (/^(Backspace|Delete|Insert|Home|End|Arrow(Left|Right|Up|Down))$/.test(event.key))
    return true;
  var letter = /^[a-z]$/i.test(event.key) ? event.key : /^Key[A-Z]$/.test(event.code) ? event.code.charAt(3) : "";
  return /^[vcxazy]$/i.test(letter);
}

/**
 * @param {Event} event
 * @param {(presenter: TrainerModule) => void} cross
 */
function route(event, cross) {
  if (event.type === "keydown" && browserCommand(/** @type {KeyboardEvent} */ (event)))
    return;
  if (heldNow(event)) {
    hold(event);
    return;
  }
  try {
    cross(/** @type {TrainerModule} */ (Module));
  } catch (error) {
    console.error(error);
    tell("У тренажері сталася помилка (" + error + "). Якщо він перестав відповідати, оновіть " +
         "сторінку: почнеться нове завдання.");
  }
}

// Where on the page a node is, as the presenter knows the windows' parts.
/**
 * @param {EventTarget | null} node
 * @returns {Target}
 */
function targetOf(node) {
  var element = node instanceof Element ? node : null;
  var frame = element && element.closest(".window, dialog");
  var part = element && element.closest("input, button, .titlebar");
  var own = Boolean(element) && element === frame;
  return { window: frame ? frame.id : "", part: part ? part.className : own ? "window" : "",
           name: part ? part.id || part.getAttribute("data-name") || "" : "" };
}

/**
 * @param {Event} event
 * @param {EventAnswer} answer
 */
function answered(event, answer) {
  if (answer.prevent)
    event.preventDefault();
}

// A key that the presenter let through at its keydown types its own text: its beforeinput, which
// comes before the key is let go, is not filtered again. A phone's keyboard types with no key, or
// with one it names "Unidentified" or "Process", whose text is filtered as it comes.
/** @type {string | null} */
var keyLetThrough = null;
var altAlone = false; // Alt is down, and no other key since
var dragging = false; // a window follows the pointer

/**
 * Each event of the type, once the presenter has started, crosses into it as `cross` reads it.
 * @template {keyof DocumentEventMap} K
 * @param {K} type
 * @param {(presenter: TrainerModule, event: DocumentEventMap[K]) => void} cross
 */
function routeAll(type, cross) {
  document.addEventListener(type, function (event) {
    route(event, function (presenter) {
      cross(presenter, event);
    });
  }, true);
}

routeAll("keydown", function (presenter, event) {
  var key = typeof event.key === "string" ? event.key : "";
  altAlone = key === "Alt";
  var answer = presenter.KeyDown({ key: key, ctrl: event.ctrlKey, alt: event.altKey, shift: event.shiftKey,
                                   meta: event.metaKey, target: targetOf(event.target) });
  keyLetThrough = answer.prevent ? null : key;
  answered(event, answer);
});
routeAll("keyup", function (presenter, event) {
  if (altAlone && event.key === "Alt")
    presenter.AltUp();
  altAlone = false;
  keyLetThrough = null;
});
// Only a text typed is filtered: pastes, drops and deletions are other kinds of input.
routeAll("beforeinput", function (presenter, event) {
  var typedByKey = keyLetThrough;
  keyLetThrough = null;
  var entry = box(event.target);
  if (entry && event.inputType === "insertText" && typeof event.data === "string" && event.data !== typedByKey)
    answered(event, presenter.BeforeInput({ box: entry.id, text: event.data }));
});
routeAll("input", function (presenter, event) {
  var entry = box(event.target);
  if (!entry)
    return;
  var shown = presenter.Input({ box: entry.id, text: entry.value }).text;
  if (entry.value !== shown)
    entry.value = shown;
});
routeAll("compositionstart", function (presenter, event) {
  var entry = box(event.target);
  if (entry)
    presenter.CompositionStart({ box: entry.id, before: entry.value.slice(0, Number(entry.selectionStart)),
                                 after: entry.value.slice(Number(entry.selectionEnd)) });
});
routeAll("compositionend", function (presenter, event) {
  var entry = box(event.target);
  if (entry)
    presenter.CompositionEnd({ box: entry.id, text: typeof event.data === "string" ? event.data : "" });
});
routeAll("mousedown", function (presenter, event) {
  answered(event, presenter.MouseDown(targetOf(event.target)));
});
routeAll("pointerdown", function (presenter, event) {
  if (presenter.PointerDown({ target: targetOf(event.target), x: event.clientX, y: event.clientY,
                              pointer: event.pointerId }).drags)
    dragging = true;
});
// The pointer's moves matter only to a window it drags.
routeAll("pointermove", function (presenter, event) {
  if (dragging)
    presenter.PointerMove({ x: event.clientX, y: event.clientY });
});
/** @param {TrainerModule} presenter */
function pointerUp(presenter) {
  if (!dragging)
    return;
  dragging = false;
  presenter.PointerUp();
}
routeAll("pointerup", pointerUp);
routeAll("pointercancel", pointerUp);
routeAll("click", function (presenter, event) {
  presenter.Click(targetOf(event.target));
});
routeAll("focusin", function (presenter, event) {
  presenter.FocusIn(targetOf(event.target));
});
routeAll("focusout", function (presenter, event) {
  if (/** @type {FocusEvent} */ (event).relatedTarget === null)
    presenter.FocusLost();
});
routeAll("close", function (presenter) {
  presenter.BoxClosed();
});
/** @param {Event} event */
function resized(event) {
  route(event, function (presenter) {
    presenter.Resized();
  });
}
window.addEventListener("resize", resized);
// A phone's on-screen keyboard narrows the visual viewport only.
if (window.visualViewport)
  window.visualViewport.addEventListener("resize", resized);

// The page going away ends the LMS's session; a page still starting has none yet.
window.addEventListener("pagehide", function (event) {
  if (Module)
    route(event, function (presenter) {
      presenter.PageHidden();
    });
});
// The end page's "Почати знову" starts the trainer again, as a reload does.
document.addEventListener("click", function (event) {
  if (event.target instanceof Element && event.target.closest("#restart"))
    location.reload();
});

document.addEventListener("paste", function (event) {
  if (heldNow(event))
    hold(event);
}, true);
