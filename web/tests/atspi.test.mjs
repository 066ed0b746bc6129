// What WebKitGTK tells assistive technology of the page, read from AT-SPI's bus as a screen reader
// reads it: in each state of spoken.mjs, the focused object and the window or dialog around it, each
// with its role, name and description. WebKitGTK speaks AT-SPI itself and finds the bus through the
// session bus (or AT_SPI_BUS_ADDRESS) as the browser starts; it needs no variable to turn it on, and
// NO_AT_BRIDGE would turn it off. Run it through CTest, which gives it an X display and an
// accessibility bus of its own (tools/under-atspi-bus.sh).
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { FocusReader, readerMissing as missing } from './atspi-reader.mjs';
import { pageTitle, spokenStatesIn } from './spoken.mjs';
import { closeTrainer, fractionalSum, launch, openTrainer, passStep, paste, setExercise, typeInto } from './trainer-page.mjs';

// AT-SPI's roles as the table's words: a landmark and an alert by the ARIA role they stand for.
function roleWord({ role, ariaRole }) {
  if (role === 'landmark' && ariaRole === 'region')
    return 'region';
  // WebKitGTK 2.50 gives an alert dialog AT-SPI's role alert; Debian 13's another for a <dialog>.
  if (ariaRole === 'alertdialog')
    return 'alert dialog';
  return role;
}
const windowRoles = ['region', 'alert dialog', 'dialog'];

// The focused object and the window at or around it, in the table's words; null while nothing has
// had the focus.
async function focus(reader) {
  const objects = await reader.chain();
  if (!Array.isArray(objects))
    return objects;
  const [focused, window] = [objects[0], objects.find((object) => windowRoles.includes(roleWord(object)))];
  const told = (object) => object && { role: roleWord(object), name: object.name, description: object.description };
  return { focused: told(focused), window: told(window) ?? null };
}

// Waits until the bus says what is expected, and fails with what it said last.
async function waitFor(reader, expected, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  let found;
  while (Date.now() < deadline) {
    found = await focus(reader);
    if (JSON.stringify(found) === JSON.stringify(expected))
      return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual(found, expected);
}

let reader, browser;
before(async () => {
  if (missing.length)
    return;
  reader = new FocusReader();
  await reader.ready();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  reader?.end();
});

// The pupil's way to each state, from the one before it, in the exercise 2 1/3 + 1 1/4.
const [step1, step2] = fractionalSum.steps;
const reach = {
  opened: (page) => setExercise(page, fractionalSum),
  tab: (page) => page.keyboard.press('Tab'),
  message: (page) => page.click('#Button1'),
  error: async (page) => {
    await page.keyboard.press('Enter');
    for (const [box, text] of Object.entries(step1.entries))
      await typeInto(page, box, text);
    await paste(page, 'Edit1', 'x');
    await page.click('#Button1');
  },
  form2: async (page) => {
    await page.keyboard.press('Enter');
    await passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
  },
  passed: async (page) => {
    await page.click('#Form2 .close');
    await passStep(page, step1);
  },
  form3: (page) => passStep(page, { ...step2, entries: { ...step2.entries, Edit5: '24' } }),
  form4: async (page) => {
    await page.click('#Form3 .close');
    for (const step of fractionalSum.steps.slice(1))
      await passStep(page, step);
  },
};

// WebKitGTK 2.52 (Debian 13) lists a modal <dialog>'s caption, text and "OK" among the dialog's
// children on the bus, but names the document as each one's parent, whatever the dialog's role: a
// reader that goes up from the focused "OK" finds no dialog around it. Children of an element inside
// the dialog name it rightly, but wrapping the box's content would add an unnamed dialog around the
// alert in every engine.
const debian13 = /^VERSION_ID="?13/m.test(existsSync('/etc/os-release') ? readFileSync('/etc/os-release', 'utf8') : '');
const boxNotYet = 'a box has no dialog around its OK on the bus';
const notYet = debian13 ? { message: boxNotYet, error: boxNotYet } : {};

test('WebKitGTK tells AT-SPI what each state is to say', async (t) => {
  if (missing.length)
    return t.skip(`not installed: ${missing.join(', ')}`);
  const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
  assert.equal(await page.title(), pageTitle);
  for (const { state, what, focused, window } of spokenStatesIn('webkit')) {
    await t.test(what, { todo: notYet[state] }, async () => {
      await reach[state](page);
      await waitFor(reader, { focused, window });
    });
  }
  await closeTrainer(page);
});
