// What Orca says of the page in Chromium, as a pupil who listens meets it: the exercise read line by
// line, a box focused, a step passed, the message and error boxes, a help window and the
// congratulation. Orca runs with no speech server, so that speech-dispatcher is never started (its
// autospawn can hang Orca's start); Orca's debug log records every utterance all the same. Chromium
// draws on a real display, where its bridge to AT-SPI lives, and Orca hears keys pressed there
// (xdotool), not those sent through the browser's driver. Run it through CTest, which gives it an X
// display and a session bus of its own.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, openSync, readSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { busLauncher, startAccessibilityBus } from './atspi-bus.mjs';
import { fractionalSum, pageUrl, passStep, setExercise, typeInto } from './trainer-page.mjs';

const missing = ['/usr/bin/orca', '/usr/bin/xdotool', busLauncher].filter((file) => !existsSync(file));

let folder, bus, orca, browser, page, log;

// Orca's words since the last call, read from its debug log as it writes it.
class Speech {
  constructor(file) {
    this.file = file;
    this.offset = 0;
    this.pending = '';
  }

  take() {
    if (!existsSync(this.file))
      return [];
    const descriptor = openSync(this.file, 'r');
    const buffer = Buffer.alloc(1 << 20);
    let read;
    while ((read = readSync(descriptor, buffer, 0, buffer.length, this.offset)) > 0) {
      this.offset += read;
      this.pending += buffer.subarray(0, read).toString('utf8');
    }
    const lines = this.pending.split('\n');
    this.pending = lines.pop();
    return lines.map((line) => /SPEECH OUTPUT: '(.*)'/.exec(line)?.[1]).filter((words) => words !== undefined)
      .map((words) => words.replace(/'?\s*\{'established.*$/, '').replace(/'\[.*$/, ''));
  }
}

// Waits until Orca has said something that matches each pattern, in order, within `seconds`; answers
// all it said meanwhile.
async function hears(patterns, seconds = 15) {
  const heard = [];
  let next = 0;
  const deadline = Date.now() + seconds * 1000;
  while (next < patterns.length) {
    for (const words of log.take()) {
      heard.push(words);
      if (next < patterns.length && patterns[next].test(words))
        ++next;
    }
    if (next < patterns.length && Date.now() > deadline)
      assert.fail(`Orca did not say ${patterns[next]}; it said: ${JSON.stringify(heard)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return heard;
}

// What Orca says in a quiet second after an action, so that the next waits start afresh.
async function settle() {
  await new Promise((resolve) => setTimeout(resolve, 1000));
  return log.take();
}

const press = (...keys) => execFileSync('xdotool', ['key', '--delay', '150', ...keys]);

before(async () => {
  if (missing.length)
    return;
  folder = mkdtempSync(join(tmpdir(), 'trainer-orca-'));
  // Orca started before the bus is up may never hear it.
  bus = await startAccessibilityBus();
  // Orca's own settings: a speech server it has not, and no other to fall back on.
  const settings = { speechServerFactory: 'none', speechFactoryModules: [], enableSpeech: true };
  writeFileSync(join(folder, 'user-settings.conf'), JSON.stringify({
    general: settings, profiles: { default: { profile: ['Default', 'default'], ...settings } }, keybindings: {}, pronunciations: {},
  }));
  // Orca writes its log in blocks, and would keep its last words to itself for as long as it is quiet.
  writeFileSync(join(folder, 'orca-customizations.py'),
                'import orca.debug\nif orca.debug.debugFile:\n    orca.debug.debugFile.reconfigure(line_buffering=True)\n');
  const debugFile = join(folder, 'orca.log');
  log = new Speech(debugFile);
  orca = spawn('/usr/bin/orca', ['-u', folder, `--debug-file=${debugFile}`], { stdio: 'ignore' });
  await hears([/^Screen reader on\.$/], 30);
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: false,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--force-renderer-accessibility', '--disable-gpu',
           '--no-first-run', '--start-maximized', '--disable-background-networking', '--disable-component-update',
           // A pupil's browser speaks the page's language, and offers no translation of it.
           '--disable-sync', '--lang=uk'],
  });
  page = await (await browser.newContext({ viewport: null })).newPage();
});

after(async () => {
  await browser?.close();
  orca?.kill('SIGKILL'); // Orca answers SIGTERM by waiting on its own main loop
  bus?.kill();
  if (folder)
    rmSync(folder, { recursive: true, force: true });
});

test('Orca reads the exercise, the boxes, the help window and the congratulation', async (t) => {
  if (missing.length)
    return t.skip(`not installed: ${missing.join(', ')}`);
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-started]');
  await setExercise(page, fractionalSum);
  await page.bringToFront(); // Orca presents the focus of the window in front
  await t.test('the page opens on its first box', async () => {
    await hears([/^main content$/, /^region Тренажер "Кварзин"$/, /^Чисельник першого неправильного дробу entry\.$/], 30);
    await settle();
  });

  await t.test('the exercise, line by line in browse mode: each number after its role, once', async () => {
    press('Insert+a');
    await hears([/^Browse mode$/]);
    press('ctrl+Home');
    await hears([/^Тренажер "Кварзин" heading level 1\.$/]);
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

  await t.test('a box focused by Tab', async () => {
    press('Tab');
    await hears([/^Чисельник першого неправильного дробу entry\.$/]);
    press('Tab');
    await hears([/^Знаменник першого неправильного дробу entry\.$/]);
    await settle();
  });

  await t.test('the message box: its caption, its text and its button', async () => {
    await page.click('#Button1');
    await hears([/^trainer\.$/, /^Не всі дані введені\.$/, /^OK push button\.$/]);
    await settle();
    press('Return');
    await hears([/entry\.$/]);
    await settle();
  });

  await t.test('the error box: its caption, its text and its button', async () => {
    for (const [box, text] of Object.entries(fractionalSum.steps[0].entries))
      await typeInto(page, box, text);
    await page.$eval('#Edit1', (input) => {
      input.value = 'x';
      input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: 'x' }));
    });
    await page.click('#Button1');
    await hears([/^trainer\.$/, /^'x' is not a valid integer value\.$/, /^OK push button\.$/]);
    await settle();
    press('Return');
    await settle();
  });

  await t.test('a wrong answer: the help window, its example read as mathematics', async () => {
    const [step1] = fractionalSum.steps;
    await passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } });
    await hears([/^Перетворення мішаного числа у неправильний дріб region/,
                 /^Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, а в знаменнику 7; це дорівнює 38 сьомим\.$/]);
    await page.click('#Form2 .close');
    await settle();
  });

  await t.test('a step passed: the next box', async () => {
    await passStep(page, fractionalSum.steps[0]);
    await hears([/^Спільний знаменник першого дробу entry\.$/]);
    await settle();
  });

  await t.test('the congratulation: an alert named by its first text, then the second, each once', async () => {
    for (const step of fractionalSum.steps.slice(1))
      await passStep(page, step);
    const heard = await hears([/^alert Вітаю! Ви успішно справились з завданням\.$/, /^Бажаєте спробувати ще раз\?$/,
                               /^Так push button\.$/]);
    // The dialog as it is announced, up to its focused "Так": each text once.
    const announced = heard.slice(heard.findLastIndex((words) => words.startsWith('alert ')));
    assert.deepEqual(announced.filter((words) => /Вітаю|Бажаєте/.test(words)),
                     ['alert Вітаю! Ви успішно справились з завданням.', 'Бажаєте спробувати ще раз?']);
  });
});
