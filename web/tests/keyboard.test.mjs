// The keyboard in the page: the digit filter on typed keys (a paste stays unfiltered), the tab order
// among the visible boxes and buttons, a whole exercise solved without the mouse, the way out of
// every other window and back by Escape and F6, and the focus marked where a pupil sees it.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { boxKeys, browserCommands, closeTrainer, copy, focusedId, fractionalSum, keydownsPrevented, keydownsSentPrevented,
         keysOfOtherLayouts, launch, model, openBox, openTrainer, passStep, passSteps, reducibleSum, reloadTrainer,
         setExercise, windowsInFront, workedExamples } from './trainer-page.mjs';

let browser, shots;
before(async () => {
  browser = await launch();
  shots = await mkdtemp(join(tmpdir(), 'trainer-keyboard-'));
});
after(async () => {
  await browser.close();
  await rm(shots, { recursive: true });
});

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
  ['Escape', 'Escape', ''],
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

// A key's text is filtered once, at its keydown; a text typed with no key let through before it, as
// a phone's keyboard or an input method types it, is filtered as it comes. Each row: the keys pressed
// before the text, the text, and whether the page refuses it.
const textsTyped = [
  ['a phone\'s letter, with no key', [], 'a', true],
  ['a phone\'s digit, with no key', [], '5', false],
  ['a letter after a key named "Unidentified", as Android sends it', ['Unidentified'], 'a', true],
  ['a digit after a key named "Unidentified"', ['Unidentified'], '5', false],
  ['a letter after an input method\'s "Process"', ['Process'], 'b', true],
  ['a digit key\'s own text', ['7'], '7', false],
  ['a letter after a digit key let through', ['7'], 'a', true],
];

test('a text typed without its key is filtered as it comes, a key\'s own text at its keydown', async (t) => {
  const page = await openTrainer(browser);
  await page.focus('#Edit1');
  for (const [name, keys, text, refused] of textsTyped) {
    await t.test(name, async () => {
      const prevented = await page.$eval('#Edit1', (input, [pressed, data]) => {
        for (const key of pressed)
          input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        const typed = new InputEvent('beforeinput', { inputType: 'insertText', data, bubbles: true, cancelable: true });
        input.dispatchEvent(typed);
        return typed.defaultPrevented;
      }, [keys, text]);
      assert.equal(prevented, refused);
    });
  }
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

// Wherever the focus is, the browser's own keys reach the browser: zoom, find, reload and the others
// are never swallowed, as the digit filter swallowed them in a box. Only an entry box keeps its
// editing shortcuts and the characters it refuses.
const focusPlaces = [
  ['an entry box, as at the start', 'Edit1', async () => {}],
  ['a step button', 'Button1', (page) => page.focus('#Button1')],
  ['a menu item', 'N1', (page) => page.keyboard.press('Alt')],
  ['"Так"', null, (page) => passSteps(page, fractionalSum)],
  ['the message box\'s "OK"', null, (page) => page.click('#Button1')],
  ['Form5, a window with no control', 'Form5', (page) => page.click('#N2')],
];

test('the browser\'s own keys reach the browser; an entry box keeps its own', async (t) => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  for (const [name, id, reach] of focusPlaces) {
    await t.test(name, async () => {
      await reach(page);
      if (id)
        assert.equal(await focusedId(page), id);
      const inBox = id === 'Edit1';
      const rows = [...browserCommands.map(([key, keys]) => [key, keys, false]),
                    ...(inBox ? boxKeys.map(([key, keys]) => [key, keys, true]) : [])];
      const prevented = await keydownsPrevented(page, rows.map(([, keys]) => keys));
      assert.deepEqual(rows.map(([key], i) => [key, prevented[i]]), rows.map(([key, , expected]) => [key, expected]));
      const sent = await keydownsSentPrevented(page, keysOfOtherLayouts);
      assert.deepEqual(sent, keysOfOtherLayouts.filter(([key]) => sent.some(([made]) => made === key))
        .map(([key, , browsers]) => [key, inBox && !browsers]));
      if (inBox)
        assert.equal(await page.$eval('#Edit1', (input) => input.value), '');
    });
    await reloadTrainer(page);
    await setExercise(page, fractionalSum);
  }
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

// The window that holds the focus, or null when the page itself has it.
function activeWindow(page) {
  return page.evaluate(() => document.activeElement.closest('.window')?.id ?? null);
}

// The menu from the keyboard: Alt, Right as often as asked, Enter.
async function menuByKeys(page, rights) {
  await page.keyboard.press('Alt');
  for (let i = 0; i < rights; ++i)
    await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
}

const [step1, step2] = fractionalSum.steps;
const wrongStep1 = { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } }; // 14/6 for 2 1/3
const wrongStep2 = { ...step2, entries: { ...step2.entries, Edit5: '24' } }; // a common multiple of 3 and 4, not the least

// Each window besides the trainer's, opened as a pupil opens it, and the control of the trainer
// window that held its focus then: the trainer window has it again once the window is left, as on
// the desktop, where a window activated again gives the focus back to its focus widget. The
// congratulation comes once the finishing "Далі" is hidden: the trainer window itself holds the focus.
const otherWindows = [
  ['Form2, after wrong answers in step 1', 'Form2', (page) => passStep(page, wrongStep1), 'Button1'],
  ['Form3, after a wrong common denominator in step 2', 'Form3', async (page) => {
    await passStep(page, step1);
    await passStep(page, wrongStep2);
  }, 'Button2'],
  ['Form4, the congratulation', 'Form4', (page) => passSteps(page, fractionalSum), 'Form1'],
  ['Form5, "Автор" from the menu', 'Form5', (page) => menuByKeys(page, 1), 'Edit1'],
  ['Form5, "Автор" from the menu with a step button focused', 'Form5', async (page) => {
    await page.focus('#Button1');
    await menuByKeys(page, 1);
  }, 'Button1'],
  ['Form6, "Про програму" from the menu', 'Form6', (page) => menuByKeys(page, 0), 'Edit1'],
];

// Escape closes the window as its close box does; F6 goes on to the trainer window, the only other
// one open, and leaves it open behind.
const leavingWays = [
  ['Escape', (page) => page.keyboard.press('Escape'), false],
  ['F6', (page) => page.keyboard.press('F6'), true],
  ['its close box', (page, id) => page.click(`#${id} .close`), false],
];

test('every other window is left by the keyboard alone or its close box, back into the trainer window as it was', async (t) => {
  const page = await openTrainer(browser);
  for (const [name, id, open, focusBack] of otherWindows) {
    for (const [way, leave, staysOpen] of leavingWays) {
      await t.test(`${name}, by ${way}`, async () => {
        await setExercise(page, fractionalSum);
        await open(page);
        assert.equal(await activeWindow(page), id);
        const before = await model(page);
        await leave(page, id);
        assert.deepEqual(await windowsInFront(page), staysOpen ? ['Form1', id] : ['Form1']);
        assert.deepEqual(await model(page), before);
        assert.equal(await focusedId(page), focusBack);
        await page.keyboard.press('Tab');
        assert.equal(await activeWindow(page), 'Form1');
      });
      await reloadTrainer(page);
    }
  }
  await closeTrainer(page);
});

test('F6 goes round the open windows in the program\'s order, Shift+F6 back; Escape closes the one it is in', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  await passStep(page, wrongStep1);
  await page.keyboard.press('F6');
  await menuByKeys(page, 0);
  await page.keyboard.press('F6');
  await menuByKeys(page, 1);
  assert.deepEqual(await windowsInFront(page), ['Form5', 'Form1', 'Form6', 'Form2']);
  const focused = 'Button1'; // the "Далі" that opened Form2: the trainer window's focus since

  // Each window as F6 reaches it: in front, with the focus where it belongs.
  async function goRound(key) {
    const reached = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press(key);
      reached.push([(await windowsInFront(page))[0], await activeWindow(page), await focusedId(page)]);
    }
    return reached;
  }
  const inForm1 = ['Form1', 'Form1', focused];
  assert.deepEqual(await goRound('F6'), [['Form6', 'Form6', 'Form6'], inForm1, ['Form2', 'Form2', 'Form2'],
                                         ['Form5', 'Form5', 'Form5']]);
  assert.deepEqual(await goRound('Shift+F6'), [['Form2', 'Form2', 'Form2'], inForm1, ['Form6', 'Form6', 'Form6'],
                                               ['Form5', 'Form5', 'Form5']]);

  await page.keyboard.press('Shift+F6');
  await page.keyboard.press('Shift+F6');
  assert.equal(await activeWindow(page), 'Form1');
  await page.keyboard.press('Escape'); // the trainer window's: no window closes
  assert.equal((await windowsInFront(page)).length, 4);
  for (const [closed, left] of [['Form6', ['Form1', 'Form5', 'Form2']], ['Form2', ['Form1', 'Form5']]]) {
    while (await activeWindow(page) !== closed)
      await page.keyboard.press('F6');
    await page.keyboard.press('Escape');
    assert.deepEqual(await windowsInFront(page), left);
    assert.deepEqual(await focusedId(page), focused);
  }
  await closeTrainer(page);
});

test('Escape on the message box dismisses the box alone, with a window left open behind the trainer\'s', async () => {
  const page = await openTrainer(browser);
  await menuByKeys(page, 0);
  await page.keyboard.press('F6');
  await tabTo(page, 'Button1');
  await page.keyboard.press('Enter'); // nothing typed: the missing-entry message
  assert.notEqual(await openBox(page), null);
  await page.keyboard.press('Escape');
  assert.equal(await openBox(page), null);
  assert.deepEqual(await windowsInFront(page), ['Form1', 'Form6']);
  assert.equal(await focusedId(page), 'Edit1');
  await closeTrainer(page);
});

// Firefox then takes the focus to its address bar, as a browser's F6 does.
test('F6 with the trainer window alone is left to the browser, and moves nothing in the page', async () => {
  const page = await openTrainer(browser);
  await page.evaluate(() => addEventListener('keydown', (event) => { window.f6Taken = event.defaultPrevented; }));
  await page.keyboard.press('F6');
  assert.equal(await page.evaluate(() => window.f6Taken), false);
  assert.ok(['Edit1', ''].includes(await focusedId(page)));
  assert.deepEqual(await windowsInFront(page), ['Form1']);
  await closeTrainer(page);
});

test('a click beside the windows leaves the focus to the page; Tab brings it into the window in front', async (t) => {
  const page = await openTrainer(browser);
  for (const [name, open, focused] of [['the trainer window', async () => {}, 'Edit1'],
                                       ['Form5, which has no control', (p) => menuByKeys(p, 1), 'Form5']]) {
    await t.test(name, async () => {
      await open(page);
      await page.mouse.click(640, 600);
      assert.equal(await activeWindow(page), null);
      await page.keyboard.press('Tab');
      assert.equal(await focusedId(page), focused);
    });
  }
  await closeTrainer(page);
});

// The screen's pixels in a rectangle of the viewport, as rows of [r, g, b]: the page reads them from a
// screenshot of itself, which every engine's adapter takes.
async function screenPixels(page, area) {
  const file = join(shots, 'screen.png');
  await page.screenshot({ path: file });
  const png = `data:image/png;base64,${(await readFile(file)).toString('base64')}`;
  return page.evaluate(async ({ png, left, top, width, height }) => {
    const image = new Image();
    image.src = png;
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(left, top, width, height);
    return Array.from({ length: height }, (_, y) => Array.from({ length: width }, (_, x) =>
      [...data.subarray(4 * (y * width + x), 4 * (y * width + x) + 3)]));
  }, { png, ...area });
}

function luminance(rgb) {
  const [r, g, b] = rgb.map((c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [lighter, darker] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (lighter + 0.05) / (darker + 0.05);
}

const inColour = (pixel, colour) => pixel.every((c, i) => Math.abs(c - colour[i]) <= 24);

// The focus ring as drawn round the focused control: on each side, the outermost run of pixels in
// the ring's colour across the side's middle, within 4 px inside the control's edge and 8 px outside
// it; the pixels either side of that run; and whether the ring goes unbroken along the whole side,
// from corner to corner.
async function focusRing(page) {
  const { colour, background } = await page.evaluate(() => {
    const focused = document.activeElement;
    focused.dataset.focusRing = ''; // for the adapter's box, drawn as each engine scales it
    const style = getComputedStyle(focused);
    const rgb = (text) => text.match(/[\d.]+/g).slice(0, 3).map(Number);
    return { colour: rgb(style.outlineColor), background: rgb(style.backgroundColor) };
  });
  const box = await page.box('[data-focus-ring]');
  const margin = 8;
  const area = { left: Math.floor(box.x) - margin, top: Math.floor(box.y) - margin };
  [area.width, area.height] = [Math.ceil(box.x + box.width) + margin - area.left,
                               Math.ceil(box.y + box.height) + margin - area.top];
  const pixels = await screenPixels(page, area);
  const [left, top] = [Math.round(box.x) - area.left, Math.round(box.y) - area.top];
  const [right, bottom] = [Math.round(box.x + box.width) - area.left - 1, Math.round(box.y + box.height) - area.top - 1];
  const [middleX, middleY] = [Math.round((left + right) / 2), Math.round((top + bottom) / 2)];
  const range = (from, to) => Array.from({ length: Math.abs(to - from) + 1 }, (_, i) => from + Math.sign(to - from) * i);
  // Each side: the pixel at a distance out from the edge (negative inwards) across its middle; the
  // pixel at a distance out from it and a place along it; and the places along it, corner to
  // corner, of a ring at a distance.
  const horizontal = (d) => range(left - d, right + d);
  const vertical = (d) => range(top - d, bottom + d);
  const sides = {
    top: [(d) => pixels[top - d][middleX], (d, x) => pixels[top - d][x], horizontal],
    bottom: [(d) => pixels[bottom + d][middleX], (d, x) => pixels[bottom + d][x], horizontal],
    left: [(d) => pixels[middleY][left - d], (d, y) => pixels[y][left - d], vertical],
    right: [(d) => pixels[middleY][right + d], (d, y) => pixels[y][right + d], vertical],
  };
  const ring = { colour, background, sides: {} };
  for (const [name, [across, along, span]] of Object.entries(sides)) {
    const line = range(-4, margin - 1).map(across);
    let run = null;
    for (let i = 0; i < line.length; ++i) {
      if (!inColour(line[i], colour) || (i > 0 && inColour(line[i - 1], colour)))
        continue;
      let end = i;
      while (end < line.length && inColour(line[end], colour))
        ++end;
      run = { from: i, to: end };
    }
    if (!run) {
      ring.sides[name] = null;
      continue;
    }
    const middle = Math.floor((run.from + run.to - 1) / 2) - 4;
    ring.sides[name] = { width: run.to - run.from, inside: line[run.from - 1], outside: line[run.to],
                         unbroken: span(middle).every((at) => inColour(along(middle, at), colour)) };
  }
  return ring;
}

// The controls a pupil reaches by the keyboard, each kind once, with those that stand closest to
// another: a multiplier's box touches the corner of the box below it.
const focusedControls = [
  ['a box', async () => {}],
  ['the box under a multiplier\'s', async (page) => {
    await passStep(page, step1);
    await tabTo(page, 'Edit7');
  }],
  ['a multiplier\'s box', async (page) => {
    await passStep(page, step1);
    await tabTo(page, 'Edit9');
  }],
  ['a step button', (page) => tabTo(page, 'Button1')],
  ['a menu item', (page) => page.keyboard.press('Alt')],
  ['"Так"', (page) => passSteps(page, fractionalSum)],
  ['the message box\'s "OK"', async (page) => {
    await tabTo(page, 'Button1');
    await page.keyboard.press('Enter');
  }],
  ['a box on the desk scaled down to a narrow viewport', (page) => page.setViewportSize({ width: 640, height: 720 })],
];

test('the focus is marked by a ring at least 2 px wide, standing out from the control and from what is round it', async (t) => {
  const page = await openTrainer(browser);
  for (const [name, reach] of focusedControls) {
    await t.test(name, async () => {
      await setExercise(page, fractionalSum);
      await reach(page);
      const { colour, background, sides } = await focusRing(page);
      assert.ok(contrast(colour, background) >= 3, `the ring ${colour} on the control's ${background}`);
      for (const [side, ring] of Object.entries(sides)) {
        assert.ok(ring, `no ring at the ${side}`);
        const { width, inside, outside, unbroken } = ring;
        assert.ok(width >= 2, `the ring is ${width} px wide at the ${side}`);
        for (const [hand, pixel] of [['inside', inside], ['outside', outside]])
          assert.ok(contrast(colour, pixel) >= 3, `the ring ${colour} against ${pixel} ${hand} it at the ${side}`);
        assert.ok(unbroken, `the ring is hidden in part along the ${side}`);
      }
    });
    await reloadTrainer(page);
  }
  await closeTrainer(page);
});
