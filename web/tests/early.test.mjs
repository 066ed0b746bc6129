// What a pupil does before the presenter has started: the page is opened with its start held back
// ("?held"), the pupil types, pastes and taps on the windows already painted, and the start is let
// go. Nothing may reach a box before it; after it, the screen must be the one the same actions give
// on a started page: the digit filter applied, the paste unfiltered, "Далі" checked.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { boxKeys, browserCommands, closeTrainer, copy, engine, focusedId, keydownsPrevented, keydownsSentPrevented,
         keysOfOtherLayouts, launch, model, openBox, openPage, openTrainer, pageUrl, windowsInFront } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const boxes = ['Edit1', 'Edit2', 'Edit3', 'Edit4'];

// What the pupil sees and what the model holds of it: the exercise is drawn anew on each page, so
// the screen is compared by the boxes, the box or message shown, the focus and the windows.
async function screen(page) {
  const { elements, focused } = await model(page);
  return {
    shown: await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), boxes),
    model: boxes.map((box) => elements[box].text),
    focused: [await focusedId(page), focused],
    box: await openBox(page),
    windows: await windowsInFront(page),
  };
}

const click = (selector) => (page) => page.click(selector);
const type = (text) => (page) => page.keyboard.type(text);
const press = (key) => (page) => page.keyboard.press(key);
const tap = (selector) => (page) => page.tap(selector);

const cases = [
  { name: 'typed keys filtered, Tab between the boxes, Backspace, and "Далі" with a box left empty',
    actions: [click('#Edit1'), type('1a2'), press('Tab'), type('3'), press('Tab'), type('x5'), press('Backspace'),
              press('Tab'), press('Tab'), press('Tab'), click('#Button1')] },
  { name: 'a paste stays unfiltered, and "Далі" reads it',
    clipboard: '1x', actions: [click('#Edit1'), type('7'), click('#Edit2'), press('Shift+Insert'), click('#Edit3'),
                               type('5'), press('Tab'), type('4'), click('#Button1')] },
  { name: 'Ctrl+V typed is refused as it is on a started page', clipboard: '9',
    actions: [click('#Edit2'), press('Control+V'), type('8')] },
  { name: 'Enter on a focused "Далі" checks', actions: [click('#Edit4'), type('3'), press('Tab'), press('Enter')] },
  { name: 'taps on a touch screen', touch: true,
    actions: [tap('#Edit3'), type('42'), tap('#Edit1'), type('6'), tap('#Button1')] },
];

async function run(page, { clipboard, actions }) {
  if (clipboard !== undefined)
    await copy(page, clipboard);
  for (const act of actions)
    await act(page);
}

test('what a pupil does before the start reaches the presenter once it has started', async (t) => {
  for (const item of cases) {
    await t.test(item.name, async (t) => {
      if (item.touch && !engine.can.touch)
        return t.skip(`${engine.name}: its driver gives no touch screen`);
      const options = item.touch ? { hasTouch: true, isMobile: true, viewport: { width: 1280, height: 800 } } : {};

      const waited = await openTrainer(browser, options);
      await run(waited, item);
      const expected = await screen(waited);
      await closeTrainer(waited);

      const early = await openPage(browser, pageUrl + '?held', options);
      await run(early, item);
      assert.equal(await early.evaluate(() => 'started' in document.body.dataset), false);
      assert.deepEqual(await early.evaluate((ids) => ids.map((id) => document.getElementById(id).value), boxes),
                       ['', '', '', ''], 'a box took a key by itself before the start');
      await early.evaluate(() => window.TestingStart());
      await early.waitForSelector('body[data-started]');
      assert.deepEqual(await screen(early), expected);
      await closeTrainer(early);
    });
  }
});

// The browser's own keys are the browser's before the start too: none is held back, none prevented.
// A box's keys are held, as every other key is, but for those that paste and copy, which the browser
// is let act on so that the clipboard's text comes as a paste.
test('before the start the browser\'s own keys reach the browser, and a box\'s keys wait for the start', async () => {
  const page = await openPage(browser, pageUrl + '?held');
  await page.click('#Edit1');
  const rows = [...browserCommands.map(([key, keys]) => [key, keys, false]), ...boxKeys];
  const prevented = await keydownsPrevented(page, rows.map(([, keys]) => keys));
  assert.deepEqual(rows.map(([key], i) => [key, prevented[i]]), rows.map(([key, , expected]) => [key, expected]));
  const sent = await keydownsSentPrevented(page, keysOfOtherLayouts);
  assert.deepEqual(sent, keysOfOtherLayouts.filter(([key]) => sent.some(([made]) => made === key))
    .map(([key, init, browsers]) => [key, !browsers && init.code !== 'KeyV']));
  await page.evaluate(() => window.TestingStart());
  await page.waitForSelector('body[data-started]');
  assert.deepEqual(await screen(page), { shown: ['', '', '', ''], model: ['', '', '', ''], focused: ['Edit1', 'Edit1'],
                                         box: null, windows: ['Form1'] });
  await closeTrainer(page);
});
