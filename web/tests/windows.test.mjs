// The six windows on the page as a pupil sees them: sizes and places at page zoom 1, the font whose
// widths the design was made for, captions and close boxes, names for screen readers, dragging and
// stacking; and on small screens and zoomed, every window and box whole in view as it opens, its
// caption at its designed size.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, engine, launch, openTrainer, reducibleSum, passSteps, setExercise, windowsInFront, windowsInTurn } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// A control's box relative to its window's client area, in page pixels.
function placeInClient(page, selector) {
  return page.$eval(selector, (control) => {
    const client = control.closest('.window').querySelector('.client').getBoundingClientRect();
    const box = control.getBoundingClientRect();
    return [Math.round(box.left - client.left), Math.round(box.top - client.top), Math.round(box.width), Math.round(box.height)];
  });
}

const places = [
  ['Edit1', [184, 136, 41, 32]],
  ['Edit9', [320, 112, 25, 24]],
  ['Edit22', [912, 184, 41, 32]],
  ['Button6', [888, 232, 65, 33]],
  ['Button8', [752, 272, 65, 33]],
  ['Image1', [16, -8, 105, 137]],
];

test('the trainer window at its design size, every control at its design place', async (t) => {
  const page = await openTrainer(browser);
  await setExercise(page, reducibleSum);
  await passSteps(page, reducibleSum, 5);
  await page.evaluate(() => document.getElementById('Button8').hidden = false);
  const frame = await page.box('#Form1');
  assert.deepEqual([frame.width, frame.height], [1004, 365]);
  for (const [id, place] of places)
    await t.test(id, async () => assert.deepEqual(await placeInClient(page, `#${id}`), place));
  await closeTrainer(page);
});

// The design's widths of the prompts, made with "MS Sans Serif": Liberation Sans, as on the desktop,
// keeps every prompt within its width and near it, where a wider fallback font would run the
// prompts into each other and a narrower one would show another font.
const promptWidths = [['Label9', 172], ['Label10', 127], ['Label12', 182], ['Label28', 163], ['Label15', 140],
                      ['Label17', 93], ['Label18', 70], ['Label21', 92], ['Label22', 63], ['Label27', 81]];

test('the prompts in the design\'s widths, their spaces kept', async () => {
  const page = await openTrainer(browser);
  const widths = await page.evaluate((names) => names.map((name) => {
    const label = document.getElementById(name);
    label.hidden = false;
    return [name, label.getBoundingClientRect().width, getComputedStyle(label).whiteSpace];
  }), promptWidths.map(([name]) => name));
  for (const [[name, designed], [, width, whiteSpace]] of promptWidths.map((row, i) => [row, widths[i]])) {
    assert.ok(width <= designed && width >= 0.85 * designed, `${name}: ${width} px, designed ${designed}`);
    assert.ok(['pre', 'pre-wrap'].includes(whiteSpace), `${name}: white-space ${whiteSpace}`);
  }
  assert.equal(await page.$eval('#Label10', (label) => label.textContent), 'у  неправильний дріб');
  await closeTrainer(page);
});

const secondary = [
  ['Form2', 'Перетворення мішаного числа у неправильний дріб', [50, 40, 564, 299]],
  ['Form3', 'Знаходження найменшого спільного кратного чисел', [84, 38, 477, 264]],
  ['Form4', '', [89, 39, 478, 280]],
  ['Form5', 'Автор', [96, 58, 473, 244]],
  ['Form6', 'Про програму', [74, 46, 557, 271]],
];

test('the other windows: hidden until shown, then at their places beside the trainer window', async (t) => {
  const page = await openTrainer(browser);
  for (const [id, caption, [left, top, width, height]] of secondary) {
    await t.test(id, async () => {
      assert.equal(await page.$eval(`#${id}`, (w) => w.checkVisibility()), false);
      await page.evaluate((name) => { document.getElementById(name).hidden = false; }, id);
      const [form1, window] = [await page.box('#Form1'), await page.box(`#${id}`)];
      assert.deepEqual([window.x - form1.x, window.y - form1.y, window.width, window.height], [left, top, width, height]);
      assert.equal(await page.$eval(`#${id} .titlebar .caption`, (c) => c.textContent), caption);
      assert.equal(await page.$eval(`#${id} .titlebar button.close`, (b) => b.getAttribute('aria-label')), 'Закрити');
    });
  }
  await closeTrainer(page);
});

test('screen readers hear the boxes\', buttons\' and numbers\' roles; the texts on screen stay', async () => {
  const page = await openTrainer(browser);
  assert.deepEqual(await page.$eval('#Edit1', (box) => [box.type, box.getAttribute('aria-label')]),
                   ['text', 'Чисельник першого неправильного дробу']);
  assert.deepEqual(await page.$eval('#Button1', (button) => [button.tagName, button.getAttribute('aria-label'), button.textContent]),
                   ['BUTTON', 'Далі: перевірити неправильні дроби', 'Далі']);
  assert.equal(await page.$eval('#Label1', (label) => label.previousElementSibling.textContent), 'Ціла частина першого мішаного числа');
  assert.deepEqual(await page.$$eval('input', (boxes) => [...new Set(boxes.map((b) => b.inputMode))]), ['numeric']);
  await closeTrainer(page);
});

test('a window dragged by its title bar moves with the pointer; a click brings it to the front', async () => {
  const page = await openTrainer(browser);
  await page.click('#N1');
  const before = await page.box('#Form6');
  await page.mouse.move(before.x + 200, before.y + 10);
  await page.mouse.down();
  await page.mouse.move(before.x + 260, before.y + 130, { steps: 4 });
  await page.mouse.up();
  const after = await page.box('#Form6');
  assert.deepEqual([after.x - before.x, after.y - before.y], [60, 120]);
  await page.mouse.click(after.x - 10, after.y + 5); // on the trainer window, beside Form6
  assert.deepEqual(await windowsInFront(page), ['Form1', 'Form6']);
  await page.mouse.click(after.x + 100, after.y + 240); // on the part of Form6 below the trainer window
  assert.deepEqual(await windowsInFront(page), ['Form6', 'Form1']);
  await closeTrainer(page);
});

const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const smallScreens = [
  ['640 x 400', { viewport: { width: 640, height: 400 } }],
  ['1280 x 800 at 200 % zoom', { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }],
  ['a phone held upright', { viewport: { width: 390, height: 844 }, ...touch }],
  ['a phone held landscape', { viewport: { width: 844, height: 390 }, ...touch }],
  // Narrower than Form2 and Form6, as narrow as WebKit's window goes.
  ['a browser window 480 px wide', { viewport: { width: 480, height: 640 } }],
];

// Where the open window or box stands in the viewport, and how large its caption is drawn: its font's
// size times the scale the window is drawn at.
function standing(page, id) {
  return page.evaluate((name) => {
    const window = document.getElementById(name);
    const box = window.getBoundingClientRect();
    const root = document.documentElement;
    const caption = parseFloat(getComputedStyle(window.querySelector('.caption')).fontSize) * box.width / window.offsetWidth;
    return { shown: window.checkVisibility(), box: [box.left, box.top, box.right, box.bottom], viewport: [root.clientWidth, root.clientHeight],
             caption, designedCaption: 12 * parseFloat(getComputedStyle(root).fontSize) / 16 };
  }, id);
}

test('on small screens and zoomed, every window and box the trainer opens stands whole in view, its caption as designed', async (t) => {
  for (const [name, screen] of smallScreens) {
    await t.test(name, async (t) => {
      if (screen.viewport.width < engine.can.narrowestViewport)
        return t.skip(`${engine.name}: its window is never narrower than ${engine.can.narrowestViewport} px`);
      const page = await openTrainer(browser, screen);
      for await (const id of windowsInTurn(page)) {
        const { shown, box: [left, top, right, bottom], viewport: [width, height], caption, designedCaption } = await standing(page, id);
        assert.ok(shown, `${id} is open`);
        assert.ok(left >= -0.5 && top >= -0.5 && right <= width + 0.5 && bottom <= height + 0.5,
                  `${id} spans ${left} to ${right} across and ${top} to ${bottom} down a viewport of ${width} x ${height}`);
        assert.ok(caption >= designedCaption - 0.01, `${id}'s caption is drawn at ${caption} px, designed at ${designedCaption}`);
      }
      await closeTrainer(page);
    });
  }
});
