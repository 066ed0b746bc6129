// The pupil's input before the presenter has started: held, in order, from the first key, and
// handed over to the presenter once it has.
/* exported hold, box, handOverHeld, heldNow */

/**
 * What the presenter reads of a key, as a held key keeps it.
 * @typedef {{ key?: string, code?: string, ctrlKey?: boolean, shiftKey?: boolean, altKey?: boolean,
 *             metaKey?: boolean }} KeyFields
 */
/**
 * An event held: its type and what is handed over of it.
 * @typedef {{ type: string, fields?: { [name: string]: unknown }, text?: string, byKey?: boolean,
 *             inputType?: string, data?: string | null, target?: EventTarget | null }} HeldEvent
 */

// What the pupil did before the start, each with what the presenter reads of it. The box and
// caret it went to are those of the moment it is handed over: a Tab held before a digit moves the
// focus first, as it would have.
/** @type {HeldEvent[]} */
var held = [];
/** @type {{ box: HTMLInputElement, value: string } | null} */
var composedFrom = null; // a held composition cannot be refused while it lasts: it is undone at its end

var keyFields = ["key", "code", "location", "repeat", "ctrlKey", "shiftKey", "altKey", "metaKey"];
var pointerFields = ["clientX", "clientY", "screenX", "screenY", "button", "buttons", "detail", "ctrlKey",
                     "shiftKey", "altKey", "metaKey", "pointerId", "pointerType", "isPrimary", "width",
                     "height", "pressure"];

/**
 * @param {Event} event
 * @param {string[]} names
 */
function fields(event, names) {
  /** @type {{ [name: string]: unknown }} */
  var copy = {};
  var source = /** @type {{ [name: string]: unknown }} */ (/** @type {unknown} */ (event));
  names.forEach(function (name) {
    if (name in event)
      copy[name] = source[name];
  });
  return copy;
}

// The keys that paste: the browser is let to paste, so that the text comes in the paste event.
/** @param {KeyFields} event */
function pastes(event) {
  return ((event.ctrlKey || event.metaKey) && event.code === "KeyV") ||
         (event.shiftKey && event.key === "Insert") || event.key === "Paste";
}

// The keys that copy change nothing, and what they copy may be pasted before the start.
/** @param {KeyFields} event */
function copies(event) {
  return ((event.ctrlKey || event.metaKey) && event.code === "KeyC") || (event.ctrlKey && event.key === "Insert");
}

/** @param {Event} event */
function hold(event) {
  var type = event.type;
  var key = /** @type {KeyboardEvent} */ (event);
  if (type === "keydown" && (pastes(key) || copies(key))) {
    held.push({ type: type, fields: fields(event, keyFields) });
    return;
  }
  var composing = box(event.target);
  if (type === "compositionstart" && composing) {
    composedFrom = { box: composing, value: composing.value };
  } else if (type === "compositionend" && composedFrom) {
    composedFrom.box.value = composedFrom.value;
    composedFrom = null;
  }
  // A press on a box or a button is let give it the focus, so that a paste has somewhere to go;
  // a pointer's press is let be, and its mouse press, held, keeps the focus where it is.
  var focusing = type === "mousedown" && event.target instanceof Element && event.target.closest("input, button");
  if (event.cancelable && !/^pointer/.test(type) && !focusing)
    event.preventDefault();
  if (type === "paste") {
    var previous = held[held.length - 1];
    var clipboard = /** @type {ClipboardEvent} */ (event).clipboardData;
    held.push({ type: type, text: clipboard ? clipboard.getData("text/plain") : "",
                byKey: Boolean(previous && previous.type === "keydown" && pastes(previous.fields || {})) });
  } else if (type === "keydown" || type === "keyup") {
    held.push({ type: type, fields: fields(event, keyFields) });
  } else if (type === "beforeinput") {
    var input = /** @type {InputEvent} */ (event);
    held.push({ type: type, inputType: input.inputType, data: input.data });
  } else if (type === "compositionstart" || type === "compositionend") {
    held.push({ type: type, data: /** @type {CompositionEvent} */ (event).data });
  } else if (/^(mouse|pointer)|^click$/.test(type)) {
    held.push({ type: type, target: event.target, fields: fields(event, pointerFields) });
  }
  // Focus, input, resize and a box's close follow from the held events, or from the start itself.
}

// Handing the held events over: each is dispatched again, so that the presenter meets it where
// it meets any other, and what the browser would have done with it, had the presenter let it, is
// done here: the text typed, deleted or pasted, the caret moved, the focus taken, the button pressed.
/**
 * @param {EventTarget | null} element
 * @returns {HTMLInputElement | null}
 */
function box(element) {
  return element instanceof HTMLInputElement ? element : null;
}

/**
 * @param {HTMLInputElement} input
 * @param {string} inputType
 * @param {string | null | undefined} data
 */
function edit(input, inputType, data) {
  var before = new InputEvent("beforeinput", { bubbles: true, cancelable: true, composed: true,
                                               inputType: inputType, data: data });
  input.dispatchEvent(before);
  if (before.defaultPrevented)
    return;
  var value = input.value;
  var start = /** @type {number} */ (input.selectionStart);
  var end = /** @type {number} */ (input.selectionEnd);
  if (start === end && inputType === "deleteContentBackward")
    start = Math.max(0, start - 1);
  else if (start === end && inputType === "deleteContentForward")
    end = Math.min(value.length, end + 1);
  var inserted = data || "";
  input.value = value.slice(0, start) + inserted + value.slice(end);
  input.setSelectionRange(start + inserted.length, start + inserted.length);
  input.dispatchEvent(new InputEvent("input", { bubbles: true, composed: true, inputType: inputType, data: data }));
}

/**
 * @param {HTMLInputElement} input
 * @param {string} key
 */
function moveCaret(input, key) {
  var start = /** @type {number} */ (input.selectionStart);
  var end = /** @type {number} */ (input.selectionEnd);
  var at = /** @type {{ [key: string]: number | undefined }} */ ({ ArrowLeft: Math.max(0, start - 1), ArrowRight: end + 1,
                                                                    Home: 0, End: input.value.length })[key];
  if (at !== undefined)
    input.setSelectionRange(at, at);
}

var pasteKeyRefused = false;
var mousePressed = false; // a tap gives no mousedown once its pointerdown was held

/** @param {HeldEvent} record */
function handOver(record) {
  var target = /** @type {HTMLElement} */ (document.activeElement || document.body);
  var entry = box(target);
  var init = Object.assign({ bubbles: true, cancelable: true, composed: true, view: window }, record.fields);
  if (record.type === "keydown" || record.type === "keyup") {
    var key = new KeyboardEvent(record.type, init);
    target.dispatchEvent(key);
    var done = key.defaultPrevented;
    var typed = key.key;
    var character = typed.length === 1 || (typed.length === 2 && Number(typed.codePointAt(0)) > 0xffff);
    if (record.type === "keyup") {
      if (!done && typed === " " && target.tagName === "BUTTON")
        target.click();
    } else if (pastes(key)) {
      pasteKeyRefused = done;
    } else if (done) {
      return;
    } else if (entry && character && !key.ctrlKey && !key.metaKey && !key.altKey) {
      edit(entry, "insertText", typed);
    } else if (entry && (typed === "Backspace" || typed === "Delete")) {
      edit(entry, typed === "Backspace" ? "deleteContentBackward" : "deleteContentForward", null);
    } else if (entry) {
      moveCaret(entry, typed);
    } else if (typed === "Enter" && target.tagName === "BUTTON") {
      target.click();
    }
  } else if (record.type === "beforeinput") {
    if (entry && record.inputType && /^(insertText$|delete)/.test(record.inputType))
      edit(entry, record.inputType, record.data);
  } else if (record.type === "paste") {
    if (entry && !(record.byKey && pasteKeyRefused))
      edit(entry, "insertFromPaste", record.text);
  } else if (record.type === "compositionstart" || record.type === "compositionend") {
    target.dispatchEvent(new CompositionEvent(record.type, { bubbles: true, cancelable: true, composed: true,
                                                             data: record.data || "" }));
  } else {
    var Kind = /^pointer/.test(record.type) && typeof PointerEvent === "function" ? PointerEvent : MouseEvent;
    var pointer = new Kind(record.type, init);
    var pressed = /** @type {EventTarget} */ (record.target);
    pressed.dispatchEvent(pointer);
    var focusable = pressed instanceof Element ? /** @type {HTMLElement | null} */ (pressed.closest("input, button, [tabindex]")) : null;
    if (record.type === "pointerdown")
      mousePressed = false;
    if (record.type === "mousedown")
      mousePressed = true;
    if (focusable && !pointer.defaultPrevented && (record.type === "mousedown" ||
                                                   (record.type === "click" && !mousePressed)))
      focusable.focus();
  }
}

// The held events go over a task each, every one after the browser has drawn what the one before
// it did: what the browser does between two events comes between them, as it would have (the focus
// leaving a box that the event before hid, a closed box's close event, on which the presenter gives
// the focus back). What the pupil does meanwhile waits behind them. Resolved once all have gone.
var handingOver = false;

/** @returns {Promise<void>} */
function handOverHeld() {
  return new Promise(function (done) {
    function next() {
      var record = held.shift();
      if (!record) {
        done();
        return;
      }
      handingOver = true;
      try {
        handOver(record);
      } finally {
        handingOver = false;
      }
      requestAnimationFrame(function () { setTimeout(next); });
    }
    next();
  });
}

// The kinds of event that the hold keeps: what the pupil does. Focus, input, resize and a box's
// close follow from them, or from the start itself.
/** @param {string} type */
function keeps(type) {
  return /^(key(down|up)|beforeinput|paste|composition(start|end)|mouse|pointer)|^click$/.test(type);
}

// Whether the event waits in the hold: any before the start, and what the pupil does while the
// events held before it are still being handed over.
/** @param {Event} event */
function heldNow(event) {
  return !Module || (held.length > 0 && !handingOver && keeps(event.type));
}
