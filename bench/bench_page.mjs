// The web edition in headless Chromium: the page's size; its start against two floors, loads
// interleaved in one run: the page's own markup and style with no script (what the windows alone
// cost the browser) and a bare page with one label; and a step check through the page, from the
// click to the controls showing its result.
//   node bench/bench_page.mjs build/web/trainer.html [loads] [--against other-trainer.html ...]
//                             [--file-only | --trace | --engine firefox|webkit]
// Each start is measured on the processor as it is, 4 and 6 times slower (file://), and over Slow
// 4G with the processor 4 times slower, from a server of the benchmark's own on the loopback
// address, sending the page uncompressed and gzipped. The trainer starts twice in each round: alone,
// and with an LMS's SCORM API on its window, as in a course's frame, which it then reports to.
// "--against" adds pages to the same loads, an earlier build for instance, so that figures before
// and after a change come from one run. "--file-only" keeps to the loads over file://. "--trace"
// traces each trainer's first starts, on the processor 4 times slower, and splits the main thread's
// time between the first paint and the start (start-trace.mjs). "--engine" starts the pages in
// Firefox or WebKit instead (WebKit on an X display), on the processor as it is, as neither can
// slow it down, and reads the same two times from the page's own timeline once it has started.
import { gzipSync } from 'node:zlib';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import process from 'node:process';
import { launch } from '../web/tests/engines/chromium.mjs';
import { kindNames, splitOfStart, traceCategories } from './start-trace.mjs';

const args = process.argv.slice(2);
const against = [];
for (let i = args.indexOf('--against'); i !== -1; i = args.indexOf('--against'))
  against.push(resolve(args.splice(i, 2)[1]));
const option = (name) => {
  const at = args.indexOf(name);
  return at !== -1 && args.splice(at, 1).length === 1;
};
const fileOnly = option('--file-only');
const traced = option('--trace');
const engineAt = args.indexOf('--engine');
const engineName = engineAt === -1 ? 'chromium' : args.splice(engineAt, 2)[1];
const pagePath = resolve(args[0] || 'build/web/trainer.html');
const loads = Number(args[1] || 31);

const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * q + 0.5)];
const median = (values) => quantile(values, 0.5);
const ms = (value) => (value === undefined ? '' : `${Math.round(value)} ms`);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

const folder = mkdtempSync(join(tmpdir(), 'bench-page-'));
const file = (name, text) => {
  writeFileSync(join(folder, name), text);
  return { name, bytes: Buffer.from(text) };
};
const trainers = [pagePath, ...against].map((path, index) =>
  file(index === 0 ? 'trainer.html' : `against${index}-${basename(path)}`, readFileSync(path)));
const floorLabel = 'its markup and style alone';
const pages = [
  ...trainers.map((page, index) => ({ ...page, label: index === 0 ? 'the trainer' : `against: ${against[index - 1]}`, trainer: true })),
  { ...trainers[0], query: '?lms', label: 'the trainer with an LMS\'s API', trainer: true },
  { ...file('markup.html', trainers[0].bytes.toString().replace(/<script\b[\s\S]*?<\/script>\s*/g, '')), label: floorLabel },
  { ...file('bare.html', '<!DOCTYPE html><html lang="uk"><head><meta charset="utf-8"><title>bare</title>' +
    '<link rel="icon" href="data:,"></head><body style="font: 11px \'Liberation Sans\', sans-serif">' +
    '<span>Тренажер "Кварзин"</span></body></html>'), label: 'a bare page' },
];
for (const page of pages)
  console.log(`${page.label}: ${kib(page.bytes.length)}, ${kib(gzipSync(page.bytes).length)} gzipped`);

// The times each engine reads: the first paint of text, and the trainer's start, marked by the page.
const timesRead = ['first-contentful-paint', 'trainer-started'];

// A start's row of figures from a page's loads, the markup's first paint the floor: first paint,
// answering the pupil, that ÷ the floor, and the paint → answer gap with its quartiles.
function startCells(page, samples, floor) {
  const of = (what) => median(samples.map((t) => t[what]));
  const gaps = samples.map((t) => t.started - t.paint);
  return [ms(of('paint')), ...(page.trainer
    ? [ms(of('started')), (of('started') / floor).toFixed(2),
       `${ms(median(gaps))} (${ms(quantile(gaps, 0.25))} – ${ms(quantile(gaps, 0.75))})`]
    : ['', '', ''])];
}

// The engine's tab loads each page from about:blank, the pages interleaved; once the page has told
// both times, the driver reads them. Until then nothing of the driver's runs in the page, but for
// the adapter's own watch of the page's errors in WebKit, run once as the page has loaded.
async function startsElsewhere() {
  const engine = await (await import(`../web/tests/engines/${engineName}.mjs`)).launch();
  const tab = await engine.newTab();
  const loaded = pages.filter((page) => !page.query);
  const times = new Map(loaded.map((page) => [page.label, []]));
  const load = async (page) => {
    await tab.goto('about:blank');
    await tab.goto('file://' + join(folder, page.name));
    const told = await tab.evaluate((names) => new Promise((done) => {
      const found = {};
      const seen = (list) => {
        for (const entry of list.getEntries())
          found[entry.name] ??= entry.startTime;
        if (names.every((name) => name in found))
          done(found);
      };
      for (const type of ['paint', 'mark'])
        new PerformanceObserver(seen).observe({ type, buffered: true });
    }), page.trainer ? timesRead : timesRead.slice(0, 1));
    const paint = told['first-contentful-paint'];
    return { paint, started: page.trainer ? told['trainer-started'] : paint };
  };
  await load(loaded[0]);
  for (let i = 0; i < loads; ++i)
    for (const page of loaded)
      times.get(page.label).push(await load(page));
  await engine.close();
  const floor = median(times.get(floorLabel).map((t) => t.paint));
  const table = ['| page | first paint | answering the pupil | answering / markup\'s first paint | paint → answer (quartiles) |',
                 '| --- | --- | --- | --- | --- |',
                 ...loaded.map((page) => `| ${page.label} | ${startCells(page, times.get(page.label), floor).join(' | ')} |`)];
  console.log(`\nStarts in ${engineName}, file://, medians of ${loads} loads each:\n${table.join('\n')}`);
}

if (engineName !== 'chromium') {
  await startsElsewhere();
  rmSync(folder, { recursive: true });
  process.exit();
}

// The server: /plain/ sends each page as it is, /gzip/ gzipped, as a host that compresses does.
const server = createServer((request, response) => {
  const [, mode, name] = request.url.replace(/\?.*/, '').split('/');
  const page = pages.find((p) => p.name === name);
  if (!page || !['plain', 'gzip'].includes(mode)) {
    response.writeHead(404).end();
    return;
  }
  const gzip = mode === 'gzip';
  const body = gzip ? gzipSync(page.bytes) : page.bytes;
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Content-Length': body.length,
                            'Cache-Control': 'no-store', ...(gzip ? { 'Content-Encoding': 'gzip' } : {}) });
  response.end(body);
});
await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
const origin = `http://127.0.0.1:${server.address().port}`;

const conditions = [
  { name: 'file://, the processor as it is', cpu: 1 },
  { name: 'file://, the processor 4 x slower', cpu: 4 },
  { name: 'file://, the processor 6 x slower', cpu: 6 },
  { name: 'served uncompressed, Slow 4G, the processor 4 x slower', cpu: 4, served: 'plain' },
  { name: 'served gzipped, Slow 4G, the processor 4 x slower', cpu: 4, served: 'gzip' },
].filter((condition) => !fileOnly || !condition.served);

const { browser } = await launch();
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
// The page tells the benchmark of its first paint and its start through a binding, and keeps every
// task over 50 ms the main thread runs, from the start of each load. Nothing is evaluated in the
// page until its start has ended: an evaluation is a script of the driver's own, run on the page's
// main thread, and during the start it would be timed as the start's.
let told = () => {};
await context.exposeFunction('benchTell', (what, time) => told(what, time));
await context.addInitScript((names) => {
  // An LMS that takes everything, as quick as one can be: what is timed is the page's own work.
  if (location.search === '?lms') {
    const answer = (value) => () => value;
    window.API = { LMSInitialize: answer('true'), LMSFinish: answer('true'), LMSGetValue: answer(''),
                   LMSSetValue: answer('true'), LMSCommit: answer('true'), LMSGetLastError: answer('0'),
                   LMSGetErrorString: answer(''), LMSGetDiagnostic: answer('') };
  }
  window.benchLongTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.benchLongTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: 'longtask' });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (names.includes(entry.name))
        window.benchTell(entry.name, entry.startTime);
    }
  }).observe({ entryTypes: ['paint', 'mark'] });
}, timesRead);
const tab = await context.newPage();
const session = await context.newCDPSession(tab);
await session.send('Network.enable');

async function setCondition({ cpu, served }) {
  await session.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await session.send('Network.emulateNetworkConditions', served
    ? { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 }
    : { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// From the start of the navigation to the first paint of text, which on the trainer's page is the
// trainer window from the page's markup; and to the presenter's start, when the exercise is drawn
// and shown and the page answers the pupil (a page with nothing to start: its first paint). The
// start's long tasks are those that began before it had ended.
async function load(page, served) {
  const times = {};
  const ended = new Promise((done) => {
    told = (what, time) => {
      times[what] = time;
      if (timesRead.slice(0, page.trainer ? 2 : 1).every((name) => times[name] !== undefined))
        done();
    };
  });
  // The browser keeps a compiled WebAssembly module while a page that holds it lives, and gives it
  // to the next page with the same bytes, compiled: each load here is a first start, as a pupil's
  // is, with the page before it gone and collected.
  await tab.goto('about:blank');
  await session.send('HeapProfiler.collectGarbage');
  const address = served ? `${origin}/${served}/${page.name}` : 'file://' + join(folder, page.name);
  await tab.goto(address + (page.query ?? ''), { waitUntil: 'commit' });
  await ended;
  await new Promise((later) => setTimeout(later, 300)); // long tasks are told a little after they end
  const [paint, started] = [times[timesRead[0]], page.trainer ? times[timesRead[1]] : times[timesRead[0]]];
  const tasks = (await tab.evaluate(() => window.benchLongTasks)).filter((task) => task.start < started);
  return { paint, started, longest: Math.max(0, ...tasks.map((task) => task.duration)),
           blocking: tasks.reduce((sum, task) => sum + task.duration - 50, 0) };
}

async function finish() {
  await browser.close();
  server.close();
  rmSync(folder, { recursive: true });
}

// Each trainer's first starts on the processor 4 times slower, traced, interleaved; the median of
// each kind's time. Tracing slows the start down: the split is for reading, not for comparing with
// the untraced times.
async function traceStarts() {
  await setCondition({ cpu: 4 });
  const trainerPages = pages.filter((page) => page.trainer && !page.query);
  const splits = new Map(trainerPages.map((page) => [page.label, []]));
  await load(trainerPages[0]);
  for (let i = 0; i < loads; ++i) {
    for (const page of trainerPages) {
      await browser.startTracing(tab, { categories: traceCategories });
      await load(page);
      splits.get(page.label).push(splitOfStart(JSON.parse(await browser.stopTracing()).traceEvents));
    }
  }
  const of = (page, read) => median(splits.get(page.label).map(read));
  const rows = [['paint → answer, traced', (split) => split.gap], ...kindNames.map((kind) => [kind, (split) => split.times[kind]]),
                ...Object.keys(splits.get(trainerPages[0].label)[0].counts).map((count) =>
                  [count, (split) => split.counts[count], String])];
  const table = [`| the first paint → the start, on the main thread | ${trainerPages.map((page) => page.label).join(' | ')} |`,
                 `| --- | ${trainerPages.map(() => '---').join(' | ')} |`,
                 ...rows.map(([name, read, format = ms]) =>
                   `| ${name} | ${trainerPages.map((page) => format(of(page, read))).join(' | ')} |`)];
  console.log(`\nTraced first starts, the processor 4 x slower, medians of ${loads} each:\n${table.join('\n')}`);
}

if (traced) {
  await traceStarts();
  await finish();
  process.exit();
}

const table = ['| condition | page | first paint | answering the pupil | answering / markup\'s first paint | ' +
               'paint → answer (quartiles) | longest task of the start | blocking time of the start |',
               '| --- | --- | --- | --- | --- | --- | --- | --- |'];
for (const condition of conditions) {
  await setCondition(condition);
  const times = new Map(pages.map((page) => [page.label, []]));
  await load(pages[0], condition.served); // the first load of each condition also warms the browser up
  for (let i = 0; i < loads; ++i)
    for (const page of pages)
      times.get(page.label).push(await load(page, condition.served));
  const floor = median(times.get(floorLabel).map((t) => t.paint));
  for (const page of pages) {
    const samples = times.get(page.label);
    const tasks = page.trainer ? ['longest', 'blocking'].map((what) => ms(median(samples.map((t) => t[what])))) : ['', ''];
    table.push(`| ${condition.name} | ${page.label} | ${[...startCells(page, samples, floor), ...tasks].join(' | ')} |`);
  }
}
console.log(`\nStarts, medians of ${loads} loads each:\n${table.join('\n')}\n`);
await setCondition({ cpu: 1 });

// A click on "Далі" and all it does: the core's check, the controls brought in line with the model.
// The page's clock is coarse, so each sample is the mean of a batch of clicks; the first check on a
// fresh page is timed alone, the median of a few pages.
const typed = (entries) => {
  for (const [box, text] of Object.entries(entries)) {
    const input = document.getElementById(box);
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }
};

async function firstCheck(page) {
  await tab.goto('file://' + join(folder, page.name));
  await tab.waitForSelector('body[data-started]', { state: 'attached' });
  return tab.evaluate((entries) => {
    for (const [box, text] of Object.entries(entries)) {
      const input = document.getElementById(box);
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }
    const start = performance.now();
    document.getElementById('Button1').click();
    return performance.now() - start;
  }, { Edit1: '7', Edit2: '3', Edit3: '5', Edit4: '4' });
}

async function checkTime(page, button, prepare, entries) {
  await tab.goto('file://' + join(folder, page.name));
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
for (const page of pages.filter((p) => p.trainer && !p.query)) {
  console.log(`${page.label}:`);
  const first = [];
  for (let i = 0; i < Math.max(3, Math.min(loads, 11)); ++i)
    first.push(await firstCheck(page));
  console.log(`  check: step 1 passing, the first on a fresh page: ${median(first).toFixed(2)} ms`);
  for (const [name, button, prepare, entries] of cases)
    console.log(`  check: ${name}: ${(1000 * await checkTime(page, button, prepare, entries)).toFixed(1)} µs`);
}

await finish();
