// Wrong answers, missing entries and failed checks in the page: the help windows, the message box and
// the error box, with the same texts and the same results as on the desktop, whatever is pasted.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { assertControlsShowModel, closeTrainer, focusedId, fractionalSum, launch, model, openBox, openTrainer,
         passStep, reloadTrainer, passSteps, paste, setExercise, typeInto, windowsInFront } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const [step1, step2] = fractionalSum.steps;
const notAnInteger = (text) => `'${text}' is not a valid integer value.`;

test('wrong answers open the help windows once, and raise them again', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  // 14/6 for 2 1/3: the denominators must be the exercise's.
  await passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
  assert.deepEqual(await windowsInFront(page), ['Form2', 'Form1']);
  assert.equal(await page.$eval('#Form2 .caption', (c) => c.textContent), 'Перетворення мішаного числа у неправильний дріб');
  // The help window stands over the button: the pupil brings the trainer window to the front.
  await page.click('#Form1 .titlebar', { position: { x: 800, y: 10 } });
  assert.deepEqual(await windowsInFront(page), ['Form1', 'Form2']);
  await page.click('#Button1'); // still wrong
  assert.deepEqual(await windowsInFront(page), ['Form2', 'Form1']);
  assert.equal(await page.evaluate(() => document.querySelectorAll('#Form2').length), 1);

  await page.click('#Form2 .close');
  await passStep(page, step1);
  // 24 for 3 and 4 is a common multiple, not the least.
  await passStep(page, { ...step2, entries: { ...step2.entries, Edit5: '24' } });
  assert.deepEqual(await windowsInFront(page), ['Form3', 'Form1']);
  await page.click('#Form1 .titlebar', { position: { x: 800, y: 10 } });
  await page.click('#Button2');
  assert.deepEqual(await windowsInFront(page), ['Form3', 'Form1']);
  assert.deepEqual(await page.$$eval('#Form2 .label', (labels) => labels.map((l) => l.textContent)),
                   ['Перетворення  мішаного  числа у неправильний дріб', '5', '3', '7', '7*5+3', '7', '38', '7']);
  await closeTrainer(page);
});

for (const key of ['Enter', 'Escape']) {
  test(`a missing entry: the message, dismissed by ${key}, and the focus on the first empty box`, async () => {
    const page = await openTrainer(browser);
    await setExercise(page, fractionalSum);
    await typeInto(page, 'Edit1', '7');
    await typeInto(page, 'Edit3', '5');
    const before = await model(page);
    await page.click('#Button1');
    assert.deepEqual(await openBox(page), { id: 'MessageBox', caption: 'trainer', text: 'Не всі дані введені', buttons: ['OK'] });
    await page.keyboard.press(key);
    assert.equal(await openBox(page), null);
    assert.equal(await focusedId(page), 'Edit2');
    assert.deepEqual(await model(page), { ...before, focused: 'Edit2' });
    await closeTrainer(page);
  });
}

// What step 1 of 2 1/3 + 1 1/4 makes of a text pasted into Edit1, where 7 is right: the same as the
// desktop's reading of it.
const pastes = [
  ['leading spaces', '  7', 'passed'],
  ['leading zeros', '007', 'passed'],
  ['a plus sign', '+7', 'passed'],
  ['hexadecimal with $', '$7', 'passed'],
  ['hexadecimal with 0x', '0x7', 'passed'],
  ['a minus sign', '-7', 'Form2'],
  ['the 32-bit pattern of -1', '$FFFFFFFF', 'Form2'],
  ['the largest value', '2147483647', 'Form2'],
  ['one above the largest', '2147483648', notAnInteger('2147483648')],
  ['a sign before a hexadecimal prefix', '-$7', notAnInteger('-$7')],
  ['a trailing space', '7 ', notAnInteger('7 ')],
  ['only spaces', '   ', notAnInteger('   ')],
  ['a tab', '\t7', notAnInteger('\t7')],
  ['a decimal fraction', '7.0', notAnInteger('7.0')],
  ['letters', 'сім', notAnInteger('сім')],
  ['a fullwidth digit', '７', notAnInteger('７')],
  ['an emoji', '7😀', notAnInteger('7😀')],
  ['a null character', '7\u0000', notAnInteger('7\u0000')],
  ['nothing', '', 'message'],
];

test('pasted texts get the desktop\'s answer, and a failed check leaves the screen as it was', async (t) => {
  const page = await openTrainer(browser);
  for (const [name, text, expected] of pastes) {
    await t.test(name, async () => {
      await page.evaluate(() => Module.TestingSetExercise(2, 1, 3, 1, 1, 4));
      for (const [box, entry] of Object.entries(step1.entries))
        await typeInto(page, box, entry);
      await paste(page, 'Edit1', text);
      const before = await model(page);
      await page.click('#Button1');
      const box = await openBox(page);
      const { elements } = await model(page);
      if (expected === 'passed') {
        assert.equal(box, null);
        assert.equal(elements.Button2.visible, true);
      } else if (expected === 'Form2') {
        assert.equal(box, null);
        assert.equal((await windowsInFront(page))[0], 'Form2');
        assert.equal(elements.Button2.visible, false);
      } else if (expected === 'message') {
        assert.equal(box.text, 'Не всі дані введені');
      } else {
        assert.deepEqual(box, { id: 'ErrorBox', caption: 'trainer', text: expected, buttons: ['OK'] });
        assert.deepEqual((await model(page)).elements, before.elements);
      }
      if (box)
        await page.keyboard.press('Enter');
      await assertControlsShowModel(page);
    });
    // Each row starts at step 1 of a fresh page.
    await reloadTrainer(page);
  }
  await closeTrainer(page);
});

// Half a megabyte: the most a box holds in WebKit, which cuts a longer value there.
test('half a megabyte of digits pasted: the error box, and the page goes on', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  for (const [box, entry] of Object.entries(step1.entries))
    await typeInto(page, box, entry);
  const huge = '9'.repeat(1 << 19);
  await paste(page, 'Edit1', huge);
  await page.click('#Button1');
  assert.equal((await openBox(page)).text, notAnInteger(huge));
  await page.keyboard.press('Escape');
  await typeInto(page, 'Edit1', '7');
  await page.click('#Button1');
  assert.equal((await model(page)).elements.Button2.visible, true);
  await closeTrainer(page);
});

test('a zero and an overflowing divisor in the sum: "Division by zero." and "Integer overflow."', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  await passSteps(page, fractionalSum, 3);
  for (const [divisor, sum, text] of [['0', '43', 'Division by zero.'], ['-1', '-2147483648', 'Integer overflow.']]) {
    await paste(page, 'Edit16', divisor);
    await paste(page, 'Edit15', sum);
    const before = await model(page);
    await page.click('#Button4');
    assert.deepEqual(await openBox(page), { id: 'ErrorBox', caption: 'trainer', text, buttons: ['OK'] });
    await page.keyboard.press('Enter');
    assert.deepEqual((await model(page)).elements, before.elements);
  }
  await closeTrainer(page);
});
