// The page on a phone, held upright and landscape: the trainer window fills the width with its
// chain in rows, digit keyboards for the boxes, targets a finger can hit, and a whole exercise
// solved by touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, engine, fractionalSum, launch, model, openTrainer, setExercise, windowsInFront, windowsInTurn } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const touch = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phones = [
  ['held upright', { viewport: { width: 360, height: 740 }, ...touch }],
  ['held landscape', { viewport: { width: 844, height: 390 }, ...touch }],
];

// The trainer window's menu items that are not what a tap at their centre reaches.
function coveredMenuItems(page) {
  return page.$$eval('#Form1 .menuitem', (items) => items.filter((item) => {
    const box = item.getBoundingClientRect();
    return !item.contains(document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2));
  }).map((item) => item.id));
}

// Every visible target's size, and whether the page sees a finger as its pointer.
function targets(page) {
  return page.evaluate(() => ({
    coarse: matchMedia('(pointer: coarse)').matches,
    sizes: [...document.querySelectorAll('button, input')].filter((target) => target.checkVisibility()).map((target) => {
      const box = target.getBoundingClientRect();
      return { name: target.id || target.dataset.name || target.className, width: box.width, height: box.height };
    }),
  }));
}

// A target smaller than 24 x 24 px passes only where a 24-px circle around its centre reaches no other.
function assertTargetSizes({ coarse, sizes }) {
  const small = sizes.filter(({ width, height }) => width < 24 || height < 24);
  if (coarse)
    assert.deepEqual(small, [], 'targets under 24 px on a touch screen');
  // A window drawn smaller to fit keeps its title bar's size, and its close box's, but for the engine's
  // steps of a sixty-fourth of a pixel in which it lays out the larger bar it then draws smaller.
  const bars = sizes.filter(({ name }) => name === 'close' || /^N\d$/.test(name));
  if (coarse)
    assert.deepEqual(bars.filter(({ height }) => height < 44 - 1 / 32), [], 'title and menu bar targets under 44 px high on a touch screen');
}

// The texts' sizes as drawn, in CSS pixels, against their own: nothing is drawn smaller than designed.
function textScales(page) {
  return page.$$eval('#Form1 .label, #Form1 .entry, #Form1 .step', (texts) => texts.filter((text) => text.checkVisibility())
    .map((text) => [text.id, text.getBoundingClientRect().height / text.offsetHeight]).filter(([, scale]) => Math.abs(scale - 1) > 0.01));
}

for (const [held, phone] of phones) {
  test(`a phone ${held}: the trainer fills the width, and an exercise is solved by touch`, async (t) => {
    if (!engine.can.touch)
      return t.skip(`${engine.name}: its driver gives no touch screen`);
    const page = await openTrainer(browser, phone);
    const frame = await page.box('#Form1');
    const width = phone.viewport.width;
    assert.ok(Math.abs(frame.x - 8) < 1 && Math.abs(width - frame.x - frame.width - 8) < 1,
              `the trainer window spans ${frame.x} to ${frame.x + frame.width} in ${width}`);

    await setExercise(page, fractionalSum);
    for (const step of fractionalSum.steps) {
      for (const [box, text] of Object.entries(step.entries)) {
        await page.tap(`#${box}`);
        await page.$eval(`#${box}`, (input) => input.select());
        await page.keyboard.type(text);
      }
      assertTargetSizes(await targets(page));
      assert.deepEqual(await textScales(page), []);
      await page.tap(`#${step.button}`);
    }
    assert.equal((await windowsInFront(page))[0], 'Form4');
    assertTargetSizes(await targets(page));
    await page.tap('#Form4 button[data-name="Button1"]');
    assert.equal((await model(page)).elements.Button1.visible, true);
    await page.tap('#N2');
    assert.equal((await windowsInFront(page))[0], 'Form5');
    const author = await page.box('#Form5');
    assert.ok(author.x >= 0 && author.x + author.width <= width, `Form5 spans ${author.x} to ${author.x + author.width} in ${width}`);
    await page.tap('#Form5 .close');
    await page.tap('#N3');
    assert.deepEqual(await windowsInFront(page), []);
    await closeTrainer(page);
  });
}

test('a phone held upright: no window the trainer opens covers the trainer window\'s menu bar', async (t) => {
  if (engine.can.narrowestViewport > 390)
    return t.skip(`${engine.name}: its window is never narrower than ${engine.can.narrowestViewport} px`);
  const page = await openTrainer(browser, { viewport: { width: 390, height: 844 }, ...touch });
  for await (const id of windowsInTurn(page)) {
    if (!id.startsWith('Form'))
      continue; // a box is modal, and keeps the taps to itself until it is answered
    // The pupil scrolls up to the menu.
    await page.evaluate(() => window.scrollTo(0, 0));
    assert.deepEqual(await coveredMenuItems(page), [], `menu items covered with ${id} open`);
  }
  await closeTrainer(page);
});

// The trainer window fills the width but for the desk's margins of 8 px, and counts no scroll bar that
// it does not need.
async function assertFitsWidth(page) {
  const [frame, width] = [await page.box('#Form1'), await page.evaluate(() => document.documentElement.clientWidth)];
  const [left, right] = [frame.x, width - frame.x - frame.width];
  assert.ok(Math.abs(left - 8) <= 1 && Math.abs(right - 8) <= 1,
            `the trainer window stands ${left} px from the left and ${right} px from the right in ${width}`);
}

test('a desktop window narrowed below the trainer\'s width: the window fills it, and is designed again when wide', async () => {
  const page = await openTrainer(browser, { viewport: { width: 700, height: 500 } });
  await assertFitsWidth(page);
  await page.setViewportSize({ width: 900, height: 600 });
  await assertFitsWidth(page);
  await page.setViewportSize({ width: 1280, height: 720 });
  assert.equal((await page.box('#Form1')).width, 1004);
  await closeTrainer(page);
});
