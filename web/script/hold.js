// The pupil's input before the presenter has started: held, in order, from the first key, and
// handed over to the presenter once it has.
/* exported hold, handOverHeld */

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

function handOverHeld() {
  held.splice(0).forEach(handOver);
}
