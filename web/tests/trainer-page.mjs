// What the page's tests share: a browser engine (browser.mjs) with a fresh trainer page in it, the pupil's
// actions (typing key by key, pasting, clicking), the model read through the presenter's testing
// entry points, and a watch for any page or console error, which fails the test.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { fractionalSum } from './tables.mjs';

export const pageUrl = 'file://' + process.env.TRAINER_PAGE;

export { fractionalSum, focusCases, reducibleSum, speech, wholeSum, workedExamples } from './tables.mjs';
export { engine, launch } from './browser.mjs';

// The page served by a static host of the test's own on the loopback address, at a free port, with
// the `headers` given (`html` in place of the built page's text), and the test's own pages beside it
// (`beside`: each page's text by its path, a query after it left out); any other address is not
// found. Gives the page's address, the addresses asked for, and close().
export async function servePage({ headers = {}, html = readFileSync(process.env.TRAINER_PAGE), beside = {} } = {}) {
  const requested = [];
  const server = createServer((request, response) => {
    requested.push(request.url);
    const path = request.url.replace(/\?.*/, '');
    const found = path === '/trainer.html' ? html : beside[path];
    response.writeHead(found === undefined ? 404 : 200,
                       { 'Content-Type': 'text/html; charset=utf-8', ...(path === '/trainer.html' ? headers : {}) });
    response.end(found ?? '');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/trainer.html`, requested,
           close: () => new Promise((resolve) => {
             server.close(resolve);
             server.closeAllConnections();
           }) };
}

// A new tab with the page loaded; `options` are the tab's (viewport, touch).
export async function openPage(browser, url = pageUrl, options = {}) {
  const page = await browser.newTab(options);
  await page.goto(url);
  return page;
}

// A new tab with the trainer started.
export async function openTrainer(browser, { url = pageUrl, ...options } = {}) {
  const page = await openPage(browser, url, options);
  await page.waitForSelector('body[data-started]');
  return page;
}

export async function reloadTrainer(page) {
  await page.reload();
  await page.waitForSelector('body[data-started]');
}

// Ends the tab; no error may have happened in it.
export async function closeTrainer(page) {
  const problems = await page.problemsSeen();
  await page.end();
  assert.deepEqual(problems, []);
}

export async function setExercise(page, example) {
  await page.evaluate((numbers) => Module.TestingSetExercise(...numbers), example.exercise);
}

export function model(page) {
  return page.evaluate(() => Module.TestingModel());
}

// Clicks into the box, selects its text and types over it key by key, as a pupil does.
export async function typeInto(page, box, text) {
  await page.click(`#${box}`);
  await page.$eval(`#${box}`, (input) => input.select());
  if (text === '')
    await page.keyboard.press('Backspace');
  else
    await page.keyboard.type(text);
}

// Puts the text into the box as a paste does: the key filter never sees it.
export async function paste(page, box, text) {
  await page.$eval(`#${box}`, (input, pasted) => {
    input.value = pasted;
    input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: pasted }));
  }, text);
}

// Puts the text on the clipboard as a pupil does: selected in a text field of its own, and Ctrl+C.
export async function copy(page, text) {
  await page.evaluate((copied) => {
    const field = document.body.appendChild(document.createElement('textarea'));
    field.id = 'copied';
    field.value = copied;
    field.select();
  }, text);
  await page.keyboard.press('Control+C');
  await page.evaluate(() => document.getElementById('copied').remove());
}

// Types a step's entries and clicks its "Далі".
export async function passStep(page, step) {
  for (const [box, text] of Object.entries(step.entries))
    await typeInto(page, box, text);
  await page.click(`#${step.button}`);
}

export async function passSteps(page, example, count = example.steps.length) {
  for (const step of example.steps.slice(0, count))
    await passStep(page, step);
}

export function isShown(page, selector) {
  return page.$eval(selector, (element) => element.checkVisibility());
}

// The open message or error box, or null.
export function openBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    return box && { id: box.id, caption: box.querySelector('.caption').textContent,
                    text: box.querySelector('.text').textContent, buttons: [...box.querySelectorAll('button')].map((b) => b.textContent) };
  });
}

// Every control of the trainer window shows its element's text and visibility in the model.
export async function assertControlsShowModel(page) {
  const mismatches = await page.evaluate(() => {
    const found = [];
    const { elements } = Module.TestingModel();
    for (const [name, element] of Object.entries(elements)) {
      const control = document.getElementById(name);
      const shown = name === 'Image1' ? '' : control.tagName === 'INPUT' ? control.value : control.textContent;
      if (control.hidden === element.visible)
        found.push(`${name}: visible ${!control.hidden}, the model ${element.visible}`);
      if (name !== 'Image1' && shown !== element.text)
        found.push(`${name}: shows ${JSON.stringify(shown.slice(0, 40))}, the model ${JSON.stringify(element.text.slice(0, 40))}`);
    }
    return found;
  });
  assert.deepEqual(mismatches, []);
}

// The visible windows, front first.
export function windowsInFront(page) {
  return page.evaluate(() => [...document.querySelectorAll('.window:not([hidden])')]
    .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex)).map((w) => w.id));
}

// The trainer has ended: no window on the desk, which says so in a status region, with the word of
// results saved only where an LMS took them (`saved`), and the focus on "Почати знову".
export async function assertEnded(page, { saved = false } = {}) {
  assert.deepEqual(await windowsInFront(page), []);
  assert.deepEqual(await page.evaluate(() => {
    const region = document.querySelector('#desk [role="status"]');
    return { heading: region.querySelector('h2').textContent, saved: region.querySelector('#saved').checkVisibility(),
             shown: region.querySelector('h2').checkVisibility(), focused: document.activeElement.textContent };
  }), { heading: 'Тренажер закрито.', saved, shown: true, focused: 'Почати знову' });
}

export function focusedId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.id);
}

// Opens each window and box the trainer opens, one after another, as a pupil comes to them in an
// exercise of fractionalSum set from its start: Form2 and Form3 by a wrong step, the message by a
// missing entry, the error box by a zero divisor, Form4 by the last step with the page scrolled down
// to it, and then Form6 and Form5 from the menu, with the chain worked to its end. Yields each one's
// id while it is open, and closes it when asked for the next.
export async function* windowsInTurn(page) {
  const [step1, step2, step3, step4, step5] = fractionalSum.steps;
  await setExercise(page, fractionalSum);
  await passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
  yield 'Form2';
  await page.click('#Form2 .close');
  await passStep(page, step1);
  await passStep(page, { ...step2, entries: { ...step2.entries, Edit5: '24' } });
  yield 'Form3';
  await page.click('#Form3 .close');
  await passStep(page, step2);
  await page.click(`#${step3.button}`);
  yield 'MessageBox';
  await page.keyboard.press('Enter');
  await passStep(page, step3);
  await paste(page, 'Edit16', '0');
  await paste(page, 'Edit15', step4.entries.Edit15);
  await page.click(`#${step4.button}`);
  yield 'ErrorBox';
  await page.keyboard.press('Enter');
  await paste(page, 'Edit16', step3.copies.Edit16);
  await passStep(page, step4);
  // The pupil has the chain's end in view, wherever the browser scrolled to each box.
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await passStep(page, step5);
  yield 'Form4';
  await page.click('#Form4 .close');
  for (const [item, window] of [['N1', 'Form6'], ['N2', 'Form5']]) {
    await page.click(`#${item}`);
    yield window;
    await page.click(`#${window} .close`);
  }
}

// The browser's own commands, each as a pupil presses it: the page leaves every one to the browser,
// wherever the focus is and before the start too.
export const browserCommands = [
  ['zoom in, Ctrl+=', 'Control+Equal'], ['zoom in, Ctrl++', 'Control+Shift+Equal'], ['zoom out, Ctrl+-', 'Control+Minus'],
  ['zoom reset, Ctrl+0', 'Control+Digit0'], ['zoom in on the keypad', 'Control+NumpadAdd'],
  ['zoom out on the keypad', 'Control+NumpadSubtract'], ['zoom in on a Mac, Command+=', 'Meta+Equal'],
  ['find, Ctrl+F', 'Control+KeyF'], ['reload, Ctrl+R', 'Control+KeyR'], ['reload, F5', 'F5'], ['full screen, F11', 'F11'],
  ['a new tab, Ctrl+T', 'Control+KeyT'], ['a new window, Ctrl+N', 'Control+KeyN'],
  ['a private window, Ctrl+Shift+N', 'Control+Shift+KeyN'], ['back, Alt+Left', 'Alt+ArrowLeft'],
  ['forward, Alt+Right', 'Alt+ArrowRight'], ['close the tab, Ctrl+W', 'Control+KeyW'], ['close the tab, Ctrl+F4', 'Control+F4'],
];

// A box's own editing shortcuts, which the desktop's box has as control characters, and characters
// the digit filter refuses: an entry box keeps them from the browser. Before the start the keys that
// paste and copy go to the browser, so that the clipboard's text comes in a paste event (the third
// column: whether the page prevents the key then).
export const boxKeys = [
  ['paste, Ctrl+V', 'Control+KeyV', false], ['copy, Ctrl+C', 'Control+KeyC', false], ['cut, Ctrl+X', 'Control+KeyX', true],
  ['select all, Ctrl+A', 'Control+KeyA', true], ['undo, Ctrl+Z', 'Control+KeyZ', true],
  ['redo, Ctrl+Shift+Z', 'Control+Shift+KeyZ', true], ['redo, Ctrl+Y', 'Control+KeyY', true],
  ['paste on a Mac, Command+V', 'Meta+KeyV', false], ['select all on a Mac, Command+A', 'Meta+KeyA', true],
  ['a letter', 'KeyA', true], ['a plus sign', 'Shift+Equal', true], ['a minus sign', 'Minus', true], ['a space', 'Space', true],
];

// Keys from layouts and keyboards the drivers cannot press, as the browser gives them (the third
// column: whether the page leaves the key to the browser when a box has the focus); they are sent
// into the page as events of their own, which the page meets as it meets a pressed key.
export const keysOfOtherLayouts = [
  ['Ctrl+V on a Ukrainian layout', { key: 'м', code: 'KeyV', ctrlKey: true }, false],
  ['Ctrl+F on a Ukrainian layout', { key: 'а', code: 'KeyF', ctrlKey: true }, true],
  ['Ctrl+A on a French layout, on the key of a US Q', { key: 'a', code: 'KeyQ', ctrlKey: true }, false],
  ['Ctrl+Q on a French layout, on the key of a US A', { key: 'q', code: 'KeyA', ctrlKey: true }, true],
  ['"@" typed with AltGr, which comes with Ctrl and Alt', { key: '@', code: 'KeyQ', ctrlKey: true, altKey: true, modifierAltGraph: true }, false],
];

// Whether the page prevented the keydown of each key pressed, as a listener on the window reads it
// after every one of the page's own; the listener then keeps the browser from acting on the key, so
// that the tab stays as it was (no reload, no new tab, no find bar, no zoom).
export async function keydownsPrevented(page, keys) {
  await page.evaluate(() => {
    if (window.testingKeydowns)
      return;
    window.testingKeydowns = [];
    addEventListener('keydown', (event) => {
      if (!event.isTrusted)
        return;
      if (!['Control', 'Alt', 'Meta', 'Shift'].includes(event.key))
        window.testingKeydowns.push(event.defaultPrevented);
      event.preventDefault();
    });
  });
  const prevented = [];
  for (const key of keys) {
    await page.keyboard.press(key);
    const seen = await page.evaluate(() => window.testingKeydowns.splice(0));
    prevented.push(seen.length === 1 ? seen[0] : `${seen.length} keydowns`);
  }
  return prevented;
}

// The same for keys sent as events into the focused element, by their names: those of the rows given
// that the engine can make (WebKit makes no event with AltGr, which no system of its sends with Ctrl
// and Alt).
export async function keydownsSentPrevented(page, rows) {
  const prevented = await page.evaluate((inits) => inits.map((init) => {
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, composed: true, ...init });
    if (init.modifierAltGraph && !event.getModifierState('AltGraph'))
      return null;
    (document.activeElement ?? document.body).dispatchEvent(event);
    return event.defaultPrevented;
  }), rows.map(([, init]) => init));
  return rows.map(([name], i) => [name, prevented[i]]).filter(([, made]) => made !== null);
}
