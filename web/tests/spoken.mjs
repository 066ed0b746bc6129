// What a screen reader is to say in each state a pupil who listens meets, in the order of one
// exercise: the control that holds the focus, and the window or dialog that holds it, each with its
// role, its name and its description ('' where it has none). A window that takes the focus itself
// is both. Roles are words of no platform's ('entry', 'push button', 'region', 'window', 'alert dialog', 'dialog'):
// each test that reads a platform's accessibility maps the platform's roles to them. The texts are
// the design's and the core's (speech, from the build's tables), as a reader gives them: runs of
// white space said as one space.
import { speech } from './tables.mjs';

const said = (text) => text.replace(/\s+/g, ' ').trim();
const control = (role, name, description = '') => ({ role, name: said(name), description: said(description) });

// The page's title, which the message and error boxes carry as their caption: the program file's
// name, trainer.html, up to its first ".".
export const pageTitle = 'trainer';

const { accessible, windows } = speech;
const form1 = control('region', speech.form1Caption);
const helpWindow = (name) => control('region', windows[name].caption, windows[name].descriptionParts.join(' '));
const box = (text) => control('alert dialog', pageTitle, text);
// A box's "OK" is described by the box's text too: Firefox has a screen reader say the focused button
// and its description only, not the dialog around it.
const ok = (text) => control('push button', 'OK', text);
// The congratulation has no caption: its first text names it and the other describes it.
const [congratulation, ...offer] = windows.Form4.descriptionParts;

export const spokenStates = [
  { state: 'opened', what: 'the page opened on its first box', focused: control('entry', accessible.Edit1), window: form1 },
  { state: 'tab', what: 'a box focused by Tab', focused: control('entry', accessible.Edit2), window: form1 },
  { state: 'message', what: 'the message box of a missing entry', focused: ok(speech.missingEntryText),
    window: box(speech.missingEntryText) },
  { state: 'error', what: 'the error box of a box that holds "x"', focused: ok(speech.notAnIntegerBoxText),
    window: box(speech.notAnIntegerBoxText) },
  { state: 'form2', what: 'a wrong first step: Form2, its example read as mathematics', focused: helpWindow('Form2'),
    window: helpWindow('Form2') },
  { state: 'passed', what: 'a step passed: the next box', focused: control('entry', accessible.Edit5), window: form1 },
  { state: 'form3', what: 'a wrong second step: Form3', focused: helpWindow('Form3'), window: helpWindow('Form3') },
  { state: 'form4', what: 'the congratulation, on its "Так"', focused: control('push button', windows.Form4.buttons.Button1),
    window: control('alert dialog', congratulation, offer.join(' ')) },
];

// Where an engine, or the desktop trainer (windows/tests/orca.test.mjs), says something else than the
// table, and why: each entry replaces the fields it names of a state's focused control or window.
// WebKitGTK 2.50 says what the table says.
const ownWindow = { role: 'window' };
const engineDifferences = {
  webkit: {},
  // The desktop's trainer window and help windows are windows of their own, not regions of a page.
  desktop: {
    opened: { window: ownWindow },
    // Qt's message box leaves its button undescribed.
    message: { focused: { description: '' } },
    tab: { window: ownWindow },
    form2: { focused: ownWindow, window: ownWindow },
    passed: { window: ownWindow },
    form3: { focused: ownWindow, window: ownWindow },
    // The congratulation is a dialog with no caption, described by both its texts. Orca 43 says its
    // role, then its labels, and then, as the focus comes to "Так", the description once more.
    form4: { window: control('dialog', '', windows.Form4.descriptionParts.join(' ')) },
  },
};

// The table as the engine (or 'desktop') is to say it.
export function spokenStatesIn(engineName) {
  const differences = engineDifferences[engineName] ?? {};
  return spokenStates.map((row) => ({
    ...row,
    focused: { ...row.focused, ...differences[row.state]?.focused },
    window: { ...row.window, ...differences[row.state]?.window },
  }));
}
