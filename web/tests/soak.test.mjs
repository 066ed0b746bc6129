// A soak of the page: thousands of random pupil actions (keys of every kind, pastes of any text,
// clicks on boxes, step buttons, menu items, "Так" and close boxes, right answers) on the real page.
// After every action the controls show the model and no box is left open; at the end the page is
// alive and no page or console error has happened. TRAINER_SOAK_ACTIONS sets how many; the seed is
// printed, and TRAINER_SOAK_SEED repeats a run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertControlsShowModel, closeTrainer, copy, launch, model, openBox, openTrainer, paste, setExercise,
         workedExamples } from './trainer-page.mjs';

const actions = Number(process.env.TRAINER_SOAK_ACTIONS || 3000);
const seed = Number(process.env.TRAINER_SOAK_SEED || Date.now() % 1000000);

// A small generator of its own, so that a seed repeats a run.
let state = seed;
function random(n) {
  state = (state * 1103515245 + 12345) % 2147483648;
  return state % n;
}
const pick = (list) => list[random(list.length)];

const keys = ['0', '1', '5', '9', 'a', 'Z', '-', '+', ' ', '.', 'Backspace', 'Delete', 'Enter', 'Tab', 'Shift+Tab',
              'Control+V', 'Shift+Insert', 'Control+A', 'ArrowLeft', 'Home', 'Escape', 'Shift+Numpad3'];
const pastes = ['', ' ', '12', '007', '-5', '+3', '$FF', '0x10', 'x7', '$FFFFFFFF', '2147483647', '-2147483648',
                '2147483648', '1.5', 'сім', '７', '😀', '\u0000', '\ud800', '\t9', '9'.repeat(5000), 'a'.repeat(3000)];

test(`${actions} random actions on the page (seed ${seed})`, { timeout: 600000 }, async () => {
  const browser = await launch();
  const page = await openTrainer(browser);
  await copy(page, '4x');
  let example = workedExamples[0];
  await setExercise(page, example);
  for (let action = 0; action < actions; ++action) {
    const { elements } = await model(page);
    const visibleBoxes = Object.keys(elements).filter((name) => name.startsWith('Edit') && elements[name].visible);
    const visibleButtons = Object.keys(elements).filter((name) => name.startsWith('Button') && elements[name].visible);
    const kind = random(100);
    if (kind < 45) {
      await page.keyboard.press(pick(keys));
    } else if (kind < 55 && visibleBoxes.length) {
      await page.click(`#${pick(visibleBoxes)}`, { force: true });
    } else if (kind < 65 && visibleBoxes.length) {
      await paste(page, pick(visibleBoxes), pick(pastes));
    } else if (kind < 80 && visibleButtons.length) {
      await page.$eval(`#${pick(visibleButtons)}`, (button) => button.click());
    } else if (kind < 88) {
      // The right entries of the step whose button is shown.
      const step = example.steps.find((s) => elements[s.button].visible);
      if (step)
        for (const [box, text] of Object.entries(step.entries))
          await paste(page, box, text);
    } else if (kind < 92) {
      await page.$eval(pick(['#N1', '#N2']), (item) => item.click());
    } else if (kind < 96) {
      await page.$eval(pick(['#Form2', '#Form3', '#Form4', '#Form5', '#Form6']), (window) => window.querySelector('.close').click());
    } else if (kind < 98) {
      await page.$eval('#Form4 button[data-name="Button1"]', (yes) => yes.click());
    } else {
      example = pick(workedExamples);
      await setExercise(page, example);
    }
    for (let answered = 0; (await openBox(page)) && answered < 3; ++answered)
      await page.keyboard.press(pick(['Enter', 'Escape']));
    assert.equal(await openBox(page), null, `action ${action}: a box stays open`);
    await assertControlsShowModel(page);
  }
  assert.equal(await page.evaluate(() => document.getElementById('Form1').checkVisibility()), true);
  await closeTrainer(page);
  await browser.close();
});
