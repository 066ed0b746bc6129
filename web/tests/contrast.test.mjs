// The page for a pupil who sets wider text spacing or asks for more contrast: under WCAG 1.4.12's text
// spacing the secondary windows and the boxes hold every text whole and apart; with more contrast, and
// in a forced-colours theme, every text and mark stands out from its ground as WCAG asks, and Form2's
// bars and equals signs stay drawn.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, engine, fractionalSum, launch, openTrainer, passStep, passSteps, paste, reloadTrainer, setExercise,
         typeInto } from './trainer-page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const [step1, step2] = fractionalSum.steps;

// Each secondary window and box, opened as a pupil opens it on a fresh 2 1/3 + 1 1/4.
const openings = [
  ['Form2', 'a wrong improper fraction',
   (page) => passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } })],
  ['Form3', 'a common multiple that is not the least', async (page) => {
    await passStep(page, step1);
    await passStep(page, { ...step2, entries: { ...step2.entries, Edit5: '24' } });
  }],
  ['Form4', 'the exercise worked to its end', (page) => passSteps(page, fractionalSum)],
  ['Form5', 'the menu\'s "Автор"', (page) => page.click('#N2')],
  ['Form6', 'the menu\'s "Про програму"', (page) => page.click('#N1')],
  ['MessageBox', 'a missing entry', async (page) => {
    await typeInto(page, 'Edit1', '7');
    await page.click('#Button1');
  }],
  ['ErrorBox', 'a word pasted for a number', async (page) => {
    for (const [box, text] of Object.entries(step1.entries))
      await typeInto(page, box, text);
    await paste(page, 'Edit1', 'сім');
    await page.click('#Button1');
  }],
];

async function open(page, id, opening) {
  await setExercise(page, fractionalSum);
  await opening(page);
  assert.equal(await page.$eval(`#${id}`, (shown) => shown.checkVisibility()), true, `${id} is not shown`);
}

// The rules of WCAG's text spacing bookmarklet, put on the page as it puts them.
const textSpacing = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }
p { margin-bottom: 2em !important; }`;

// What is wrong with the texts of the window or box: a text that reaches outside a box that clips it
// (itself, its window's client, a picture, the window), a box that scrolls its text, and texts that run
// into each other. A text reaches as far as its element's box and its glyphs (a range's rectangle),
// which may spill out of a box of a fixed size.
function spacingFaults(id) {
  const root = document.getElementById(id);
  const faults = [];
  const nameOf = (element) => element.dataset.name || element.className || element.tagName.toLowerCase();
  const clips = (element) => getComputedStyle(element).overflowX !== 'visible' || getComputedStyle(element).overflowY !== 'visible';
  const texts = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    // A screen reader's text is nowhere on screen, cut to a pixel on purpose.
    if (!node.textContent.trim() || !node.parentElement.checkVisibility() || node.parentElement.closest('.assistive'))
      continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const [glyphs, holder] = [range.getBoundingClientRect(), node.parentElement.getBoundingClientRect()];
    const box = { left: Math.min(glyphs.left, holder.left), top: Math.min(glyphs.top, holder.top),
                  right: Math.max(glyphs.right, holder.right), bottom: Math.max(glyphs.bottom, holder.bottom) };
    texts.push({ element: node.parentElement, name: `${nameOf(node.parentElement)} "${node.textContent.trim().slice(0, 20)}"`, box });
  }
  const clippers = new Set();
  for (const { element, name, box } of texts) {
    for (let clipper = element; clipper; clipper = clipper === root ? null : clipper.parentElement) {
      if (!clips(clipper))
        continue;
      clippers.add(clipper);
      const outer = clipper.getBoundingClientRect();
      const [left, top] = [outer.left + clipper.clientLeft, outer.top + clipper.clientTop];
      if (box.left < left - 0.5 || box.top < top - 0.5 || box.right > left + clipper.clientWidth + 0.5 ||
          box.bottom > top + clipper.clientHeight + 0.5)
        faults.push(`${name} is cut by ${nameOf(clipper)}`);
    }
  }
  for (const clipper of clippers) {
    if (clipper.scrollWidth > clipper.clientWidth || clipper.scrollHeight > clipper.clientHeight)
      faults.push(`${nameOf(clipper)} holds ${clipper.scrollWidth} x ${clipper.scrollHeight} in ${clipper.clientWidth} x ${clipper.clientHeight}`);
  }
  texts.forEach((one, i) => texts.slice(i + 1).forEach((other) => {
    const width = Math.min(one.box.right, other.box.right) - Math.max(one.box.left, other.box.left);
    const height = Math.min(one.box.bottom, other.box.bottom) - Math.max(one.box.top, other.box.top);
    if (width > 0.5 && height > 0.5)
      faults.push(`${one.name} overlaps ${other.name}`);
  }));
  return faults;
}

test('with WCAG 1.4.12\'s text spacing every window and box holds its texts whole and apart', async (t) => {
  const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
  for (const [id, how, opening] of openings) {
    await t.test(`${id}, opened by ${how}`, async () => {
      await open(page, id, opening);
      await page.evaluate((rules) => document.head.appendChild(document.createElement('style')).textContent = rules, textSpacing);
      assert.deepEqual(await page.evaluate(spacingFaults, id), []);
    });
    await reloadTrainer(page);
  }
  await closeTrainer(page);
});

// What fails its contrast in the windows and boxes shown: every text against the ground behind it (the
// first opaque one, with any translucent ones between laid over it, or the plate a forced-colours theme
// lays under it), 4.5:1, or 3:1 for large text (24 px,
// or 18.66 px bold); every mark (Form2's bars, the error icon, the boxes, buttons and windows) against
// the ground around it, 4.5:1, by its fill or by each of its borders.
function contrastFaults() {
  const rgba = (colour) => { const [r, g, b, alpha = 1] = colour.match(/[\d.]+/g).map(Number); return [r, g, b, alpha]; };
  const over = ([r, g, b, alpha], below) => [r, g, b].map((c, i) => c * alpha + below[i] * (1 - alpha));
  const groundOf = (element) => {
    const layers = [];
    for (let node = element; node && layers.at(-1)?.[3] !== 1; node = node.parentElement) {
      const ground = rgba(getComputedStyle(node).backgroundColor);
      if (ground[3] > 0)
        layers.push(ground);
    }
    return layers.reduceRight((below, layer) => over(layer, below), [255, 255, 255]);
  };
  const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  const luminance = (colour) => { const [r, g, b] = colour.slice(0, 3).map(linear); return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
  const ratio = (a, b) => { const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x); return (light + 0.05) / (dark + 0.05); };
  const named = (colour) => `rgb(${colour.slice(0, 3).map(Math.round).join(', ')})`;
  const nameOf = (element) => element.id || element.dataset.name || element.className || element.tagName.toLowerCase();
  // In forced colours the browser draws each text it adjusts on a plate of the theme's Canvas.
  const plated = matchMedia('(forced-colors: active)').matches;
  const probe = document.body.appendChild(document.createElement('div'));
  probe.style.cssText = 'background: Canvas; forced-color-adjust: none';
  const plate = rgba(getComputedStyle(probe).backgroundColor);
  probe.remove();
  const shown = [...document.querySelectorAll('.window, dialog[open]')].filter((w) => w.checkVisibility());
  const faults = [];
  for (const element of shown.flatMap((w) => [w, ...w.querySelectorAll('*')])) {
    if (!element.checkVisibility())
      continue;
    const style = getComputedStyle(element);
    const text = element.tagName === 'INPUT' ? element.value
      : [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('').trim();
    if (text) {
      const size = parseFloat(style.fontSize);
      const needed = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700) ? 3 : 4.5;
      const [colour, ground] = [rgba(style.color), plated && style.forcedColorAdjust === 'auto' ? plate : groundOf(element)];
      const found = ratio(over(colour, ground), ground);
      if (found < needed)
        faults.push(`${nameOf(element)} "${text.slice(0, 20)}": ${style.color} on ${named(ground)}, ${found.toFixed(2)}:1`);
    }
    if (element.matches('.bar, .erroricon, .entry, .step, .button, .ok, .close, .window, dialog')) {
      const around = groundOf(element.parentElement);
      const sides = ['Top', 'Right', 'Bottom', 'Left'].filter((side) => parseFloat(style[`border${side}Width`]) > 0);
      const fill = ratio(over(rgba(style.backgroundColor), around), around);
      const border = sides.length ? Math.min(...sides.map((side) => ratio(over(rgba(style[`border${side}Color`]), around), around))) : 1;
      if (Math.max(fill, border) < 4.5)
        faults.push(`the mark ${nameOf(element)}: fill ${style.backgroundColor}, border ${style.borderColor} on ${named(around)}, ` +
                    `${fill.toFixed(2)}:1 and ${border.toFixed(2)}:1`);
    }
  }
  return faults;
}

// Form2's bars and equals signs as drawn, each against the same rectangle lower in the window, where
// only the window's ground shows: a bar that is not drawn looks the same as its ground.
async function undrawnBars(page) {
  const found = [];
  const client = await page.box('#Form2 .client');
  for (const bar of await page.$$eval('#Form2 .bar', (bars) => bars.map((b) => b.dataset.name))) {
    const box = await page.box(`#Form2 .bar[data-name="${bar}"]`);
    const below = { ...box, y: client.y + client.height - box.height - 16 };
    const [drawn, ground] = [await page.screenshot({ clip: box }), await page.screenshot({ clip: below })];
    if (drawn.equals(ground))
      found.push(bar);
  }
  return found;
}

const settings = [
  ['more contrast', { contrast: 'more' }],
  ['forced colours in a light theme', { forcedColors: 'active', colorScheme: 'light' }],
  ['forced colours in a dark theme', { forcedColors: 'active', colorScheme: 'dark' }],
];

for (const [setting, features] of settings) {
  test(`with ${setting} every text and mark stands out from its ground, and Form2's bars are drawn`, async (t) => {
    if (!engine.can.emulateMedia)
      return t.skip(`${engine.name}: its driver cannot emulate a pupil's contrast settings`);
    const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
    await page.emulateMedia(features);
    for (const [id, how, opening] of openings) {
      await t.test(`${id}, opened by ${how}`, async () => {
        await open(page, id, opening);
        assert.deepEqual(await page.evaluate(contrastFaults), []);
        if (id === 'Form2')
          assert.deepEqual(await undrawnBars(page), []);
      });
      await reloadTrainer(page);
    }
    await closeTrainer(page);
  });
}

// A few of the design's colours, which the pupil's settings change and nothing else may.
const designed = [
  ['#Label1', 'color', 'rgb(0, 128, 128)'],
  ['#Label1', 'backgroundColor', 'rgb(192, 192, 192)'],
  ['#Edit9', 'color', 'rgb(255, 0, 0)'],
  ['#Edit1', 'color', 'rgb(0, 128, 0)'],
  ['#Form2 .bar', 'backgroundColor', 'rgb(0, 128, 0)'],
  ['#Form5 .label[data-name="Label4"]', 'color', 'rgb(255, 0, 0)'],
  ['#Form5 .label[data-name="Label4"]', 'backgroundColor', 'rgb(153, 180, 209)'],
  ['#Form1 .titlebar', 'backgroundColor', 'rgb(0, 84, 166)'],
];

test('with no setting of the pupil\'s the windows keep the design\'s own colours', async () => {
  const page = await openTrainer(browser);
  const found = await page.evaluate((rows) => rows.map(([selector, property]) =>
    getComputedStyle(document.querySelector(selector))[property]), designed);
  assert.deepEqual(found, designed.map(([, , colour]) => colour));
  await closeTrainer(page);
});
