// The trainer window where it is wider than the viewport, on a phone or zoomed: the chain goes on in
// rows, each step's column as designed, each row in from the window's border as the first; nothing is
// drawn smaller than designed, nothing is cut, the page never scrolls sideways; a larger text size
// enlarges the windows; the pupil's own text spacing runs no text into another; and nothing moves as
// the page loads.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, engine, launch, openTrainer, passSteps, reducibleSum, setExercise, wholeSum } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const touch = { isMobile: true, hasTouch: true };
const narrowScreens = [
  ['a phone held upright', { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, ...touch }],
  ['the narrowest phone', { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, ...touch }],
  ['a phone held landscape', { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...touch }],
  ['a tablet upright', { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, ...touch }],
  ['a desktop window at 200 % zoom', { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }],
];

// The designed sizes of the controls that have one, in CSS pixels.
const designedSizes = { '.entry:not(#Edit9):not(#Edit10)': [41, 32], '#Edit9, #Edit10': [25, 24], '.step': [65, 33] };

// How the trainer window is laid out: its columns in rows, what sticks out of the client, and each
// control's size as drawn against its own.
function layoutOf(page) {
  return page.evaluate((sizes) => {
    const client = document.querySelector('#Form1 .client').getBoundingClientRect();
    const columns = [...document.querySelectorAll('#Form1 .column')].filter((column) => column.checkVisibility());
    const rows = [];
    for (const column of columns) {
      const box = column.getBoundingClientRect();
      const row = rows.find((r) => Math.abs(r.bottom - box.bottom) < 1);
      const signs = [...column.querySelectorAll('.label')].filter((label) => label.checkVisibility() && /^[=+]$/.test(label.textContent))
        .sort((a, b) => a.getBoundingClientRect().left - b.getBoundingClientRect().left);
      // A column's own room begins inside its padding.
      const entry = { left: box.left + parseFloat(getComputedStyle(column).paddingLeft), right: box.right, firstSign: signs[0]?.textContent };
      if (row)
        row.columns.push(entry);
      else
        rows.push({ bottom: box.bottom, columns: [entry] });
    }
    const controls = [...document.querySelectorAll('#Form1 .client [id]:not(.assistive)')].filter((control) => control.checkVisibility());
    // The boy's top eight design pixels are cut by design.
    const boyCut = 8 * parseFloat(getComputedStyle(document.documentElement).fontSize) / 16;
    const outside = controls.filter((control) => {
      const box = control.getBoundingClientRect();
      return box.left < client.left - 0.5 || box.right > client.right + 0.5 || box.top < client.top - boyCut - 0.5 ||
             box.bottom > client.bottom + 0.5;
    }).map((control) => control.id);
    const scaled = controls.filter((control) => {
      const box = control.getBoundingClientRect();
      return Math.abs(box.width - control.offsetWidth) > 0.5 || Math.abs(box.height - control.offsetHeight) > 0.5;
    }).map((control) => control.id);
    const missized = [];
    for (const [selector, [width, height]] of Object.entries(sizes))
      for (const control of document.querySelectorAll(`#Form1 ${selector}`)) {
        const box = control.getBoundingClientRect();
        if (control.checkVisibility() && (Math.abs(box.width - width) > 0.01 || Math.abs(box.height - height) > 0.01))
          missized.push(`${control.id} ${box.width} x ${box.height}`);
      }
    // How near the window's left border the chain comes: the boy stands 16 design pixels in.
    const pixel = parseFloat(getComputedStyle(document.documentElement).fontSize) / 16;
    const nearest = Math.min(...controls.map((control) => control.getBoundingClientRect().left - client.left)) / pixel;
    const root = document.documentElement;
    return { rows, outside, scaled, missized, nearest, pixel, sideways: root.scrollWidth - root.clientWidth, clientLeft: client.left };
  }, designedSizes);
}

function assertChainInRows(layout) {
  assert.ok(layout.rows.length > 1, 'the chain goes on in rows');
  assert.equal(layout.sideways, 0, 'the page scrolls sideways');
  assert.deepEqual(layout.outside, [], 'controls stick out of the window');
  assert.deepEqual(layout.scaled, [], 'controls are drawn at another size than their own');
  assert.deepEqual(layout.missized, [], 'controls are not at their designed sizes');
  // Each row after the first stands in from the window's border as far as the boy does in the first:
  // nothing of the chain begins at the border.
  assert.ok(layout.nearest >= 16 - 0.01, `a control of the chain stands ${layout.nearest} design pixels from the window's left border`);
  for (const [i, row] of layout.rows.entries()) {
    const inset = i === 0 ? 0 : 16 * layout.pixel;
    assert.ok(Math.abs(row.columns[0].left - layout.clientLeft - inset) < 0.5,
              `row ${i + 1} begins ${row.columns[0].left - layout.clientLeft} px from the window's left edge, not ${inset}`);
    for (let c = 1; c < row.columns.length; ++c)
      assert.ok(Math.abs(row.columns[c].left - row.columns[c - 1].right) < 0.5, `row ${i + 1}: its columns stand side by side`);
    if (i > 0)
      assert.equal(row.columns[0].firstSign, '=', `row ${i + 1} goes on with an equals sign`);
  }
}

test('a viewport narrower than the trainer window: the chain in rows, each column as designed', async (t) => {
  for (const [name, screen] of narrowScreens) {
    await t.test(name, async (t) => {
      if (screen.viewport.width < engine.can.narrowestViewport)
        return t.skip(`${engine.name}: its window is never narrower than ${engine.can.narrowestViewport} px`);
      const page = await openTrainer(browser, screen);
      await setExercise(page, reducibleSum);
      // The rows appear with their steps.
      const rowsAtStart = (await layoutOf(page)).rows.length;
      await passSteps(page, reducibleSum, 5);
      const layout = await layoutOf(page);
      assertChainInRows(layout);
      assert.ok(layout.rows.length > rowsAtStart, `${layout.rows.length} rows at the reduction, ${rowsAtStart} at the start`);
      await closeTrainer(page);
    });
  }
});

test('the steps\' columns take room only once they are shown', async () => {
  const page = await openTrainer(browser, { viewport: { width: 600, height: 740 } });
  const shownColumns = () => page.$$eval('#Form1 .column', (columns) => columns.filter((c) => c.checkVisibility()).length);
  // The boy and the exercise, step 1, and the "=" that step 2 goes on from.
  assert.equal(await shownColumns(), 3);
  await setExercise(page, reducibleSum);
  await passSteps(page, reducibleSum, 1);
  assert.equal(await shownColumns(), 3);
  await passSteps(page, { steps: reducibleSum.steps.slice(1, 2) });
  assert.equal(await shownColumns(), 4);
  await closeTrainer(page);
});

test('a larger text size enlarges the trainer window, and the chain reflows', async (t) => {
  if (!engine.can.setTextSize)
    return t.skip(`${engine.name}: its driver cannot set the browser's text size`);
  const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
  await page.setTextSize(32);
  const sizes = await page.evaluate(() => ['Edit1', 'Label9', 'Button1'].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return [id, box.width, box.height, getComputedStyle(document.getElementById(id)).fontSize];
  }));
  assert.deepEqual(sizes.map(([id, width, height]) => [id, width > 0 && height > 0]), [['Edit1', true], ['Label9', true], ['Button1', true]]);
  assert.deepEqual(sizes[0].slice(0, 3), ['Edit1', 82, 64]);
  assert.equal(sizes[1][3], '22px');
  assert.deepEqual(sizes[2].slice(0, 3), ['Button1', 130, 66]);
  await setExercise(page, reducibleSum);
  await passSteps(page, reducibleSum, 5);
  const layout = await layoutOf(page);
  assert.equal(layout.sideways, 0, 'the page scrolls sideways');
  assert.deepEqual(layout.outside, []);
  assert.ok(layout.rows.length > 1, 'the chain goes on in rows');
  await closeTrainer(page);
});

// WCAG 1.4.12's spacing, as a pupil's style sheet or bookmarklet applies it to every element.
const textSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } ' +
                    'p { margin-bottom: 2em !important; }';

// The trainer window's texts and controls whose rectangles overlap, and those cut at its edges.
function overlapsAndCuts(page) {
  return page.evaluate(() => {
    const client = document.querySelector('#Form1 .client').getBoundingClientRect();
    const items = [...document.querySelectorAll('#Form1 .client .label, #Form1 .client .entry, #Form1 .client .step')]
      .filter((item) => item.checkVisibility()).map((item) => ({ id: item.id, box: item.getBoundingClientRect() }));
    const found = [];
    for (const [i, a] of items.entries())
      for (const b of items.slice(i + 1)) {
        const across = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
        const down = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
        if (across > 0.01 && down > 0.01)
          found.push(`${a.id} overlaps ${b.id}`);
      }
    for (const { id, box } of items)
      if (box.left < client.left - 0.01 || box.right > client.right + 0.01 || box.bottom > client.bottom + 0.01)
        found.push(`${id} is cut`);
    return found;
  });
}

const spacedCases = [
  ['at the design\'s size, through the reduction', { width: 1280, height: 800 }, reducibleSum, 5],
  ['at the design\'s size, a whole sum', { width: 1280, height: 800 }, wholeSum, 4],
  ['in a narrow window, through the reduction', { width: 480, height: 740 }, reducibleSum, 5],
];

test('the pupil\'s own text spacing: no text of the trainer window runs into another or is cut', async (t) => {
  for (const [name, viewport, example, steps] of spacedCases) {
    await t.test(name, async () => {
      const page = await openTrainer(browser, { viewport });
      await setExercise(page, example);
      await passSteps(page, example, steps);
      assert.deepEqual(await overlapsAndCuts(page), [], 'at the designed spacing');
      await page.evaluate((css) => document.head.appendChild(document.createElement('style')).append(css), textSpacing);
      assert.deepEqual(await overlapsAndCuts(page), []);
      await closeTrainer(page);
    });
  }
});

test('nothing moves as the page loads', async (t) => {
  for (const [name, screen] of narrowScreens.slice(0, 3)) {
    await t.test(name, async (t) => {
      if (!engine.can.touch)
        return t.skip(`${engine.name}: its driver gives no touch screen`);
      const page = await openTrainer(browser, screen);
      const shifts = await page.evaluate(() => new Promise((resolve) => {
        if (!PerformanceObserver.supportedEntryTypes.includes('layout-shift'))
          resolve(null);
        new PerformanceObserver((list) => resolve(list.getEntries().map((shift) => shift.value)))
          .observe({ type: 'layout-shift', buffered: true });
        setTimeout(() => resolve([]), 500);
      }));
      if (shifts === null)
        return t.skip(`${engine.name}: it reports no layout shifts`);
      assert.deepEqual(shifts, []);
      await closeTrainer(page);
    });
  }
});

test('the focused box stays in view when a phone\'s keyboard narrows the visual viewport', async (t) => {
  if (!engine.can.touch)
    return t.skip(`${engine.name}: its driver gives no touch screen`);
  const page = await openTrainer(browser, narrowScreens[0][1]);
  await setExercise(page, reducibleSum);
  await passSteps(page, reducibleSum, 5);
  await page.tap('#Edit1');
  const inView = await page.evaluate(async () => {
    window.scrollTo(0, document.documentElement.scrollHeight);
    const scrolledAway = document.getElementById('Edit1').getBoundingClientRect().bottom;
    window.visualViewport.dispatchEvent(new Event('resize'));
    const box = document.getElementById('Edit1').getBoundingClientRect();
    return { scrolledAway, top: box.top, bottom: box.bottom, height: window.visualViewport.height };
  });
  assert.ok(inView.scrolledAway < 0, 'the box was scrolled away first');
  assert.ok(inView.top >= 0 && inView.bottom <= inView.height, `the box stands at ${inView.top} to ${inView.bottom} in ${inView.height}`);
  await closeTrainer(page);
});
