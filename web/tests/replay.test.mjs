// A property of the hold: random sequences of what a pupil does (keys, pastes, compositions, clicks
// and taps on the boxes and buttons), made during a start held back on purpose ("?held") and handed
// over once the presenter has started, end on the screen and in the model that the same sequence
// gives on a page that was started first. The seeds are fixed: a failure prints the seed and the
// sequence, and TRAINER_REPLAY_SEED with TRAINER_REPLAY_SEQUENCES=1 makes that sequence alone again.
//
// A held start happens once a page, and a page costs far more than a short sequence: each load is a
// page of the test's own, served beside the trainer, with two trainers in frames for each of its
// sequences, one started and one held, each filling the viewport and shown only while in use. Both
// trainers of a sequence set the same worked example: the started one as soon as it has started,
// the held one as its presenter meets the first event handed over, before it handles it (a listener
// on the frame's window comes before the page's own, on its document). Checks then come out the same.
// The sequences of a load share the text on the clipboard, copied before its frames are made.
//
// What a sequence holds, and where it is left out of the comparison (each counted and printed):
// - A press is made at a control of the start's screen: the trainer window's boxes, its first
//   "Далі" and its menu. Where a window or a box that the presenter opened is over the control on
//   the started trainer by then, the press lands elsewhere there: no pupil makes that sequence on
//   both, and it is left out.
// - Before the start only a press gives a box the focus; an input method composes only in a box with
//   the focus, and Firefox pastes only into one: a paste comes only after a press on a box, and a
//   composition only after a click on one (after a tap, Chromium composes into the box pressed
//   before it once another frame of the page has composed: the frames' doing, not the trainer's).
// - A sequence ends with "Вихід" (N3), which closes the trainer; and one in which the started trainer
//   closed a message or error box before a later key or press is left out. In both, what the
//   browser does between two events on a started page (the focus moved off a box that was hidden;
//   the box's close event, on which the focus goes back to the trainer window) comes, after a held
//   start, only once every held event has been handed over: the test of the hand-over's order,
//   below, shows it and is to do.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { closeTrainer, copy, engine, launch, servePage, workedExamples } from './trainer-page.mjs';

const sequences = Number(process.env.TRAINER_REPLAY_SEQUENCES || 100);
const firstSeed = Number(process.env.TRAINER_REPLAY_SEED || 1);
const sequencesPerLoad = 20;

// mulberry32: a small generator whose seed repeats a sequence.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return { below, pick: (list) => list[below(list.length)] };
}

// WebKitGTK names Shift+Tab "Unidentified", a key that the page leaves to the browser on a started
// trainer and that no hand-over can do as the browser would: WebKit presses no Shift+Tab here.
const keys = ['Digit0', 'Digit1', 'Digit4', 'Digit7', 'Digit9', 'KeyA', 'KeyX', 'Shift+KeyZ', 'Backspace', 'Delete',
              'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Tab', 'Shift+Tab', 'Enter', 'Space']
  .filter((key) => key !== 'Shift+Tab' || engine.name !== 'webkit');
const pasteKeys = ['Shift+Insert', 'Control+V'];
const clipboardTexts = ['12', '7x', ' 5', '-3', 'abc', '0', '2147483648', 'сім'];
const composedTexts = ['5', '12', 'x', 'a7'];
// The boxes come up more often than the buttons, which open windows and boxes over them.
const targets = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit1', 'Edit2', 'Edit3', 'Edit4', 'Button1', 'N1', 'N2', 'N3'];

// The sequence a seed gives: its worked example, the text on the clipboard, and its actions, one to
// six of them.
function sequenceOf(seed) {
  const { below, pick } = generator(seed);
  const example = below(workedExamples.length);
  const clipboard = pick(clipboardTexts);
  const actions = [];
  let boxPressed = false;
  let boxClicked = false;
  const press = (kind, target) => {
    actions.push([kind, target]);
    boxPressed = target.startsWith('Edit');
    boxClicked = boxPressed && kind === 'click';
  };
  for (let count = 1 + below(6); actions.length < count && actions.at(-1)?.[1] !== 'N3';) {
    const kind = below(100);
    if (kind < 50) {
      actions.push(['press', pick(keys)]);
    } else if (kind < 58 && boxPressed) {
      actions.push(['paste', pick(pasteKeys)]);
    } else if (kind < 64 && engine.can.composition && boxClicked) {
      actions.push(['compose', pick(composedTexts)]);
    } else if (kind < 82) {
      press('click', pick(targets));
    } else if (kind < 92 && engine.can.touch) {
      press('tap', pick(targets));
    } else if (kind < 96) {
      // The first step's right entries, typed into its boxes one after another with Tab between.
      press('click', 'Edit1');
      const texts = Object.values(workedExamples[example].steps[0].entries);
      texts.forEach((text, i) => actions.push(['type', text], ...(i < texts.length - 1 ? [['press', 'Tab']] : [])));
    }
  }
  return { seed, example, clipboard, actions };
}

// The presses a sequence makes, by the controls they are made at.
const pressesOf = (sequence) => sequence.actions.filter(([kind]) => kind === 'click' || kind === 'tap').map(([, what]) => what);

// The test's page, whose frames the test adds.
const framesPage = `<!DOCTYPE html><html lang="uk"><head><meta charset="utf-8"><title>frames</title>
<link rel="icon" href="data:,">
<style>html, body { margin: 0; overflow: hidden } iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0 }</style>
</head><body></body></html>`;

// Run in the test's page: what the test does there, as window.replay. Each trainer's frame is watched
// from its load: the pupil's presses and the controls they landed on, whether a key or a press came
// after a box had closed, and any page or console error.
function installReplay() {
  const frames = () => [...document.querySelectorAll('iframe')];
  const untilTrue = (condition) => new Promise((resolve) => {
    const poll = () => (condition() ? resolve() : setTimeout(poll, 5));
    poll();
  });

  function watch(view, exercise) {
    const replay = view.replay = { presses: [], problems: [], boxClosed: false, afterClose: false, exerciseSet: false };
    replay.setExercise = () => {
      if (!replay.exerciseSet && view.Module) {
        view.Module.TestingSetExercise(...exercise);
        replay.exerciseSet = true;
      }
    };
    for (const type of ['keydown', 'keyup', 'beforeinput', 'compositionstart', 'compositionend', 'pointerdown',
                        'pointermove', 'pointerup', 'mousedown', 'mouseup', 'click', 'focusin'])
      view.addEventListener(type, replay.setExercise, true);
    view.addEventListener('focusin', (event) => { replay.focused = event.target; }, true);
    view.addEventListener('close', () => { replay.boxClosed = true; }, true);
    for (const type of ['keydown', 'pointerdown']) {
      view.addEventListener(type, (event) => {
        if (!event.isTrusted)
          return;
        replay.afterClose ||= replay.boxClosed;
        if (type === 'pointerdown')
          replay.presses.push(event.target.closest('[id]')?.id ?? event.target.tagName);
      }, true);
    }
    view.addEventListener('error', (event) => replay.problems.push(`page error: ${event.message}`));
    view.addEventListener('unhandledrejection', (event) => replay.problems.push(`page error: ${event.reason}`));
    for (const [level, type] of [['error', 'error'], ['warn', 'warning']]) {
      const original = view.console[level];
      view.console[level] = (...parts) => {
        replay.problems.push(`console ${type}: ${parts.join(' ')}`);
        original.apply(view.console, parts);
      };
    }
  }

  const held = (frame) => frame.src.endsWith('?held');
  const started = (frame) => 'started' in frame.contentDocument.body.dataset;

  // Each address in a frame of its own, with its worked example; resolved once the started trainers
  // have started, with their examples set, and the held ones wait for their start.
  async function load({ addresses, exercises }) {
    await Promise.all(addresses.map((address, index) => {
      const frame = document.createElement('iframe');
      frame.src = address;
      const loaded = new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));
      document.body.appendChild(frame);
      return loaded.then(() => watch(frame.contentWindow, exercises[index]));
    }));
    await untilTrue(() => frames().every((frame) => (held(frame) ? typeof frame.contentWindow.TestingStart === 'function'
      : started(frame))));
    for (const view of frames().filter((frame) => !held(frame)).map((frame) => frame.contentWindow)) {
      view.replay.setExercise();
      view.replay.focused = view.document.getElementById(view.Module.TestingModel().focused);
    }
    // Only the frame in use is drawn: a browser drawing forty frames one over another answers slowly.
    frames().forEach((frame) => { frame.style.visibility = 'hidden'; });
  }

  // The frame brought to the top and given the keyboard, with the focus back where it was, as a tab
  // has it when the pupil comes back to it: Chromium takes the focus from a frame's control when
  // another frame, or the page around them, takes the keyboard. Gives where each control named is
  // pressed, in the viewport: a button at its centre, a box near its right end, where a press puts
  // the caret after the box's text.
  function bringToTop({ index, controls }) {
    frames().forEach((frame, i) => { frame.style.visibility = i === index ? 'visible' : 'hidden'; });
    const view = frames()[index].contentWindow;
    view.focus();
    if (view.replay.focused && view.document.activeElement !== view.replay.focused)
      view.replay.focused.focus();
    return Object.fromEntries(controls.map((id) => {
      const control = view.document.getElementById(id);
      const box = control.getBoundingClientRect();
      const x = control.tagName === 'INPUT' ? box.right - 5 : box.x + box.width / 2;
      return [id, { x: Math.round(x), y: Math.round(box.y + box.height / 2) }];
    }));
  }

  // What the pupil sees in the frame and what the model holds, once the browser has drawn what the
  // last action did, and what the frame's watch saw.
  async function outcome(index) {
    const view = frames()[index].contentWindow;
    const page = view.document;
    await new Promise((drawn) => view.requestAnimationFrame(() => view.requestAnimationFrame(drawn)));
    const model = view.Module.TestingModel();
    const named = (element) => element && (element.id || `${element.closest('[id]')?.id} ${element.tagName} ${element.className}`);
    const box = page.querySelector('dialog[open]');
    const { presses, problems, afterClose } = view.replay;
    return {
      screen: {
        controls: Object.keys(model.elements).map((name) => {
          const control = page.getElementById(name);
          return [name, control.tagName === 'INPUT' ? control.value : name === 'Image1' ? '' : control.textContent,
                  control.checkVisibility()];
        }),
        focused: named(page.activeElement),
        box: box && box.id,
        windows: [...page.querySelectorAll('.window:not([hidden])')]
          .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex)).map((w) => w.id),
        model,
      },
      presses, problems, afterClose,
    };
  }

  // The held trainer started, its boxes as they were before; its outcome once it has started.
  async function startHeld(index) {
    const frame = frames()[index];
    const boxesBefore = [...frame.contentDocument.querySelectorAll('input')].map((box) => box.value);
    frame.contentWindow.TestingStart();
    await untilTrue(() => started(frame));
    frame.contentWindow.replay.setExercise();
    return { boxesBefore, ...(await outcome(index)) };
  }

  // Once the frame has drawn what the last action did and run the tasks it queued: a pupil's pace.
  function settled(index) {
    const view = frames()[index].contentWindow;
    return new Promise((done) => view.requestAnimationFrame(() => view.setTimeout(done)));
  }

  window.replay = { load, bringToTop, outcome, startHeld, settled };
}

let browser;
let server;
let tab;
before(async () => {
  browser = await launch();
  server = await servePage({ beside: { '/frames.html': framesPage } });
  tab = await browser.newTab(engine.can.touch ? { hasTouch: true } : {});
});
after(async () => {
  await closeTrainer(tab);
  await browser.close();
  await server.close();
});

async function act([kind, what], places) {
  if (kind === 'press' || kind === 'paste') {
    await tab.keyboard.press(what);
  } else if (kind === 'compose') {
    await tab.compose(what);
  } else if (kind === 'click') {
    await tab.mouse.click(places[what].x, places[what].y);
  } else if (kind === 'tap') {
    // The Chromium tab is Playwright's page; the Firefox tab holds Puppeteer's.
    await (tab.touchscreen ?? tab.page.touchscreen).tap(places[what].x, places[what].y);
  } else {
    await tab.keyboard.type(what);
  }
}

// Paced, each action waits for the browser to have done with the one before, as at a pupil's pace;
// unpaced, a key or a press may come before what the browser does after the action before it.
async function makeOn(index, sequence, paced) {
  const places = await tab.evaluate((arg) => window.replay.bringToTop(arg), { index, controls: pressesOf(sequence) });
  for (const action of sequence.actions) {
    await act(action, places);
    if (paced)
      await tab.evaluate((i) => window.replay.settled(i), index);
  }
}

// Each sequence made on a started trainer and on a held one, up to sequencesPerLoad of each to a
// load of sequences with the same text on the clipboard: the two outcomes, and why the sequence is
// left out of the comparison, if it is.
async function replay(list, { paced = false } = {}) {
  const loads = [];
  for (const text of new Set(list.map((sequence) => sequence.clipboard))) {
    const sharing = list.filter((sequence) => sequence.clipboard === text);
    for (let first = 0; first < sharing.length; first += sequencesPerLoad)
      loads.push(sharing.slice(first, first + sequencesPerLoad));
  }
  const outcomes = [];
  for (const batch of loads) {
    await tab.goto(server.url.replace('trainer.html', 'frames.html'));
    await copy(tab, batch[0].clipboard);
    await tab.evaluate(installReplay);
    // The started trainers first, then the held ones: frame i started, frame batch.length + i held.
    await tab.evaluate((arg) => window.replay.load(arg), {
      addresses: [...batch.map(() => '/trainer.html'), ...batch.map(() => '/trainer.html?held')],
      exercises: [...batch, ...batch].map((sequence) => workedExamples[sequence.example].exercise),
    });
    for (const [i, sequence] of batch.entries()) {
      const named = `seed ${sequence.seed}: ${JSON.stringify(sequence)}`;
      await makeOn(i, sequence, paced);
      const waited = await tab.evaluate((index) => window.replay.outcome(index), i);
      await makeOn(batch.length + i, sequence, false);
      const held = await tab.evaluate((index) => window.replay.startHeld(index), batch.length + i);
      assert.deepEqual(held.boxesBefore.filter((value) => value !== ''), [], `a box took a key by itself before the start, ${named}`);
      assert.deepEqual([waited.problems, held.problems], [[], []], named);
      assert.deepEqual(held.presses, pressesOf(sequence), `a press landed elsewhere before the start, ${named}`);
      const leftOut = waited.presses.join() !== pressesOf(sequence).join() ? 'a press landed elsewhere on the started trainer'
        : waited.afterClose ? 'a key or a press came after a box had closed' : null;
      outcomes.push({ sequence, leftOut, waited: waited.screen, held: held.screen });
    }
  }
  return outcomes;
}

test(`${sequences} random sequences made during a held start end as on a started trainer (seeds ${firstSeed} on)`,
     { timeout: 600000 }, async () => {
  const outcomes = await replay(Array.from({ length: sequences }, (_, i) => sequenceOf(firstSeed + i)));
  const compared = outcomes.filter((outcome) => !outcome.leftOut);
  console.log(`${engine.name}: ${compared.length} sequences compared`);
  for (const why of new Set(outcomes.map((outcome) => outcome.leftOut).filter(Boolean))) {
    const seeds = outcomes.filter((outcome) => outcome.leftOut === why).map(({ sequence }) => sequence.seed);
    console.log(`${engine.name}: ${seeds.length} left out, as ${why} (seeds ${seeds.join(', ')})`);
  }
  if (!engine.can.composition)
    console.log(`${engine.name}: no compositions, as its driver composes no text`);
  if (!engine.can.touch)
    console.log(`${engine.name}: no taps, as its driver gives no touch screen`);
  assertSameEnds(compared);
});

// Every outcome's held trainer ends as its started one; each that does not is told with its seed,
// its sequence and what differs.
function assertSameEnds(outcomes) {
  const differences = outcomes.flatMap(({ sequence, waited, held }) => {
    try {
      assert.deepEqual(held, waited);
      return [];
    } catch (difference) {
      return [`seed ${sequence.seed}: ${JSON.stringify(sequence)}\n${difference.message}`];
    }
  });
  assert.equal(differences.length, 0, differences.join('\n\n'));
}

// What the browser does between two events on a started page comes, on a held one, between their
// hand-overs too: the focus moved off a box that the event before hid, and a closed box's close
// event, on which the presenter gives the focus back. The random sequences above found both when
// the held events were handed over in one task, before they were made to end at "Вихід" and to
// leave out a box closed before a later key or press.
const handOverOrder = [
  { seed: 'keys after "Вихід"', example: 0, clipboard: '',
    actions: [['press', 'Digit9'], ['click', 'N3'], ['press', 'Digit1'], ['press', 'Shift+KeyZ']] },
  { seed: 'boxes typed into after the missing-entry message', example: 2, clipboard: '',
    actions: [['click', 'Button1'], ['press', 'Enter'], ['click', 'Edit4'], ['type', '4']] },
];

test('what the browser does between two held events comes between them when they are handed over', async () => {
  assertSameEnds(await replay(handOverOrder, { paced: true }));
});
