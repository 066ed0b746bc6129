// What Orca says of the page in Chromium, as a pupil who listens meets it: the exercise read line by
// line, a box focused, a step passed, the message and error boxes, a help window and the
// congratulation. Chromium draws on a real display, where its bridge to AT-SPI lives, and Orca hears
// keys pressed there (xdotool), not those sent through the browser's driver. Run it through CTest,
// which gives it an X display and tools/orca/under-orca.sh's world.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { missing, press, startOrca } from '../../tools/orca/orca.mjs';
import { fractionalSum, pageUrl, passStep, setExercise, typeInto } from './trainer-page.mjs';

let orca, browser, page;
const hears = (...args) => orca.hears(...args);
const settle = () => orca.settle();

before(async () => {
  if (missing.length)
    return;
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: false,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--force-renderer-accessibility', '--disable-gpu',
           '--no-first-run', '--start-maximized', '--disable-background-networking', '--disable-component-update',
           // A pupil's browser speaks the page's language, and offers no translation of it: the offer
           // would come as an alert of its own, at a moment of its own.
           '--disable-sync', '--lang=uk', '--disable-features=Translate'],
  });
  page = await (await browser.newContext({ viewport: null })).newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-started]');
  await setExercise(page, fractionalSum);
  await page.bringToFront(); // Orca presents the focus of the window in front
  // Orca starts on the page as loaded: Orca 43 may take the load's last busy state change before the
  // one before it, and then holds the page for one still loading, where it has no browse mode.
  orca = await startOrca();
});

after(async () => {
  await browser?.close();
  orca?.stop();
});

test('Orca reads the exercise, the boxes, the help window and the congratulation', async (t) => {
  if (missing.length)
    return t.skip(`not installed: ${missing.join(', ')}`);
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
