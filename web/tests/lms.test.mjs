// The page inside a teacher's LMS (SCORM 1.2): a player page of the test's own plays the LMS with
// scorm-again's SCORM 1.2 API, whose own data-model checks refuse what a strict LMS refuses, and
// logs every call the page makes with its answer. The page finds the API two frames up or on its
// opener; the log must then hold the session the page's contract describes. With no API in reach
// (a file, a player of another origin) the page must work as alone and ask for nothing.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { unzipSync } from 'fflate';
import { assertEnded, fractionalSum, launch, openBox, reducibleSum, setExercise, typeInto, windowsInFront } from './trainer-page.mjs';

// The page as a teacher uploads it, from the SCORM package.
if (!process.env.TRAINER_SCORM_PACKAGE)
  throw new Error('TRAINER_SCORM_PACKAGE names no file: run the tests through CTest');
const trainerPage = () => Buffer.from(unzipSync(readFileSync(process.env.TRAINER_SCORM_PACKAGE))['trainer.html']);

const scormAgain = readFileSync(createRequire(import.meta.url).resolve('scorm-again/scorm12'));

// Each check that ran is one interaction; its step and its boxes, as the pupil left them, by the
// step's button.
const stepOf = { Button1: 1, Button2: 2, Button3: 3, Button4: 4, Button5: 5, Button8: 5, Button6: 6 };
const boxesOf = {
  Button1: ['Edit1', 'Edit2', 'Edit3', 'Edit4'], Button2: ['Edit5', 'Edit6', 'Edit9', 'Edit10'], Button3: ['Edit12', 'Edit13'],
  Button4: ['Edit15'], Button5: ['Edit19', 'Edit17', 'Edit18'], Button8: ['Edit19'], Button6: ['Edit20', 'Edit21', 'Edit22'],
};
const interactionFields = ['id', 'type', 'student_response', 'result', 'time', 'latency'];

// Run in the player's page: the LMS, as window.lms.
function playLms() {
  const calls = ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString',
                 'LMSGetDiagnostic'];
  const twoDigits = (n) => String(n).padStart(2, '0');
  const lms = window.lms = { log: [], messages: [] };
  // The API on the player's window, its data model as `start` has it (flattened, "cmi.core.lesson_status"),
  // each call logged with its answer, the time it came (ms) and the local time of day then.
  lms.install = (start) => {
    // eslint-disable-next-line no-undef
    const api = lms.api = new Scorm12API({ onLogMessage: (level, message) => lms.messages.push(message) });
    api.loadFromFlattenedJSON(start);
    window.API = Object.fromEntries(calls.map((name) => [name, (...args) => {
      const answer = api[name](...args);
      const now = new Date();
      lms.log.push({ call: name, args, answer, at: now.getTime(),
                     local: [now.getHours(), now.getMinutes(), now.getSeconds()].map(twoDigits).join(':') });
      return answer;
    }]));
  };
  // What the LMS keeps of the learner, read past the API (which answers nothing after LMSFinish).
  lms.kept = () => ({ status: lms.api.cmi.core.lesson_status, raw: lms.api.cmi.core.score.raw });
  // The address in a frame of the player's, through `depth - 1` frames between.
  lms.showInFrames = (address, depth) => {
    const frame = document.body.appendChild(document.createElement('iframe'));
    frame.src = depth > 1 ? `/frame.html?depth=${depth - 1}&address=${encodeURIComponent(address)}` : address;
  };
  // The innermost frame navigated elsewhere or removed.
  lms.takeAway = (how) => {
    let frame = document.querySelector('iframe');
    while (frame.contentDocument?.querySelector('iframe'))
      frame = frame.contentDocument.querySelector('iframe');
    if (how === 'removed')
      frame.remove();
    else
      frame.src = '/away.html';
  };
  // A button that opens the address in a window of its own, as a pupil's click does.
  lms.offerWindow = (address) => {
    const button = document.body.appendChild(document.createElement('button'));
    button.id = 'open';
    button.textContent = 'Відкрити';
    button.addEventListener('click', () => window.open(address, 'trainer', 'popup,width=1280,height=760'));
  };
}

const style = 'html, body { margin: 0; height: 100% } iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0 }';
const htmlPage = (title, script) => `<!DOCTYPE html><html lang="uk"><head><meta charset="utf-8"><title>${title}</title>
<link rel="icon" href="data:,"><style>${style}</style>${script}</head><body></body></html>`;
const playerPage = htmlPage('LMS', `<script src="/scorm12.js"></script><script>(${playLms})()</script>`);
// A frame between the player and the page: the next frame, or the page at the innermost.
const framePage = htmlPage('frame', `<script>addEventListener('DOMContentLoaded', () => {
  const query = new URLSearchParams(location.search), depth = Number(query.get('depth')), address = query.get('address');
  document.body.appendChild(document.createElement('iframe')).src = depth > 1
    ? '/frame.html?depth=' + (depth - 1) + '&address=' + encodeURIComponent(address) : address;
});</script>`);
// The test's own stand-in for the page, whose calls the test makes by hand; it ends its session as
// it goes away.
const probePage = htmlPage('probe', `<script>addEventListener('pagehide', () => {
  (parent.parent.API || opener.API).LMSFinish('');
});</script>`);
const awayPage = htmlPage('away', '');

// The test's host on the loopback address, at two ports: the player's origin, which also serves the
// page, and the page's alone, another origin. Gives each origin and the paths asked of each.
async function serveLms() {
  const pages = { '/trainer.html': trainerPage(), '/player.html': playerPage, '/frame.html': framePage,
                  '/probe.html': probePage, '/away.html': awayPage, '/scorm12.js': scormAgain };
  const requested = { player: [], page: [] };
  const servers = await Promise.all(Object.keys(requested).map(async (origin) => {
    const server = createServer((request, response) => {
      requested[origin].push(request.url);
      const path = request.url.replace(/\?.*/, '');
      const found = origin === 'page' && path !== '/trainer.html' ? undefined : pages[path];
      response.writeHead(found === undefined ? 404 : 200,
                         { 'Content-Type': path.endsWith('.js') ? 'text/javascript' : 'text/html; charset=utf-8' });
      response.end(found ?? '');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return server;
  }));
  const [player, page] = servers.map((server) => `http://127.0.0.1:${server.address().port}`);
  return { player, page, requested,
           close: () => Promise.all(servers.map((server) => new Promise((resolve) => {
             server.close(resolve);
             server.closeAllConnections();
           }))) };
}

let browser;
let host;
before(async () => {
  host = await serveLms();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await host?.close();
});

// A fresh tab with the player, its LMS's data model as `start` has it.
async function openPlayer(start = {}) {
  const tab = await browser.newTab();
  await tab.goto(`${host.player}/player.html`);
  await tab.evaluate((data) => window.lms.install(data), start);
  return tab;
}

// The page two frames below the player, once started, as a tab of its own.
async function trainerInFrames(tab, address = `${host.player}/trainer.html`) {
  await tab.evaluate(([at, depth]) => window.lms.showInFrames(at, depth), [address, 2]);
  const view = await tab.frameAt(['iframe', 'iframe']);
  await view.waitForSelector('body[data-started]');
  return view;
}

const lmsLog = (tab) => tab.evaluate(() => window.lms.log);

// The probe's answer once `wanted` takes it, or its last after ten seconds; asked every 20 ms.
async function until(probe, wanted) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const answer = await probe();
    if (wanted(answer) || Date.now() > deadline)
      return answer;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// The log once it has LMSFinish, or as it stands after ten seconds.
const logOnceEnded = (tab) => until(() => lmsLog(tab), (log) => log.some((entry) => entry.call === 'LMSFinish'));

// Types the entries over the boxes' texts, as a pupil does.
async function typeEntries(view, entries) {
  for (const [box, text] of Object.entries(entries))
    await typeInto(view, box, text);
}

// Presses the step's "Далі" with its boxes as they are: the check that the LMS is to hear of.
async function check(view, step, result) {
  const response = await view.evaluate((boxes) => boxes.map((id) => document.getElementById(id).value).join(','),
                                       boxesOf[step.button]);
  await view.click(`#${step.button}`);
  return { step: stepOf[step.button], response, result };
}

// The example worked from its start, each step right at its first check; gives the exercise and
// its checks.
async function workRight(view, example) {
  await setExercise(view, example);
  const checks = [];
  for (const step of example.steps) {
    await typeEntries(view, step.entries);
    checks.push(await check(view, step, 'correct'));
  }
  return { numbers: example.exercise, checks };
}

// The first worked example with a wrong first step, whose help window the pupil closes, and a "Далі"
// with its boxes empty, whose message the pupil dismisses: a check that does not run.
async function workWithSlips(view) {
  const [step1, step2, step3, ...rest] = fractionalSum.steps;
  await setExercise(view, fractionalSum);
  await typeEntries(view, { ...step1.entries, Edit1: '14', Edit2: '6' });
  const checks = [await check(view, step1, 'wrong')];
  assert.equal((await windowsInFront(view))[0], 'Form2');
  await view.click('#Form2 .close');
  for (const step of [step1, step2]) {
    await typeEntries(view, step.entries);
    checks.push(await check(view, step, 'correct'));
  }
  await view.click(`#${step3.button}`);
  assert.equal((await openBox(view))?.text, 'Не всі дані введені');
  await view.keyboard.press('Enter');
  for (const step of [step3, ...rest]) {
    await typeEntries(view, step.entries);
    checks.push(await check(view, step, 'correct'));
  }
  return { numbers: fractionalSum.exercise, checks };
}

// The congratulation's answers.
const answerYes = (view) => view.click('#Form4 button[data-name="Button1"]');
const answerNo = (view) => view.click('#Form4 button[data-name="Button2"]');

const timeOfDay = /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/;
const timespan = /^\d{2,4}:[0-5]\d:[0-5]\d$/;
const seconds = (text) => text.split(':').reduce((sum, part) => sum * 60 + Number(part), 0);
const shown = ({ call, args, answer }) => `${call}(${args.map((arg) => JSON.stringify(arg)).join(', ')}) → ${JSON.stringify(answer)}`;
const isSet = (entry, element) => entry.call === 'LMSSetValue' && (element === undefined || entry.args[0] === element);

// The score over the exercises: the steps right at their first check of all their steps, in percent.
function scoreOf(exercises) {
  const firstChecks = exercises.flatMap(({ checks }) =>
    [...new Set(checks.map((c) => c.step))].map((step) => checks.find((c) => c.step === step)));
  return Math.round(100 * firstChecks.filter((c) => c.result === 'correct').length / firstChecks.length);
}

// The log holds the session the contract describes: the exercises finished, each with its checks
// (`numbers`, `checks`), then the checks of the one `unfinished`, if any, for a learner whom the LMS
// starts with `start` (status, raw score and the count of interactions kept), the session ended
// when `ended`.
function assertSession(log, finished, { unfinished, start = { status: 'not attempted', raw: '', count: 0 }, ended = true } = {}) {
  assert.deepEqual(log.filter((entry) => entry.answer === 'false' || (isSet(entry) && entry.answer !== 'true') ||
                                         (entry.call === 'LMSGetLastError' && entry.answer !== '0')).map(shown), [],
                   'a call the LMS refused');
  assert.deepEqual(log.slice(0, 1).map(shown), [shown({ call: 'LMSInitialize', args: [''], answer: 'true' })]);
  assert.equal(log.filter((entry) => entry.call === 'LMSInitialize').length, 1);
  const begun = log[0].at;

  const interactions = log.map((entry, index) => ({ ...entry, index, field: /^cmi\.interactions\.(\d+)\.(\w+)$/.exec(entry.args[0]) }))
    .filter((entry) => isSet(entry) && entry.field);
  const firstWrite = interactions[0]?.index ?? log.length;
  for (const element of ['cmi.core.lesson_status', 'cmi.core.score.raw', 'cmi.interactions._count'])
    assert.ok(log.slice(0, firstWrite).some((entry) => entry.call === 'LMSGetValue' && entry.args[0] === element),
              `${element} read before the first interaction`);
  const completedAtStart = ['completed', 'passed'].includes(start.status);
  assert.deepEqual(log.filter((entry) => isSet(entry, 'cmi.core.lesson_status')).map((entry) => entry.args[1]),
                   [...(completedAtStart ? [] : ['incomplete']), ...finished.map(() => 'completed')], 'the statuses set');
  if (!completedAtStart)
    assert.ok(log.findIndex((entry) => isSet(entry, 'cmi.core.lesson_status')) < firstWrite, '"incomplete" before the first interaction');

  // One interaction for each check, at the next index, its fields written in order.
  const checks = [...finished, ...(unfinished ? [unfinished] : [])]
    .flatMap(({ numbers, checks: made }, e) => made.map((c) => ({ ...c, exercise: e, numbers })));
  assert.deepEqual(interactions.map((entry) => entry.args[0]),
                   checks.flatMap((c, i) => interactionFields.map((field) => `cmi.interactions.${start.count + i}.${field}`)),
                   'the interactions written');
  const writesOf = (i) => Object.fromEntries(interactions.slice(6 * i, 6 * i + 6).map((entry) => [entry.field[2], entry]));
  checks.forEach((c, i) => {
    const written = writesOf(i);
    const [w1, n1, d1, w2, n2, d2] = c.numbers;
    assert.deepEqual(['id', 'type', 'student_response', 'result'].map((field) => written[field].args[1]),
                     [`ex${c.exercise + 1}-${w1}_${n1}/${d1}+${w2}_${n2}/${d2}-step${c.step}`, 'fill-in', c.response.slice(0, 255), c.result],
                     `interaction ${start.count + i}`);
    const [time, latency] = [written.time.args[1], written.latency.args[1]];
    assert.match(time, timeOfDay);
    assert.ok((seconds(written.time.local) - seconds(time) + 86400) % 86400 <= 2, `the time of the check ${time}, at ${written.time.local}`);
    assert.match(latency, timespan);
    assert.ok(seconds(latency) <= (written.latency.at - begun) / 1000 + 1, `a latency ${latency} longer than the session`);
  });

  // After each finished exercise, its status and score, then a commit, before the next exercise's checks.
  finished.forEach((_, e) => {
    const last = checks.findLastIndex((c) => c.exercise === e);
    const between = log.slice(writesOf(last).latency.index + 1, last + 1 < checks.length ? writesOf(last + 1).id.index : log.length)
      .filter((entry) => !isSet(entry, 'cmi.core.session_time') && entry.call !== 'LMSFinish');
    const raw = Math.max(scoreOf(finished.slice(0, e + 1)), start.raw === '' ? 0 : Number(start.raw));
    assert.deepEqual(between.filter((entry) => isSet(entry)).map((entry) => entry.args).sort(),
                     [['cmi.core.lesson_status', 'completed'], ['cmi.core.score.max', '100'], ['cmi.core.score.min', '0'],
                      ['cmi.core.score.raw', String(raw)]], `exercise ${e + 1}'s status and score`);
    assert.deepEqual(between.at(-1) && shown(between.at(-1)), shown({ call: 'LMSCommit', args: [''], answer: 'true' }),
                     `LMSCommit after exercise ${e + 1}'s score, of ${between.map(shown).join('; ')}`);
  });

  // The end: the session's time, then LMSFinish, once each and the last calls.
  const ending = log.filter((entry) => isSet(entry, 'cmi.core.session_time') || entry.call === 'LMSFinish');
  if (!ended) {
    assert.deepEqual(ending.map(shown), []);
    return;
  }
  assert.deepEqual(log.slice(-2).map((entry) => [entry.call, entry.call === 'LMSFinish' ? entry.args : entry.args[0]]),
                   [['LMSSetValue', 'cmi.core.session_time'], ['LMSFinish', ['']]], 'the last calls');
  assert.equal(ending.length, 2, `the end once, of ${ending.map(shown).join('; ')}`);
  const sessionTime = ending[0].args[1];
  assert.match(sessionTime, timespan);
  const lasted = (ending[0].at - begun) / 1000;
  assert.ok(Math.abs(seconds(sessionTime) - lasted) <= 2, `a session time ${sessionTime} for a session of ${lasted} s`);
}

// Ends the tab; no error may have happened in it, and the LMS, if there is one, complained of
// nothing unless the case made it.
async function endTab(tab, view = tab, { complained = false } = {}) {
  const problems = await view.problemsSeen();
  const complaints = await tab.evaluate(() => window.lms?.messages ?? []);
  await tab.end();
  assert.deepEqual(problems, []);
  if (complained)
    assert.notDeepEqual(complaints, []);
  else
    assert.deepEqual(complaints, [], 'the LMS complained');
}

test('the LMS the cases play: strict, its log whole, reached two frames up and from a window it opened, told of a frame gone',
     async () => {
  const handCalls = () => {
    const api = parent.parent.API || opener.API;
    return [api.LMSInitialize(''), api.LMSGetValue('cmi.core.lesson_status'), api.LMSGetValue('cmi.core.score.raw'),
            api.LMSGetValue('cmi.interactions._count'), api.LMSSetValue('cmi.core.lesson_status', 'done'), api.LMSGetLastError(),
            api.LMSSetValue('cmi.interactions.1.id', 'ex1-2_1/3+1_1/4-step2'), api.LMSSetValue('cmi.interactions.1.result', 'right'),
            api.LMSGetLastError()];
  };
  const answers = ['true', 'completed', '95', '1', 'false', '405', 'true', 'false', '405'];
  const start = { 'cmi.core.lesson_status': 'completed', 'cmi.core.score.raw': '95', 'cmi.interactions.0.id': 'kept' };
  for (const way of ['navigated', 'removed']) {
    const tab = await openPlayer(start);
    await tab.evaluate(() => window.lms.showInFrames('/probe.html', 2));
    const view = await tab.frameAt(['iframe', 'iframe']);
    await view.waitForSelector('body');
    assert.deepEqual(await view.evaluate(handCalls), answers);
    await tab.evaluate((how) => window.lms.takeAway(how), way);
    const log = await logOnceEnded(tab);
    assert.deepEqual(log.map((entry) => entry.answer), [...answers, 'true'], `the frame ${way}`);
    assert.equal(log.at(-1).call, 'LMSFinish');
    assert.deepEqual(log.map((entry) => entry.local).filter((local) => !timeOfDay.test(local)), []);
    await endTab(tab, tab, { complained: true });
  }
  const tab = await openPlayer(start);
  await tab.evaluate(() => window.lms.offerWindow('/probe.html'));
  const popup = await tab.popupOpenedBy(() => tab.click('#open'));
  assert.deepEqual(await popup.evaluate(handCalls), answers);
  assert.deepEqual((await popup.evaluate(() => opener.lms.log)).map((entry) => entry.answer), answers);
  await popup.end();
  await endTab(tab, tab, { complained: true });
});

test('two frames below the player: a road with slips, "Так", a road right at once and "Ні" reach the LMS as one session; the next is refused',
     async () => {
  const tab = await openPlayer();
  const view = await trainerInFrames(tab);
  const first = await workWithSlips(view);
  await answerYes(view);
  const second = await workRight(view, reducibleSum);
  await answerNo(view);
  const log = await logOnceEnded(tab);
  assertSession(log, [first, second]);
  assert.equal(scoreOf([first, second]), 91);
  await assertEnded(view, { saved: true });
  assert.deepEqual(await tab.evaluate(() => window.lms.kept()), { status: 'completed', raw: '91' });
  assert.deepEqual(await tab.evaluate(() => window.lms.messages), [], 'the LMS complained');

  // "Почати знову" loads the page afresh: the LMS refuses it a second session, and the page works
  // on alone, with no further call.
  await view.evaluate(() => { document.body.dataset.ended = ''; });
  await view.keyboard.press('Enter');
  await view.waitForSelector('body[data-started]:not([data-ended])');
  const [step1] = fractionalSum.steps;
  await setExercise(view, fractionalSum);
  await typeEntries(view, step1.entries);
  await check(view, step1, 'correct');
  const afterEnd = (await lmsLog(tab)).slice(log.length);
  assert.deepEqual(afterEnd.slice(0, 1).map(shown), [shown({ call: 'LMSInitialize', args: [''], answer: 'false' })]);
  assert.deepEqual(afterEnd.slice(1).filter((entry) => entry.call !== 'LMSGetLastError').map(shown), []);
  await endTab(tab, view, { complained: true });
});

test('in a window that the player opened, the page reaches the LMS on its opener, and its closing ends nothing twice', async () => {
  const tab = await openPlayer();
  await tab.evaluate((address) => window.lms.offerWindow(address), `${host.player}/trainer.html`);
  const popup = await tab.popupOpenedBy(() => tab.click('#open'));
  await popup.waitForSelector('body[data-started]');
  const exercise = await workRight(popup, fractionalSum);
  await answerNo(popup);
  await assertEnded(popup, { saved: true });
  const problems = await popup.problemsSeen();
  await popup.end();
  assertSession(await lmsLog(tab), [exercise]);
  assert.deepEqual(problems, []);
  await endTab(tab);
});

for (const [way, described] of [['navigated', 'its frame navigated elsewhere'], ['removed', 'its frame removed']]) {
  test(`the page going away mid-session, ${described}, ends the session once`, async () => {
    const tab = await openPlayer();
    const view = await trainerInFrames(tab);
    await setExercise(view, fractionalSum);
    const [step1, step2] = fractionalSum.steps;
    await typeEntries(view, step1.entries);
    const checks = [await check(view, step1, 'correct')];
    await typeEntries(view, { ...step2.entries, Edit5: '24' });
    checks.push(await check(view, step2, 'wrong'));
    const unfinished = { numbers: fractionalSum.exercise, checks };
    assertSession(await lmsLog(tab), [], { unfinished, ended: false });
    await tab.evaluate((how) => window.lms.takeAway(how), way);
    assertSession(await logOnceEnded(tab), [], { unfinished });
    await endTab(tab, view);
  });
}

test('a learner the LMS keeps as completed, with a higher score: neither is set back, and the interactions follow those kept',
     async () => {
  const start = { status: 'completed', raw: '95', count: 2 };
  const tab = await openPlayer({ 'cmi.core.lesson_status': start.status, 'cmi.core.score.raw': start.raw,
                                 'cmi.interactions.0.id': 'ex1-1_1/2+1_1/6-step1', 'cmi.interactions.1.id': 'ex1-1_1/2+1_1/6-step2' });
  const view = await trainerInFrames(tab);
  const exercise = await workWithSlips(view);
  await answerNo(view);
  const log = await logOnceEnded(tab);
  assertSession(log, [exercise], { start });
  assert.deepEqual(log.filter((entry) => isSet(entry, 'cmi.core.score.raw')).map((entry) => entry.args[1]), ['95']);
  assert.deepEqual(await tab.evaluate(() => window.lms.kept()), { status: 'completed', raw: '95' });
  await endTab(tab, view);
});

// The page alone works an exercise to the congratulation and ends, with no word of results saved;
// it asked for nothing.
async function assertWorksAlone(view) {
  await workRight(view, fractionalSum);
  assert.equal((await windowsInFront(view))[0], 'Form4');
  await answerNo(view);
  await assertEnded(view);
  assert.deepEqual(await view.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)), []);
}

test('with no API in reach, from a file or in a frame of a player of another origin, the page works alone and asks for nothing',
     async () => {
  const folder = mkdtempSync(join(tmpdir(), 'trainer-lms-'));
  try {
    writeFileSync(join(folder, 'trainer.html'), trainerPage());
    const tab = await browser.newTab();
    await tab.goto(`file://${folder}/trainer.html`);
    await tab.waitForSelector('body[data-started]');
    await assertWorksAlone(tab);
    await endTab(tab);
  } finally {
    rmSync(folder, { recursive: true });
  }

  const tab = await openPlayer();
  host.requested.page.length = 0;
  const view = await trainerInFrames(tab, `${host.page}/trainer.html`);
  await assertWorksAlone(view);
  assert.deepEqual(await lmsLog(tab), []);
  assert.deepEqual(host.requested.page, ['/trainer.html']);
  await endTab(tab, view);
});
