// The page on a phone held landscape: the trainer window scaled to the viewport's width, digit
// keyboards for the boxes, and a whole exercise by touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, engine, fractionalSum, launch, model, openTrainer, setExercise, windowsInFront } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

test('a phone held landscape: the trainer fits the width, and an exercise is solved by touch', async (t) => {
  if (!engine.can.touch)
    return t.skip(`${engine.name}: its driver gives no touch screen`);
  const page = await openTrainer(browser, phone);
  const frame = await page.box('#Form1');
  assert.ok(frame.x >= 0 && frame.x + frame.width <= 844, `the trainer window spans ${frame.x} to ${frame.x + frame.width}`);
  assert.ok(frame.width > 800, `the trainer window is ${frame.width} wide`);

  await setExercise(page, fractionalSum);
  for (const step of fractionalSum.steps) {
    for (const [box, text] of Object.entries(step.entries)) {
      await page.tap(`#${box}`);
      await page.$eval(`#${box}`, (input) => input.select());
      await page.keyboard.type(text);
    }
    await page.tap(`#${step.button}`);
  }
  assert.equal((await windowsInFront(page))[0], 'Form4');
  await page.tap('#Form4 button[data-name="Button1"]');
  assert.equal((await model(page)).elements.Button1.visible, true);
  await page.tap('#N2');
  assert.equal((await windowsInFront(page))[0], 'Form5');
  await page.tap('#Form5 .close');
  await page.tap('#N3');
  assert.deepEqual(await windowsInFront(page), []);
  await closeTrainer(page);
});

// The trainer window scaled to fill the width but for the desk's margins of 8 px, and centred: the
// fit counts no scroll bar that the unscaled window raised and the scaled one has not.
async function assertFitsWidth(page) {
  const [frame, width] = [await page.box('#Form1'), await page.evaluate(() => document.documentElement.clientWidth)];
  const [left, right] = [frame.x, width - frame.x - frame.width];
  assert.ok(Math.abs(left - 8) <= 1 && Math.abs(right - 8) <= 1,
            `the trainer window stands ${left} px from the left and ${right} px from the right in ${width}`);
}

test('a desktop window narrowed below the trainer\'s width scales it to fit, and back', async () => {
  const page = await openTrainer(browser, { viewport: { width: 700, height: 500 } });
  await assertFitsWidth(page);
  await page.setViewportSize({ width: 900, height: 600 });
  await assertFitsWidth(page);
  await page.setViewportSize({ width: 1280, height: 720 });
  assert.equal((await page.box('#Form1')).width, 1004);
  await closeTrainer(page);
});
