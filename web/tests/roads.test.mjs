// Whole exercises in the page, as a pupil works them: the three worked roads to the congratulation,
// "Так" and "Ні", the menu, and the ways the trainer ends.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { assertControlsShowModel, assertEnded, closeTrainer, fractionalSum, isShown, launch, model, openTrainer, reloadTrainer, passStep,
         passSteps, servePage, setExercise, windowsInFront, workedExamples } from './trainer-page.mjs';

// Form4 stands wholly behind the trainer window after "Так": the pupil drags the trainer window
// down by its title bar and clicks Form4, which comes to the front.
async function uncoverForm4(page) {
  const bar = await page.box('#Form1 .titlebar');
  await page.mouse.move(bar.x + 600, bar.y + 10);
  await page.mouse.down();
  await page.mouse.move(bar.x + 600, bar.y + 350, { steps: 5 });
  await page.mouse.up();
  const form4 = await page.box('#Form4');
  await page.mouse.click(form4.x + 20, form4.y + 100);
  assert.equal((await windowsInFront(page))[0], 'Form4');
}

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

for (const example of workedExamples) {
  test(`${example.name}: every step passes, copies on, and the last opens Form4`, async () => {
    const page = await openTrainer(browser);
    await setExercise(page, example);
    for (const step of example.steps) {
      assert.equal(await isShown(page, `#${step.button}`), true, `${step.button} is there to press`);
      await passStep(page, step);
      const { elements } = await model(page);
      for (const [box, text] of Object.entries(step.copies))
        assert.equal(elements[box].text, text, `${box} holds the copy`);
      assert.equal(elements[step.button].visible, false, `${step.button} is hidden once passed`);
      await assertControlsShowModel(page);
    }
    assert.deepEqual((await windowsInFront(page)).slice(0, 2), ['Form4', 'Form1']);
    assert.equal(await page.$eval('#Form4 .caption', (caption) => caption.textContent), '');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Так');
    await closeTrainer(page);
  });
}

test('"Так" twice brings a fresh exercise in front of Form4, which stays open; "Ні" ends the trainer', async () => {
  const page = await openTrainer(browser);
  await setExercise(page, fractionalSum);
  await passSteps(page, fractionalSum);
  for (let round = 0; round < 2; ++round) {
    if (round > 0)
      await uncoverForm4(page);
    await page.click('#Form4 button[data-name="Button1"]');
    assert.deepEqual((await windowsInFront(page)).slice(0, 2), ['Form1', 'Form4']);
    const { elements } = await model(page);
    assert.equal(elements.Button1.visible, true);
    assert.equal(elements.Edit1.text, '');
    assert.equal(elements.Edit5.visible, false);
    await assertControlsShowModel(page);
  }
  await uncoverForm4(page);
  await page.click('#Form4 button[data-name="Button2"]');
  await assertEnded(page);
  await closeTrainer(page);
});

test('the menu opens About and Author, once each, and "Вихід" ends the trainer with them open', async () => {
  const page = await openTrainer(browser);
  assert.deepEqual(await page.$$eval('.menubar .menuitem', (items) => items.map((i) => [i.id, i.textContent])),
                   [['N1', 'Про програму'], ['N2', 'Автор'], ['N3', 'Вихід']]);
  await page.click('#N1');
  assert.deepEqual(await windowsInFront(page), ['Form6', 'Form1']);
  assert.equal(await page.$eval('#Form6 .caption', (caption) => caption.textContent), 'Про програму');
  // A click on the menu brings the trainer window to the front first.
  await page.click('#N2');
  assert.deepEqual(await windowsInFront(page), ['Form5', 'Form1', 'Form6']);
  await page.click('#N1');
  assert.deepEqual(await windowsInFront(page), ['Form6', 'Form1', 'Form5']);
  await page.click('#N3');
  await assertEnded(page);
  await reloadTrainer(page);
  assert.deepEqual(await windowsInFront(page), ['Form1']);
  await closeTrainer(page);
});

test('the close boxes: a help window hides with its contents, the trainer window ends the trainer', async () => {
  const page = await openTrainer(browser);
  await page.click('#N2');
  assert.equal(await page.$eval('#Form5 .titlebar button.close', (close) => close.getAttribute('aria-label')), 'Закрити');
  await page.click('#Form5 .titlebar button.close');
  assert.deepEqual(await windowsInFront(page), ['Form1']);
  await page.click('#N2');
  assert.equal(await page.$$eval('#Form5 .label', (labels) => labels.length), 5);
  await page.click('#Form1 .titlebar button.close');
  await assertEnded(page);
  // "Почати знову" starts the trainer afresh, as a reload does.
  await page.evaluate(() => { document.body.dataset.ended = ''; });
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-started]:not([data-ended])');
  assert.deepEqual(await windowsInFront(page), ['Form1']);
  await closeTrainer(page);
});

test('served by a static host, the page asks it for nothing but itself', async () => {
  const server = await servePage();
  try {
    const page = await openTrainer(browser, { url: server.url });
    await setExercise(page, fractionalSum);
    await passSteps(page, fractionalSum);
    await page.click('#N2');
    assert.deepEqual(server.requested, ['/trainer.html']);
    assert.deepEqual(await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]), ['', 0, 0]);
    await closeTrainer(page);
  } finally {
    await server.close();
  }
});
