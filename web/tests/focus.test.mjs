// The presenter's table of focus cases in the page: after each kind of thing a pupil does, the same
// control holds the focus as on the desktop and in the presenter's own test.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, focusCases, focusedId, launch, model, openBox, openTrainer, reloadTrainer, passSteps, paste, setExercise,
         typeInto, workedExamples } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const moves = {
  type: (page, { element, text }) => typeInto(page, element, text),
  paste: (page, { element, text }) => paste(page, element, text),
  press: (page, { element }) => page.click(`#${element}`),
  dismissBox: async (page) => {
    assert.notEqual(await openBox(page), null);
    await page.keyboard.press('Enter');
    assert.equal(await openBox(page), null);
  },
  yes: (page) => page.click('#Form4 .button[data-name="Button1"]'),
  altTwice: async (page) => {
    await page.keyboard.press('Alt');
    assert.equal(await focusedId(page), 'N1');
    await page.keyboard.press('Alt');
  },
};

test('the focus after each kind of action', async (t) => {
  const page = await openTrainer(browser);
  for (const row of focusCases) {
    await t.test(row.name, async () => {
      const example = workedExamples[row.example];
      await setExercise(page, example);
      await passSteps(page, example, row.stepsPassed);
      for (const move of row.moves)
        await moves[move.kind](page, move);
      // Nothing of the trainer window holds the focus: the window itself does.
      assert.equal(await focusedId(page), row.focused ?? 'Form1');
      const box = row.focused && row.focused.startsWith('Edit');
      assert.equal((await model(page)).focused, box ? row.focused : null);
    });
    await reloadTrainer(page);
  }
  await closeTrainer(page);
});

test('after "Так" Tab begins at the first box', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, workedExamples[0]);
  await passSteps(page, workedExamples[0]);
  await page.click('#Form4 .button[data-name="Button1"]');
  await page.keyboard.press('Tab');
  assert.equal(await focusedId(page), 'Edit1');
  await closeTrainer(page);
});
