// What Orca says of the page, as a pupil who listens meets it, in Chromium or Firefox (TRAINER_ENGINE):
// the exercise read line by line, a box focused, a step passed, the message and error boxes, a help
// window and the congratulation, each state as spoken.mjs has it, in Orca's words. The browser draws
// on a real display, where its bridge to AT-SPI lives, and Orca hears keys pressed there (xdotool),
// not those sent through the browser's driver. Run it through CTest, which gives it an X display and
// tools/orca/under-orca.sh's world.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { byVersion, escaped, missing, orcaSays, orcaVersion, press, roleWordsFor, sentence, startOrca } from '../../tools/orca/orca.mjs';
import { spokenStatesIn } from './spoken.mjs';
import { engine, focusedId, fractionalSum, launch, openTrainer, setExercise, typeInto } from './trainer-page.mjs';

const states = Object.fromEntries(spokenStatesIn(engine.name).map((row) => [row.state, row]));

// Orca's words for the table's roles, in a browser, and for a landmark entered, a heading and a box
// opened, where one version words them anew (orcaSays has the rest).
const roleWords = roleWordsFor({ entry: 'entry', 'push button': 'push button', region: 'region', 'alert dialog': 'alert' });
const words = byVersion({
  43: {
    landmark: (name) => `region ${name}`,
    heading: (name) => `${name} heading level 1.`,
    box: ({ window, focused }) => [orcaSays.text(window.name), orcaSays.text(window.description), said(focused)],
  },
  48: {
    landmark: (name) => `${name} landmark`,
    heading: (name) => `${name} heading 1`,
    box: ({ window, focused }) => [`alert ${window.name}.`, said(focused), sentence(window.description)],
  },
});
const exactly = (text) => new RegExp(`^${escaped(text)}$`);
const said = (control) => `${control.name} ${roleWords[control.role]}.`;
const focusOn = (control) => exactly(said(control));
// A box's words: its caption, its button and its text, which describes the button too. Firefox has Orca
// say the button and its description only.
const boxWords = (row) => (engine.name === 'firefox' ? [said(row.focused), sentence(row.window.description)] : words.box(row));

// What an Orca does not say yet through an engine, where the page gives it what it says elsewhere:
// those states run and are reported to do, with a shorter wait, and fail nothing.
const gaps = byVersion({
  // Chromium tells a box's caret move a moment before its focus. Orca (43 and 48) takes a caret move
  // that Tab brought into a text field not yet its reading point for a silent move of its reading
  // point there, and then the focus event for one it has told; when the focus event is already
  // waiting, it takes that first. Which it is, is the loaded machine's.
  chromium: Object.fromEntries([43, 48].map((version) => [version, {
    tab: 'Orca may take the caret move that Chromium tells before the box\'s focus for the focus',
  }])),
  firefox: {
    48: {
      form4: 'Orca in Firefox says the congratulation\'s offer and "Так", but not the text that names it',
      // Firefox tells the hidden "Далі" leaving its tree before the focus the same task moved on, and
      // Orca, whose reading point was on it, finds the next box there by itself, silently; then, on
      // a loaded machine, it may take the box's focus for one it has presented.
      passed: 'Orca in Firefox may take the next box\'s focus, as "Далі" leaves the tree, for one it has told',
    },
  },
}[engine.name] ?? {}) ?? {};
// Where an Orca cannot be listened to through an engine at all.
const unheard = {
  // Orca 43's script for Firefox takes a focus for one it has presented whenever its own reading point
  // went there first, which depends on the order in which a loaded machine hands it Firefox's events:
  // a box, a focus given back, the next row's box then go unspoken, now one and now another.
  firefox: orcaVersion < 48 && 'Orca 43 in Firefox leaves out one focus or another by the order of Firefox\'s events',
}[engine.name];
const seconds = (state) => (gaps[state] ? 5 : 30);
const gap = (state) => (gaps[state] ? { todo: gaps[state] } : {});

let orca, browser, page;

// A pupil who listens presses a step's "Далі" from the keyboard: the button focused, then Space on the
// display.
async function pressButton(id) {
  await page.focus(`#${id}`);
  press('space');
}
// Types a step's entries and presses its "Далі".
async function answerStep(step) {
  for (const [box, text] of Object.entries(step.entries))
    await typeInto(page, box, text);
  await pressButton(step.button);
}
const hears = (...args) => orca.hears(...args);
// Waits until the page's focus is on the element: a key pressed on the display has reached the page.
async function focusReaches(id, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (await focusedId(page) !== id) {
    assert.ok(Date.now() < deadline, `the focus never reached #${id} on the page`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const settle = () => orca.settle();

before(async () => {
  if (missing.length || unheard)
    return;
  browser = await launch({ screenReader: true });
  page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  await page.bringToFront(); // Orca presents the focus of the window in front
  // Orca starts on the page as loaded: Orca 43 may take the load's last busy state change before the
  // one before it, and then holds the page for one still loading, where it has no browse mode.
  orca = await startOrca();
  // Orca presents the focus it finds as it starts, but not always on a loaded machine: the page's
  // first box takes the focus afresh, as when the pupil comes to the page.
  await page.evaluate(() => document.activeElement.blur());
  await page.focus('#Edit1');
});

after(async () => {
  await browser?.close();
  orca?.stop();
});

test(`Orca ${orcaVersion} reads the exercise, the boxes, the help window and the congratulation`, async (t) => {
  if (missing.length)
    return t.skip(`not installed: ${missing.join(', ')}`);
  if (unheard)
    return t.skip(unheard);
  const { opened } = states;
  await t.test(opened.what, async () => {
    await hears([/^main content$/, exactly(words.landmark(opened.window.name)), focusOn(opened.focused)], 30);
    await settle();
  });

  // Orca 48 started on a page takes the page's own script, and its browse mode, only at the next
  // focus it hears.
  await t.test(states.tab.what, async (tab) => {
    press('Tab');
    await focusReaches('Edit2');
    await tab.test('Orca says it', gap('tab'), async () => {
      await hears([focusOn(states.tab.focused)], seconds('tab'));
    });
    await settle();
  });

  await t.test('the exercise, line by line in browse mode: each number after its role, once', async () => {
    press('Insert+a');
    await hears([/^Browse mode$/]);
    press('ctrl+Home');
    await hears([exactly(words.heading(opened.window.name))]);
    const read = [];
    for (let line = 0; line < 14; ++line) {
      press('Down');
      read.push(...await settle());
    }
    const numbers = read.slice(read.indexOf('Ціла частина першого мішаного числа.'), read.indexOf('Знаменник другого мішаного числа.') + 2);
    assert.deepEqual(numbers, ['Ціла частина першого мішаного числа.', '2.', 'Чисельник першого мішаного числа.', '1.',
                               'Знаменник першого мішаного числа.', '3.', 'Ціла частина другого мішаного числа.', '1.',
                               'Чисельник другого мішаного числа.', '1.', 'Знаменник другого мішаного числа.', '4.']);
  });

  // A box: its caption, its text and its button; Return answers it, and the focus goes on to what
  // `after` matches.
  const hearBox = async (row, after) => {
    await hears(boxWords(row).map(exactly));
    await settle();
    press('Return');
    await hears([after], seconds(row.state));
    await settle();
  };

  await t.test(states.message.what, gap('message'), async () => {
    await pressButton('Button1');
    await hearBox(states.message, /entry\.$/); // the box left empty
  });

  await t.test(states.error.what, async () => {
    for (const [box, text] of Object.entries(fractionalSum.steps[0].entries))
      await typeInto(page, box, text);
    await page.$eval('#Edit1', (input) => {
      input.value = 'x';
      input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: 'x' }));
    });
    await pressButton('Button1');
    await hearBox(states.error, new RegExp(` ${roleWords['push button']}\\.$`)); // back on the "Далі" pressed
  });

  await t.test(states.form2.what, async () => {
    const [step1] = fractionalSum.steps;
    const { window } = states.form2;
    await answerStep({ ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
    await hears([new RegExp(`^${escaped(window.name)} ${roleWords[window.role]}`), exactly(orcaSays.text(window.description))]);
    await page.click('#Form2 .close');
    await settle();
  });

  await t.test(states.passed.what, gap('passed'), async () => {
    await answerStep(fractionalSum.steps[0]);
    await hears([focusOn(states.passed.focused)], seconds('passed'));
    await settle();
  });

  await t.test(`${states.form4.what}: an alert named by its first text, then the second, each once`, gap('form4'), async () => {
    const { window, focused } = states.form4;
    for (const step of fractionalSum.steps.slice(1))
      await answerStep(step);
    const alert = exactly(`${roleWords[window.role]} ${window.name}`);
    const heard = await hears([alert, exactly(window.description), focusOn(focused)], seconds('form4'));
    // The dialog as it is announced, up to its focused button: each text once.
    const from = heard.findLastIndex((words) => alert.test(words));
    const announced = heard.slice(from, heard.findIndex((words, at) => at > from && focusOn(focused).test(words)));
    assert.deepEqual(announced, [`${roleWords[window.role]} ${window.name}`, window.description]);
  });
});
