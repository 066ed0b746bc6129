// What Orca says of the desktop trainer as a pupil who listens goes through one exercise, 2 1/3 + 1 1/4,
// by keyboard alone: the trainer window's first box, a box reached by Tab, a "Далі", the message box
// of a missing entry answered by Return, the help windows after a wrong first and a wrong second
// step, each closed by Alt+F4, a step passed, and the congratulation on its "Так"; each state as
// web/tests/spoken.mjs has it for the desktop, in Orca's words. The keys are pressed on the X display
// (xdotool), where Orca hears them; the test finds its way by the focus that AT-SPI's bus tells, not
// by Orca's words. Run it through CTest, which gives it an X display and tools/orca/under-orca.sh's
// world; the trainer is TRAINER_PROGRAM (show_trainer).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { after, before, test } from 'node:test';
import { escaped, missing, orcaSays, orcaVersion, press, roleWordsFor, startOrca } from '../../tools/orca/orca.mjs';
import { FocusReader, readerMissing } from '../../web/tests/atspi-reader.mjs';
import { spokenStatesIn } from '../../web/tests/spoken.mjs';
import { fractionalSum, speech } from '../../web/tests/tables.mjs';

const states = Object.fromEntries(spokenStatesIn('desktop').map((row) => [row.state, row]));

// Orca's words for the table's roles on Qt: Qt gives a line edit AT-SPI's role "text", where a
// browser gives an <input> "entry".
const roleWords = roleWordsFor({ entry: 'text', 'push button': 'push button', window: 'frame', 'alert dialog': 'alert',
                                 dialog: 'dialog' });
// Runs of white space in a text are one space to a listener; Orca's log keeps them as they are.
const exactly = (words) => new RegExp(`^${escaped(words).replace(/ +/g, '\\s+')}$`);
const said = (control) => `${control.name} ${roleWords[control.role]}.`;
const focusOn = (control) => exactly(said(control));
// A window entered, then its description; Orca 48 says both in one breath.
function windowEntered(window) {
  const entered = `${window.name} ${roleWords[window.role]}`;
  return orcaVersion >= 48 ? [`${entered} ${window.description}`]
    : [orcaSays.entered(entered), orcaSays.text(window.description)];
}

// The trainer window's controls as Orca names them when they take the focus, by their elements.
const controlOf = (element) => ({ role: element.startsWith('Edit') ? 'entry' : 'push button', name: speech.accessible[element] });
const elementNamed = new Map(Object.entries(speech.accessible).map(([element, name]) => [name, element]));
const unmet = [...missing, ...readerMissing];

let orca, reader, trainer;

const hears = (...args) => orca.hears(...args);
const settle = () => orca.settle();
const type = (text) => press(...text.split(''));

// The trainer window's element whose control AT-SPI says has the focus; undefined for any other.
async function focusedElement() {
  const chain = await reader.chain();
  return Array.isArray(chain) ? elementNamed.get(chain[0].name) : undefined;
}

// Waits until the focus has gone from the element to another of the trainer window's.
async function focusMovedFrom(element, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const now = await focusedElement();
    if (now && now !== element)
      return now;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`the focus did not move on from ${element ?? 'where it was'} in ${seconds} s`);
}

// Tab until the focus is on the element's control; the tab order is the window's own. Each Tab waits
// for Orca's answer too, as a pupil's does: a test that ran ahead would leave Orca 43 a backlog of
// events on a loaded machine that it takes longer to work off than any wait for its words.
async function tabTo(element) {
  let at = await focusedElement();
  for (let presses = 0; at !== element; ++presses) {
    assert.ok(presses < Object.keys(speech.accessible).length, `Tab never reached ${element}`);
    press('Tab');
    at = await focusMovedFrom(at);
    await orca.answer();
  }
}

// A step answered as a pupil does it: each box reached by Tab and typed into, then its "Далі"
// reached and pressed with Space.
async function answerStep({ entries, button }) {
  for (const [box, text] of Object.entries(entries)) {
    await tabTo(box);
    type(text);
  }
  await tabTo(button);
  press('space');
}

// A help window, its example read as mathematics, closed again: back on the "Далі" pressed.
async function hearHelpWindow({ window }, button) {
  await hears(windowEntered(window).map(exactly));
  await settle();
  press('alt+F4');
  await hears([focusOn(controlOf(button))]);
}

before(async () => {
  if (unmet.length)
    return;
  reader = new FocusReader();
  await reader.ready();
  orca = await startOrca();
  // Qt's bridge to AT-SPI is on for the run: the world has no desktop session that would ask for it.
  trainer = spawn(process.env.TRAINER_PROGRAM, ['280'], { env: { ...process.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON: '1' }, stdio: 'inherit' });
});

after(() => {
  trainer?.kill();
  orca?.stop();
  reader?.end();
});

test(`Orca ${orcaVersion} reads the trainer window, its boxes, the help windows and the congratulation`, async (t) => {
  if (unmet.length)
    return t.skip(`not installed: ${unmet.join(', ')}`);
  const [step1, step2, ...lastSteps] = fractionalSum.steps;

  await t.test(states.opened.what, async () => {
    const { window, focused } = states.opened;
    await hears([exactly(orcaSays.entered(`${window.name} ${roleWords[window.role]}`)), focusOn(focused)], 60);
    await settle();
  });

  await t.test(states.tab.what, async () => {
    press('Tab');
    await hears([focusOn(states.tab.focused)]);
  });

  await t.test('a "Далі" reached by Tab', async () => {
    await tabTo(step1.button);
  });

  await t.test(`${states.message.what}, answered by Return: back on the box left empty`, async () => {
    const { window, focused } = states.message;
    press('space');
    await hears([exactly(`${roleWords[window.role]} ${window.name}.`), exactly(orcaSays.text(window.description)), focusOn(focused)]);
    await settle();
    press('Return');
    // The trainer window is entered again first, by its name, with its role or (Orca 48, at times)
    // without it.
    await hears([focusOn(states.opened.focused)]);
  });

  await t.test(states.form2.what, async () => {
    await answerStep({ ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
    await hearHelpWindow(states.form2, step1.button);
  });

  await t.test(states.passed.what, async () => {
    await answerStep(step1);
    await hears([focusOn(states.passed.focused)]);
  });

  await t.test(states.form3.what, async () => {
    await answerStep({ ...step2, entries: { ...step2.entries, Edit5: '24', Edit6: '24' } });
    await hearHelpWindow(states.form3, step2.button);
  });

  await t.test(`${states.form4.what}: the dialog's role and labels, then its description again`, async () => {
    const { window, focused } = states.form4;
    for (const step of [step2, ...lastSteps])
      await answerStep(step);
    // Orca 43 says the role and the labels, then the description; Orca 48 the labels, the role and
    // the description in one breath.
    const dialog = roleWords[window.role];
    const announced = orcaVersion >= 48 ? [`${window.description} ${dialog} ${window.description}`]
      : [`${dialog} ${window.description}`, window.description];
    const heard = await hears([...announced.map(exactly), focusOn(focused)], 60);
    const from = heard.findLastIndex((words) => exactly(announced[0]).test(words));
    assert.equal(heard.slice(from).filter((words) => !focusOn(focused).test(words)).length, announced.length,
                 `Orca said more of the congratulation: ${JSON.stringify(heard.slice(from))}`);
  });
});
