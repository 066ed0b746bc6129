// The keyboard in the page: the digit filter on typed keys (a paste stays unfiltered), the tab order
// among the visible boxes and buttons, and a whole exercise solved without the mouse.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, copy, focusedId, fractionalSum, launch, model, openBox, openTrainer, passSteps, reducibleSum,
         setExercise, windowsInFront, workedExamples } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

async function boxText(page, box) {
  return page.$eval(`#${box}`, (input) => input.value);
}

const keys = [
  ['a Latin letter', 'a', ''],
  ['a minus sign', '-', ''],
  ['a plus sign', '+', ''],
  ['a space', ' ', ''],
  ['a full stop', '.', ''],
  ['Enter', 'Enter', ''],
  ['a digit', '0', '0'],
  ['another digit', '9', '9'],
  ['a keypad digit', 'Shift+Numpad7', '7'], // the keypad's "7" with Num Lock on
  ['the keypad without Num Lock: Home', 'Numpad7', ''],
  ['Shift with a digit key types its sign', 'Shift+Digit1', ''],
];

test('typed keys: only digits and Backspace reach a box', async (t) => {
  const page = await openTrainer(browser);
  for (const [name, key, typed] of keys) {
    await t.test(name, async () => {
      await page.$eval('#Edit1', (input) => { input.value = ''; input.dispatchEvent(new Event('input', { bubbles: true })); });
      await page.focus('#Edit1');
      await page.keyboard.press(key);
      assert.equal(await boxText(page, 'Edit1'), typed);
      assert.equal((await model(page)).elements.Edit1.text, typed);
    });
  }
  await t.test('letters an input method or a phone\'s keyboard types', async () => {
    await page.keyboard.type('жx');
    assert.equal(await boxText(page, 'Edit1'), '');
  });
  await t.test('Backspace deletes', async () => {
    await page.keyboard.type('12');
    await page.keyboard.press('Backspace');
    assert.equal(await boxText(page, 'Edit1'), '1');
  });
  await closeTrainer(page);
});

test('Ctrl+V typed is refused; a paste by Shift+Insert is not filtered', async () => {
  const page = await openTrainer(browser);
  await copy(page, 'x5');
  await page.focus('#Edit2');
  await page.keyboard.press('Control+V');
  assert.equal(await boxText(page, 'Edit2'), '');
  await page.keyboard.press('Shift+Insert');
  assert.equal(await boxText(page, 'Edit2'), 'x5');
  assert.equal((await model(page)).elements.Edit2.text, 'x5');
  await closeTrainer(page);
});

// Tab goes round what is visible in the tab order; once a road has reached step 6 of
// 1 1/2 + 1 1/6, that is every box and Button6.
const tabOrderAtStep6 = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10',
                         'Edit11', 'Edit12', 'Edit13', 'Edit14', 'Edit15', 'Edit16', 'Edit17', 'Edit18', 'Edit19',
                         'Edit20', 'Edit21', 'Edit22', 'Button6'];

test('the tab order, forwards and backwards, among the visible boxes and buttons only', async () => {
  const page = await openTrainer(browser);
  assert.equal(await focusedId(page), 'Edit1'); // the start
  const start = [];
  for (let i = 0; i < 6; ++i) {
    start.push(await focusedId(page));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(start, ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Button1', 'Edit1']);

  await setExercise(page, reducibleSum);
  await passSteps(page, reducibleSum, 5);
  assert.equal(await focusedId(page), 'Edit20'); // focused by step 5
  await page.focus('#Edit1');
  const forwards = [];
  for (let i = 0; i <= tabOrderAtStep6.length; ++i) {
    forwards.push(await focusedId(page));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(forwards, [...tabOrderAtStep6, 'Edit1']);
  await page.focus('#Button6');
  const backwards = [];
  for (let i = 0; i <= tabOrderAtStep6.length; ++i) {
    backwards.push(await focusedId(page));
    await page.keyboard.press('Shift+Tab');
  }
  assert.deepEqual(backwards, [...[...tabOrderAtStep6].reverse(), 'Button6']);
  await closeTrainer(page);
});

test('a box reached by Tab has its text selected, so that typing replaces it', async () => {
  const page = await openTrainer(browser);
  await page.keyboard.type('77');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.type('7');
  assert.equal(await boxText(page, 'Edit1'), '7');
  await closeTrainer(page);
});

test('step 4 hides its own focused button; Tab then goes on from the start of the order', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  await passSteps(page, fractionalSum, 3);
  await page.keyboard.type('43'); // Edit15, focused by step 3
  await page.focus('#Button4');
  await page.keyboard.press('Space');
  assert.equal((await model(page)).elements.Button5.visible, true);
  assert.notEqual(await focusedId(page), 'Button4');
  await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), 'Edit1');
  await closeTrainer(page);
});

// Presses Tab until the control has the focus, as a pupil without a mouse does.
async function tabTo(page, id) {
  for (let presses = 0; presses < 40 && (await focusedId(page)) !== id; ++presses)
    await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), id);
}

for (const [index, example] of workedExamples.entries()) {
  test(`${example.name} by the keyboard alone, and "Так" by Enter`, async () => {
    const page = await openTrainer(browser);
    await setExercise(page, example);
    for (const [number, step] of example.steps.entries()) {
      for (const [box, text] of Object.entries(step.entries)) {
        await tabTo(page, box);
        await page.keyboard.type(text);
      }
      await tabTo(page, step.button);
      await page.keyboard.press((number + index) % 2 ? 'Enter' : 'Space');
      assert.equal(await openBox(page), null);
    }
    assert.equal((await windowsInFront(page))[0], 'Form4');
    await page.keyboard.press('Enter');
    assert.deepEqual((await windowsInFront(page)).slice(0, 2), ['Form1', 'Form4']);
    assert.equal((await model(page)).elements.Button1.visible, true);
    await closeTrainer(page);
  });
}

test('the menu by the keyboard: Alt opens the bar, the arrows move along it, Enter opens, Escape leaves', async () => {
  const page = await openTrainer(browser);
  await page.keyboard.type('7');
  await page.keyboard.press('Alt');
  assert.equal(await focusedId(page), 'N1');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focusedId(page), 'N2');
  await page.keyboard.press('Escape');
  assert.equal(await focusedId(page), 'Edit1');
  assert.equal((await model(page)).elements.Edit1.text, '7');
  await page.keyboard.press('Alt');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.equal((await windowsInFront(page))[0], 'Form5');
  await page.click('#Form1 .titlebar', { position: { x: 800, y: 10 } });
  await page.keyboard.press('Alt');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focusedId(page), 'N3');
  await page.keyboard.press('Space');
  assert.deepEqual(await windowsInFront(page), []);
  await closeTrainer(page);
});
