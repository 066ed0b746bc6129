// The web edition in headless Chromium: the page's size, the time from navigation to the trainer's
// first paint against a bare page with one label (loads interleaved, in one run), and a step check
// through the page, from the click to the controls showing its result.
//   node bench/bench_page.mjs build/web/trainer.html [loads]
import { gzipSync } from 'node:zlib';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch } from '../web/tests/engines/chromium.mjs';

const pagePath = resolve(process.argv[2] || 'build/web/trainer.html');
const loads = Number(process.argv[3] || 31);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (ms) => `${ms.toFixed(1)} ms`;

const page = readFileSync(pagePath);
console.log(`trainer.html: ${(page.length / 1024).toFixed(1)} KiB, ${(gzipSync(page).length / 1024).toFixed(1)} KiB gzipped`);

const folder = mkdtempSync(join(tmpdir(), 'bench-page-'));
const barePath = join(folder, 'bare.html');
writeFileSync(barePath, '<!DOCTYPE html><html lang="uk"><head><meta charset="utf-8"><title>bare</title>' +
  '<link rel="icon" href="data:,"></head><body style="font: 11px \'Liberation Sans\', sans-serif">' +
  '<span>Тренажер "Кварзин"</span></body></html>');

const { browser } = await launch();
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const tab = await context.newPage();

// From the start of the navigation to the first paint of text, which on the trainer's page is the
// trainer window from the page's markup; and to the presenter's start, when the exercise is drawn
// and shown and the page answers the pupil (the bare page has nothing to start: its first paint).
async function load(path) {
  await tab.goto('file://' + path);
  return tab.evaluate(() => new Promise((done) => {
    const report = () => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      const started = document.title === 'bare' ? paint : performance.getEntriesByName('trainer-started')[0];
      if (!paint || !started)
        return false;
      done({ paint: paint.startTime, started: started.startTime });
      return true;
    };
    if (!report()) {
      new PerformanceObserver(report).observe({ type: 'paint', buffered: true });
      new PerformanceObserver(report).observe({ type: 'mark', buffered: true });
    }
  }));
}

const times = { trainer: [], bare: [] };
await load(pagePath); // the first load of all also warms the browser up
for (let i = 0; i < loads; ++i) {
  times.trainer.push(await load(pagePath));
  times.bare.push(await load(barePath));
}
for (const what of ['paint', 'started']) {
  const trainer = median(times.trainer.map((t) => t[what]));
  const bare = median(times.bare.map((t) => t.paint));
  const name = what === 'paint' ? 'first paint' : 'started, the exercise shown';
  console.log(`${name}, median of ${loads}: trainer ${format(trainer)}, bare page's first paint ${format(bare)}, ratio ${(trainer / bare).toFixed(2)}`);
}

// A click on "Далі" and all it does: the core's check, the controls brought in line with the model.
// The page's clock is coarse, so each sample is the mean of a batch of clicks.
async function checkTime(button, prepare, entries) {
  await tab.goto('file://' + pagePath);
  await tab.waitForSelector('body[data-started]', { state: 'attached' });
  await tab.evaluate(prepare, entries);
  return tab.evaluate((id) => {
    const control = document.getElementById(id);
    const samples = [];
    for (let sample = 0; sample < 31; ++sample) {
      const start = performance.now();
      for (let i = 0; i < 200; ++i)
        control.click();
      samples.push((performance.now() - start) / 200);
    }
    return samples.sort((a, b) => a - b)[15];
  }, button);
}

const typed = (entries) => {
  for (const [box, text] of Object.entries(entries)) {
    const input = document.getElementById(box);
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }
};
const passedStep3 = (wrong) => {
  Module.TestingSetExercise(2, 1, 3, 1, 1, 4);
  const steps = [[{ Edit1: '7', Edit2: '3', Edit3: '5', Edit4: '4' }, 'Button1'],
                 [{ Edit5: '12', Edit6: '12', Edit9: '4', Edit10: '3' }, 'Button2'],
                 [{ Edit12: '28', Edit13: '15' }, 'Button3']];
  for (const [entries, button] of steps) {
    for (const [box, text] of Object.entries(entries)) {
      const input = document.getElementById(box);
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }
    document.getElementById(button).click();
  }
  if (wrong === null) {
    const input = document.getElementById('Edit12');
    input.value = '27';
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }
};
const cases = [
  ['step 3 passing again (reveals step 4, copies, moves the focus)', 'Button3', passedStep3, undefined],
  ['step 1 wrong (brings Form2 to the front)', 'Button1', typed, { Edit1: '1', Edit2: '3', Edit3: '5', Edit4: '4' }],
  ['step 3 wrong (changes nothing)', 'Button3', passedStep3, null],
];
for (const [name, button, prepare, entries] of cases)
  console.log(`check: ${name}: ${(1000 * await checkTime(button, prepare, entries)).toFixed(1)} µs`);

await browser.close();
rmSync(folder, { recursive: true });
