// The routing of the page's events. The presenter, in C++, handles every event of the page; this
// only routes them to it. It runs in the page's head, before any window is on screen, so that no box
// ever takes a key by itself: what the pupil types, taps or pastes before the presenter has started
// is held (hold.js), in order, and handed to it once it has, as if it came then. An event that the
// presenter fails on is told to the pupil in the page's notice: never a window that silently stops
// answering.
/* global hold, tell */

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
