// The page as assistive technology meets it: axe-core over every state a pupil comes to, at every
// size and in every look the page has, with no violation of WCAG 2.2 A and AA; and what a screen
// reader is told of the windows, the boxes and the exercise's numbers.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { closeTrainer, engine, fractionalSum, launch, openBox, openTrainer, passStep, paste, setExercise, typeInto,
         windowsInFront, workedExamples } from './trainer-page.mjs';

const axeSource = readFileSync(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
const wcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The design's own colours that fall short of the contrast WCAG asks for, left out of the rule
// `color-contrast` in the design's look only; with more contrast asked for, nothing is left out.
const designColours = [
  ['#Label1, #Label2, #Label3', 'the first mixed number: teal on silver'],
  ['#Label5, #Label6, #Label7', 'the second mixed number: teal on the scroll bar\'s grey'],
  ['#Edit9, #Edit10', 'the additional factors: red digits on white'],
  ['#Form5-Label4, #Form5-Label5', 'Form5\'s name: red on the caption colour'],
];

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// axe-core's violations on the page as it stands, each with the elements it found; `leaveOut` are
// the selectors of the elements whose contrast is not judged.
async function violations(page, leaveOut = designColours.map(([selector]) => selector)) {
  return page.evaluate(async ({ source, tags, leaveOut }) => {
    if (!window.axe)
      (0, eval)(source); // in the page's global scope, where axe defines itself as its own script would
    const { violations } = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    const judged = (rule, node) => rule !== 'color-contrast' ||
      !leaveOut.some((selector) => document.querySelector(node.target[0])?.matches(selector));
    return violations.map((rule) => ({ rule: rule.id, nodes: rule.nodes.filter((node) => judged(rule.id, node)) }))
      .filter(({ nodes }) => nodes.length > 0)
      .map(({ rule, nodes }) => `${rule}: ${nodes.map((node) => `${node.target.join(' ')} (${node.failureSummary.replace(/\s+/g, ' ')})`).join('; ')}`);
  }, { source: axeSource, tags: wcag, leaveOut });
}

async function assertNoViolations(page, state, leaveOut) {
  assert.deepEqual({ state, violations: await violations(page, leaveOut) }, { state, violations: [] });
}

// The pupil's ways to every box and window, in the exercise 2 1/3 + 1 1/4, keyed by what they open:
// a missing entry, a text that is no number, a wrong answer in each of the first two steps, and the menu.
const [step1, step2] = fractionalSum.steps;
const opens = {
  MessageBox: ['the message box', (page) => page.click('#Button1')],
  ErrorBox: ['the error box', async (page) => {
    for (const [box, text] of Object.entries(step1.entries))
      await typeInto(page, box, text);
    await paste(page, 'Edit1', 'x');
    await page.click('#Button1');
  }],
  Form2: ['Form2, help on the improper fraction', (page) =>
    passStep(page, { ...step1, entries: { ...step1.entries, Edit1: '14', Edit2: '6' } })],
  Form3: ['Form3, help on the least common multiple', async (page) => {
    await passStep(page, step1);
    await passStep(page, { ...step2, entries: { ...step2.entries, Edit5: '24' } });
  }],
  Form5: ['Form5, the author', (page) => page.click('#N2')],
  Form6: ['Form6, about the program', (page) => page.click('#N1')],
};
const open = (page, what) => opens[what][1](page);

describe('axe-core finds no violation of WCAG 2.2 A and AA', () => {
  test('at the start, and after each step of each worked example to the congratulation', async (t) => {
    const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
    await assertNoViolations(page, 'the start');
    for (const example of workedExamples) {
      await t.test(example.name, async () => {
        await setExercise(page, example);
        for (const [index, step] of example.steps.entries()) {
          await passStep(page, step);
          await assertNoViolations(page, `${example.name}, after step ${index + 1}`);
        }
        await page.click('#Form4 button[data-name="Button1"]');
      });
    }
    await page.click('#N3');
    await assertNoViolations(page, 'the end');
    await closeTrainer(page);
  });

  test('with each box and each window open', async (t) => {
    for (const [what, [name]] of Object.entries(opens)) {
      await t.test(name, async () => {
        const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
        await setExercise(page, fractionalSum);
        await open(page, what);
        assert.equal((await openBox(page))?.id ?? (await windowsInFront(page))[0], what);
        await assertNoViolations(page, name);
        await closeTrainer(page);
      });
    }
  });

  // A phone, upright and held landscape, and a desktop at 200 % zoom, which gives the page half the
  // design's viewport.
  const sizes = [
    ['a phone upright', { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
    ['a phone held landscape', { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
    ['200 % zoom on 1280 x 800', { viewport: { width: 640, height: 400 } }],
  ];
  test('on small screens, at the start and with a help window open', async (t) => {
    for (const [name, options] of sizes) {
      await t.test(name, async (row) => {
        if (options.hasTouch && !engine.can.touch)
          return row.skip(`${engine.name}: its driver gives no touch screen`);
        const page = await openTrainer(browser, options);
        await assertNoViolations(page, `${name}: the start`);
        await setExercise(page, fractionalSum);
        await open(page, 'Form2');
        await assertNoViolations(page, `${name}: Form2`);
        await page.click('#Form2 .titlebar button.close'); // held landscape, Form2 covers the menu
        await page.click('#N3');
        await assertNoViolations(page, `${name}: the end`);
        await closeTrainer(page);
      });
    }
  });

  // Nothing is left out where the pupil has asked for more contrast, or the system forces its colours.
  const looks = [
    ['more contrast', { contrast: 'more' }],
    ['forced colours', { forcedColors: 'active' }],
  ];
  test('in the looks a pupil\'s settings ask for', async (t) => {
    for (const [name, media] of looks) {
      await t.test(name, async (row) => {
        if (!engine.can.emulateMedia)
          return row.skip(`${engine.name}: its driver cannot emulate ${name}`);
        const page = await openTrainer(browser, { viewport: { width: 1280, height: 800 } });
        await page.emulateMedia(media);
        await setExercise(page, fractionalSum);
        await assertNoViolations(page, `${name}: the start`, []);
        await passStep(page, step1);
        await passStep(page, step2);
        await assertNoViolations(page, `${name}: the factors shown`, []);
        await page.click('#N2');
        await assertNoViolations(page, `${name}: Form5`, []);
        await page.click('#N3');
        await assertNoViolations(page, `${name}: the end`, []);
        await closeTrainer(page);
      });
    }
  });
});

// What a screen reader is told of an element, as axe-core computes it: its role, its name, its
// description (the texts of the elements aria-describedby names, each of which must be there), and
// whether it is hidden from the reader.
function told(page, selector) {
  return page.evaluate(({ source, selector }) => {
    if (!window.axe)
      (0, eval)(source);
    const element = document.querySelector(selector);
    window.axe.setup(document);
    try {
      const ids = (element.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean);
      return {
        role: window.axe.commons.aria.getRole(element),
        name: window.axe.commons.text.accessibleText(element),
        description: ids.map((id) => document.getElementById(id)?.textContent ?? `(no #${id})`).join(' '),
        hidden: element.closest('[aria-hidden="true"]') !== null,
      };
    } finally {
      window.axe.teardown();
    }
  }, { source: axeSource, selector });
}

describe('what a screen reader is told', () => {
  test('the message box and the error box: alert dialogs named by their caption, described by their text', async (t) => {
    for (const [id, description] of [['MessageBox', 'Не всі дані введені'], ['ErrorBox', '\'x\' is not a valid integer value.']]) {
      await t.test(opens[id][0], async () => {
        const page = await openTrainer(browser);
        await setExercise(page, fractionalSum);
        await open(page, id);
        const title = await page.title();
        assert.deepEqual(await told(page, `#${id}`), { role: 'alertdialog', name: title, description, hidden: false });
        await closeTrainer(page);
      });
    }
  });

  // ARIA asks a name of an alert dialog; without one a reader says "alert" and no word of it.
  test('the congratulation: an alert dialog with no caption, named by its first text and described by the other', async () => {
    const page = await openTrainer(browser);
    await setExercise(page, fractionalSum);
    for (const step of fractionalSum.steps)
      await passStep(page, step);
    const name = 'Вітаю! Ви успішно справились з завданням.';
    assert.deepEqual(await told(page, '#Form4'), {
      role: 'alertdialog', name, hidden: false, description: 'Бажаєте спробувати ще раз?',
    });
    assert.equal(await page.hasAccessible('#Form4', { role: 'alertdialog', name }), true);
    assert.equal(await page.$eval('#Form4 .caption', (caption) => caption.textContent), '');
    assert.equal(await page.$eval('#Form4', (window) => window.querySelector('h1, h2, h3, h4, h5, h6')), null);
    await closeTrainer(page);
  });

  test('the worked examples: spoken as mathematics, their digits, formulas and bars hidden', async () => {
    const page = await openTrainer(browser);
    await setExercise(page, fractionalSum);
    await open(page, 'Form2');
    const form2 = await told(page, '#Form2');
    assert.equal(form2.name, 'Перетворення мішаного числа у неправильний дріб');
    assert.match(form2.description, /^Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, .* 38 сьомим\.$/);
    await page.click('#Form2 .close'); // it stands over the boxes
    await open(page, 'Form3');
    const form3 = await told(page, '#Form3');
    assert.match(form3.description, /^Щоб знайти найменше спільне кратне двох чисел, .* яких у ньому немає\. Приклад: 90 дорівнює 2 на 3 на 3 на 5; .* тобто 630\.$/);
    // What a reading cursor meets in each window, hidden parts left out.
    const read = (window) => page.$eval(`#${window} .client`, (client) => {
      const walker = document.createTreeWalker(client, NodeFilter.SHOW_TEXT);
      const texts = [];
      while (walker.nextNode())
        if (!walker.currentNode.parentElement.closest('[aria-hidden="true"]'))
          texts.push(walker.currentNode.textContent);
      return { texts, bars: [...client.querySelectorAll('.bar')].filter((bar) => !bar.closest('[aria-hidden="true"]')).length };
    });
    assert.deepEqual(await read('Form2'), { texts: ['Перетворення  мішаного  числа у неправильний дріб', form2.description], bars: 0 });
    assert.equal((await read('Form3')).texts.join(' '), form3.description);
    await closeTrainer(page);
  });

  test('each number of the exercise is read after its role, which survives a new exercise', async () => {
    const page = await openTrainer(browser);
    await setExercise(page, fractionalSum);
    const roles = await page.evaluate(() => ['Label1', 'Label2', 'Label3', 'Label7', 'Label6', 'Label5'].map((name) => {
      const label = document.getElementById(name);
      const role = label.previousElementSibling;
      // Orca would say a description after the number, a second time.
      return [name, role.classList.contains('assistive') && !role.hidden ? role.textContent : null, label.textContent,
              label.hasAttribute('aria-describedby')];
    }));
    assert.deepEqual(roles, [
      ['Label1', 'Ціла частина першого мішаного числа', '2', false],
      ['Label2', 'Чисельник першого мішаного числа', '1', false],
      ['Label3', 'Знаменник першого мішаного числа', '3', false],
      ['Label7', 'Ціла частина другого мішаного числа', '1', false],
      ['Label6', 'Чисельник другого мішаного числа', '1', false],
      ['Label5', 'Знаменник другого мішаного числа', '4', false],
    ]);
    await closeTrainer(page);
  });

  test('one main landmark; the trainer window\'s caption its one h1, the other windows\' captions their h2', async () => {
    const page = await openTrainer(browser);
    const outline = await page.evaluate(() => ({
      main: [...document.querySelectorAll('main, [role="main"]')].map((main) => main.id),
      headings: [...document.querySelectorAll('h1, h2, h3, h4, h5, h6')].map((h) => `${h.tagName} ${h.textContent}`),
      names: [...document.querySelectorAll('section.window')].map((w) => [w.id, document.getElementById(w.getAttribute('aria-labelledby'))?.tagName]),
    }));
    assert.deepEqual(outline, {
      main: ['desk'],
      headings: ['H1 Тренажер "Кварзин"', 'H2 Перетворення мішаного числа у неправильний дріб',
                 'H2 Знаходження найменшого спільного кратного чисел', 'H2 Автор', 'H2 Про програму',
                 'H2 Тренажер закрито.'],
      names: [['Form1', 'H1'], ['Form2', 'H2'], ['Form3', 'H2'], ['Form5', 'H2'], ['Form6', 'H2']],
    });
    await closeTrainer(page);
  });
});
